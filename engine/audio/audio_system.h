#pragma once
// The scene's sound service: the mixer that AudioSources play through, its frame
// clock, and (once OpenDevice succeeds) the sound card. A scene without a device
// still counts every voice's play position, so game code sees the same sounds
// start and end in the headless runner as in the window.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/mixer.h"
#include "engine/scene_system.h"

namespace engine {

class AudioDevice;
class Scene;

class AudioSystem : public SceneSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    // Opens the sound card (or SDL's dummy driver); false when neither opens.
    bool OpenDevice();
    void CloseDevice();
    bool HasDevice() const { return device_ != nullptr; }
    std::string DriverName() const;

    Mixer& GetMixer() { return mixer_; }
    const Mixer& GetMixer() const { return mixer_; }

    void OnFrameEnd(float dt) override { mixer_.Advance(dt); }
    void Dump(nlohmann::json& out) const override;

private:
    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;
};

// The scene's audio service, added (without a device) if it has none yet.
AudioSystem& EnsureAudioSystem(Scene& scene);

}  // namespace engine
