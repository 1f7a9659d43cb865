/*
 * Owns the mixer and an optional device that renders from it, while the frame clock runs whether
 * or not a device is open.
 */
#include "engine/audio/audio_system.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/scene.h"

namespace engine {

AudioSystem::AudioSystem() = default;

// The device holds a reference to mixer_, so it must be gone before the mixer is destroyed.
AudioSystem::~AudioSystem() { CloseDevice(); }

bool AudioSystem::OpenDevice() {
    if (!device_) device_ = AudioDevice::Open(mixer_);
    return device_ != nullptr;
}

void AudioSystem::CloseDevice() { device_.reset(); }

std::string AudioSystem::DriverName() const { return device_ ? device_->DriverName() : std::string(); }

void AudioSystem::Dump(nlohmann::json& out) const { out["audio"] = {{"playing", mixer_.PlayingVoices()}}; }

AudioSystem& EnsureAudioSystem(Scene& scene) {
    if (AudioSystem* existing = scene.GetSystem<AudioSystem>()) return *existing;
    return scene.AddSystem<AudioSystem>();
}

}  // namespace engine
