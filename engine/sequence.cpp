#include "engine/sequence.h"

#include <algorithm>
#include <cstdint>

#include "engine/prefetch.h"
#include "engine/step_profile.h"

namespace engine {
namespace {

// Frame times are sums of float steps; a wait ending within this of the frame
// time counts as over, so 30 frames of 1/60 s make a 0.5 s wait.
constexpr double kTimeSlack = 1e-6;
constexpr size_t kAhead = 8;  // sequences whose owner and frame are asked for ahead of the pass

}  // namespace

bool Wait::await_suspend(Sequence::Handle h) {
    auto& p = h.promise();
    p.until = nullptr;
    p.wakeTime = p.runner->Now() + seconds;
    return true;
}

bool WaitUntil::await_suspend(Sequence::Handle h) {
    auto& p = h.promise();
    if (!p.Cancelled() && condition()) return false;  // go on in the same pass
    p.until = std::move(condition);
    return true;
}

SequenceRunner::~SequenceRunner() { Clear(); }

void SequenceRunner::Clear() {
    for (const Running& r : running_) r.handle.destroy();
    running_.clear();
    ended_.clear();
    finished_ = false;
}

void SequenceRunner::Start(Sequence seq, std::shared_ptr<LifeToken> owner, const std::type_info* ownerType) {
    Sequence::Handle h = seq.Release();
    if (!h) return;
    auto& p = h.promise();
    p.runner = this;
    p.owner = std::move(owner);
    p.ownerType = ownerType;
    if (p.owner) {
        p.stopsAtStart = p.owner->sequenceStops;
    }
    // By index: the first step may start sequences of its own.
    const size_t at = running_.size();
    running_.push_back({h, p.owner.get(), p.stopsAtStart});
    if (p.Cancelled()) {
        ended_.push_back(p.owner.get());
        return;
    }
    h.resume();
    NoteSuspended(running_[at]);
}

void SequenceRunner::StopAll(LifeToken* owner) {
    if (!owner) return;
    ++owner->sequenceStops;
    ended_.push_back(owner);
}

void SequenceRunner::NoteSuspended(Running& r) {
    const auto& p = r.handle.promise();
    r.done = r.handle.done();
    finished_ = finished_ || r.done;
    r.waitsOnCondition = static_cast<bool>(p.until);
    r.wakeTime = p.wakeTime;
}

void SequenceRunner::ResumeDue() {
    const double now = now_;
    // Sequences started during this pass have run their first step already and
    // wait for the next pass.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        // Owners and frames lie all over the heap: ask for them ahead.
        if (i + kAhead < count) {
            const Running& ahead = running_[i + kAhead];
            __builtin_prefetch(ahead.owner);
            // The condition's own line of the frame: the address needs no read.
            if (ahead.waitsOnCondition) Prefetch(&ahead.handle.promise().until);
        }
        const Running& r = running_[i];
        if (r.done || (!r.waitsOnCondition && now + kTimeSlack < r.wakeTime) || r.Cancelled()) continue;
        Sequence::Handle h = r.handle;
        auto& p = h.promise();
        if (r.waitsOnCondition && !p.until()) continue;
        p.until = nullptr;
        if (profile_ && p.ownerType)
            Charged(profile_, *p.ownerType, [h] { h.resume(); });
        else
            h.resume();
        NoteSuspended(running_[i]);  // by index: the step may have started sequences
    }
}

size_t SequenceRunner::EndedSlot(const LifeToken* owner) const {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(owner) * 0x9E3779B97F4A7C15ull) >> 32) &
           (endedSlots_.size() - 1);
}

void SequenceRunner::FileEnded() {
    size_t slots = 16;
    while (slots < 2 * ended_.size()) slots *= 2;
    endedSlots_.assign(slots, nullptr);
    endedNull_ = false;
    for (const LifeToken* owner : ended_) {
        if (!owner) {
            endedNull_ = true;
            continue;
        }
        size_t at = EndedSlot(owner);
        while (endedSlots_[at] && endedSlots_[at] != owner) at = (at + 1) & (slots - 1);
        endedSlots_[at] = owner;
    }
}

bool SequenceRunner::Ended(const LifeToken* owner) const {
    if (!owner) return endedNull_;
    const size_t mask = endedSlots_.size() - 1;
    for (size_t at = EndedSlot(owner); endedSlots_[at]; at = (at + 1) & mask)
        if (endedSlots_[at] == owner) return true;
    return false;
}

void SequenceRunner::Collect() {
    // A sequence is cancelled only by its owner's end or a stop-all, and each
    // of those named its owner here.
    if (!finished_ && ended_.empty()) return;
    FileEnded();
    // Which may be over is known from the ended owners alone. The owners and
    // frames of those lie all over the heap (a clear-all ends thousands), so
    // the pass that reads and frees them asks for them ahead.
    mayBeOver_.clear();
    for (size_t i = 0; i < running_.size(); ++i) {
        const Running& r = running_[i];
        if (r.done || Ended(r.owner)) mayBeOver_.push_back(i);
    }
    bool freed = false;
    for (size_t k = 0; k < mayBeOver_.size(); ++k) {
        if (k + 2 * kAhead < mayBeOver_.size()) {
            const LifeToken* owner = running_[mayBeOver_[k + 2 * kAhead]].owner;
            __builtin_prefetch(owner);
            __builtin_prefetch(reinterpret_cast<const char*>(owner) - sizeof(void*));  // its count, made with it
        }
        if (k + kAhead < mayBeOver_.size()) {
            // The frame's first lines, and the allocator's word before them.
            PrefetchLines(static_cast<const char*>(running_[mayBeOver_[k + kAhead]].handle.address()) - sizeof(void*), 2);
        }
        Running& r = running_[mayBeOver_[k]];
        if (!r.done && !r.Cancelled()) continue;
        r.handle.destroy();
        r.handle = nullptr;
        freed = true;
    }
    if (freed) std::erase_if(running_, [](const Running& r) { return !r.handle; });
    ended_.clear();
    finished_ = false;
}

}  // namespace engine
