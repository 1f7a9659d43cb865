#include "engine/sequence.h"

#include <algorithm>

#include "engine/step_profile.h"

namespace engine {
namespace {

// Frame times are sums of float steps; a wait ending within this of the frame
// time counts as over, so 30 frames of 1/60 s make a 0.5 s wait.
constexpr double kTimeSlack = 1e-6;

bool IsDue(const Sequence::promise_type& p, double now) {
    if (p.until) return p.until();
    return now + kTimeSlack >= p.wakeTime;
}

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
    for (auto h : running_) h.destroy();
    running_.clear();
}

void SequenceRunner::Start(Sequence seq, std::shared_ptr<LifeToken> owner, const std::type_info* ownerType) {
    Sequence::Handle h = seq.Release();
    if (!h) return;
    h.promise().runner = this;
    h.promise().owner = std::move(owner);
    h.promise().ownerType = ownerType;
    if (h.promise().owner) h.promise().stopsAtStart = h.promise().owner->sequenceStops;
    running_.push_back(h);
    if (!h.promise().Cancelled()) h.resume();
}

void SequenceRunner::StopAll(LifeToken* owner) {
    if (owner) ++owner->sequenceStops;
}

void SequenceRunner::ResumeDue() {
    const double now = now_;
    // Sequences started during this pass have run their first step already and
    // wait for the next pass.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        Sequence::Handle h = running_[i];
        auto& p = h.promise();
        if (h.done() || p.Cancelled() || !IsDue(p, now)) continue;
        p.until = nullptr;
        if (profile_ && p.ownerType)
            Charged(profile_, *p.ownerType, [h] { h.resume(); });
        else
            h.resume();
    }
}

void SequenceRunner::Collect() {
    auto finished = [](Sequence::Handle h) {
        if (!h.done() && !h.promise().Cancelled()) return false;
        h.destroy();
        return true;
    };
    running_.erase(std::remove_if(running_.begin(), running_.end(), finished), running_.end());
}

}  // namespace engine
