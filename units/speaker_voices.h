#pragma once
// The voices each speaker started, in the order they began, so that a voice
// that cuts its speaker's earlier ones reads that speaker's few and not every
// playing voice of the tag. Entries of ended voices and speakers are dropped
// whenever they outnumber the live ones, so the index stays near the voices playing.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace units {

class SpeakerVoices {
public:
    void Add(const engine::GameObject& speaker, engine::GameObject& voice);
    // Calls fn(voice) for the live voices `speaker` started, oldest first; fn
    // must not destroy or make voices.
    template <class Fn>
    void ForEachLive(const engine::GameObject& speaker, Fn&& fn) const {
        auto it = bySpeaker_.find(speaker.Order());
        if (it == bySpeaker_.end()) return;
        for (const engine::Ref<engine::GameObject>& voice : it->second)
            if (engine::GameObject* o = voice.get()) fn(*o);
    }

private:
    void DropEnded();

    // By the speaker's creation order, which no other object of the scene
    // shares; a freed speaker's address may come back for a new object.
    std::unordered_map<uint64_t, std::vector<engine::Ref<engine::GameObject>>> bySpeaker_;
    size_t entries_ = 0;
    size_t dropAt_ = kLeastDropAt;
    static constexpr size_t kLeastDropAt = 256;
};

}  // namespace units
