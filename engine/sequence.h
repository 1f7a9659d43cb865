#pragma once
// Timed sequences: C++20 coroutines owned by the component that runs them.
//
//   Sequence Reload(float delay) { co_await Wait(delay); ...; co_await WaitUntil(pred); }
//   component.StartSequence(Reload(0.5f));
//
// Creating a sequence does not run it. Starting it runs its first step inside the
// caller, up to its first wait; later steps run when the scene resumes sequences,
// once per frame after the per-frame and fixed steps. A sequence whose owner is
// destroyed is never resumed again; it finishes its current step, and its frame is
// freed after the resumption pass.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/ref.h"

namespace engine {

class SequenceRunner;
class StepProfile;

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceRunner* runner = nullptr;
        std::shared_ptr<LifeToken> owner;
        const std::type_info* ownerType = nullptr;  // for step profiles
        uint32_t stopsAtStart = 0;  // the owner's stop-all count when started
        double wakeTime = 0.0;
        std::function<bool()> until;  // set while waiting on a condition

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        bool Cancelled() const { return !owner || !owner->alive || owner->sequenceStops != stopsAtStart; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    Handle Release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = nullptr;
    }
    Handle h_;
};

// Resumes the sequence on the first resumption pass at least `seconds` of frame
// time later (a wait of 0 or less resumes on the next pass).
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Passes at once, without costing a frame, when the condition already holds;
// otherwise resumes on the first pass that finds it true.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

class SequenceRunner {
public:
    ~SequenceRunner();

    // Runs the first step of `seq` now; the sequence belongs to `owner`, of class `ownerType`.
    void Start(Sequence seq, std::shared_ptr<LifeToken> owner, const std::type_info* ownerType = nullptr);
    // Stops every sequence of `owner`; safe from inside one of them.
    void StopAll(LifeToken* owner);
    // Told when an owner that ran sequences is destroyed: its sequences are over.
    void OwnerEnded(const LifeToken* owner) { ended_.push_back(owner); }
    // The frame time that new waits count from.
    void SetNow(double now) { now_ = now; }
    // Resumes the sequences, in the order they were started, whose wait is over.
    void ResumeDue();
    // Frees the frames of finished and cancelled sequences; never call from inside one.
    void Collect();
    // Frees every sequence frame, running or not.
    void Clear();

    double Now() const { return now_; }
    size_t Count() const { return running_.size(); }
    void SetProfile(StepProfile* profile) { profile_ = profile; }

private:
    // What a pass needs to know of a sequence, copied from its promise each time
    // it suspends: a pass then skips the many still waiting for their time
    // without reading their frames.
    struct Running {
        Sequence::Handle handle;
        const LifeToken* owner;  // kept alive by the promise
        uint32_t stopsAtStart;
        bool done = false;
        bool waitsOnCondition = false;
        double wakeTime = 0.0;

        bool Cancelled() const { return !owner || !owner->alive || owner->sequenceStops != stopsAtStart; }
    };
    void NoteSuspended(Running& r);
    // The owners named in `ended_`, filed by address for Collect to look up: a
    // clear-all names thousands, each looked up for every running sequence.
    void FileEnded();
    bool Ended(const LifeToken* owner) const;
    size_t EndedSlot(const LifeToken* owner) const;

    std::vector<Running> running_;
    // What Collect looks for: owners destroyed or stopped since it last ran,
    // and whether a sequence finished; it need not read every owner.
    std::vector<const LifeToken*> ended_;
    std::vector<const LifeToken*> endedSlots_;  // open addressing, at least half empty
    bool endedNull_ = false;                     // a sequence started without an owner ended
    std::vector<size_t> mayBeOver_;  // Collect's scratch: sequences done or of an owner named there
    bool finished_ = false;
    StepProfile* profile_ = nullptr;
    double now_ = 0.0;
};

}  // namespace engine
