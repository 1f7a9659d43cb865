#include "engine/audio/audio_device.h"

#include <cstdio>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr Uint16 kBlockFrames = 512;  // about 12 ms a block

// Starts SDL's audio with the current driver choice and opens a float device.
SDL_AudioDeviceID TryOpen(SDL_AudioSpec& obtained, void* self, SDL_AudioCallback callback) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBlockFrames;
    want.callback = callback;
    want.userdata = self;
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &want, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return id;
}

// Sound libraries report every device they fail to open on standard error (eight
// lines from ALSA on a machine without a card); while this lives, those lines go
// nowhere, and the program says once what it means.
class MutedStderr {
public:
    MutedStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~MutedStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int saved_;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer) {
    // The device is made first so that the callback's user pointer is stable.
    std::unique_ptr<AudioDevice> device(new AudioDevice(mixer, 0, SDL_AudioSpec{}, ""));
    SDL_AudioDeviceID id = 0;
    bool withoutSound = false;
    {
        MutedStderr muted;
        id = TryOpen(device->spec_, device.get(), &AudioDevice::Callback);
        if (id == 0) {
            withoutSound = true;
            SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
            id = TryOpen(device->spec_, device.get(), &AudioDevice::Callback);
        }
    }
    if (withoutSound) std::fprintf(stderr, "no sound device: the game runs without sound\n");
    if (id == 0) return nullptr;
    device->id_ = id;
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driver_ = driver ? driver : "";
    device->mono_.resize(device->spec_.samples);
    mixer.SetOutputRate(device->spec_.freq);
    mixer.SetRendered(true);
    SDL_PauseAudioDevice(id, 0);
    return device;
}

AudioDevice::AudioDevice(Mixer& mixer, SDL_AudioDeviceID id, const SDL_AudioSpec& spec, std::string driver)
    : mixer_(mixer), id_(id), spec_(spec), driver_(std::move(driver)) {}

AudioDevice::~AudioDevice() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);  // waits for a running callback
    mixer_.SetRendered(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    const int channels = device->spec_.channels > 0 ? device->spec_.channels : 1;
    device->Fill(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)) / channels);
}

void AudioDevice::Fill(float* out, int frames) {
    if (static_cast<int>(mono_.size()) < frames) mono_.resize(frames);  // only if SDL changes its block
    mixer_.Render(mono_.data(), frames);
    const int channels = spec_.channels > 0 ? spec_.channels : 1;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) out[f * channels + c] = mono_[f];
}

}  // namespace engine
