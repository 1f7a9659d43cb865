#pragma once
// The sound card: an SDL audio device whose callback pulls the mix from a Mixer.
// When no real device opens, SDL's dummy driver is tried, so a machine without
// sound still runs the same code, and says so in one line.
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_audio.h>

namespace engine {

class Mixer;

class AudioDevice {
public:
    // Opens the default device, else the dummy driver; nullptr when neither opens.
    static std::unique_ptr<AudioDevice> Open(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& DriverName() const { return driver_; }
    int SampleRate() const { return spec_.freq; }

private:
    AudioDevice(Mixer& mixer, SDL_AudioDeviceID id, const SDL_AudioSpec& spec, std::string driver);
    static void Callback(void* self, Uint8* stream, int bytes);
    void Fill(float* out, int frames);

    Mixer& mixer_;
    SDL_AudioDeviceID id_;
    SDL_AudioSpec spec_;
    std::string driver_;
    std::vector<float> mono_;
};

}  // namespace engine
