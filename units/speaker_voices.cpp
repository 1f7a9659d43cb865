#include "units/speaker_voices.h"

#include <algorithm>

namespace units {

void SpeakerVoices::Add(const engine::GameObject& speaker, engine::GameObject& voice) {
    bySpeaker_[speaker.Order()].emplace_back(&voice);
    if (++entries_ >= dropAt_) DropEnded();
}

void SpeakerVoices::DropEnded() {
    entries_ = 0;
    for (auto it = bySpeaker_.begin(); it != bySpeaker_.end();) {
        auto& voices = it->second;
        std::erase_if(voices, [](const engine::Ref<engine::GameObject>& v) { return !v; });
        entries_ += voices.size();
        it = voices.empty() ? bySpeaker_.erase(it) : std::next(it);
    }
    // Twice the live entries: the walks over ended ones cost at most as much as the adds.
    dropAt_ = std::max(kLeastDropAt, 2 * entries_);
}

}  // namespace units
