#pragma once
// A sound: mono samples in [-1, 1] at a sample rate.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
