/*
 * Schedules frame starts one period apart and measures the time between them.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

float FramePacer::BeginFrame(double now) {
    const double dt = started_ ? std::min(now - last_, kMaxFrameTime) : period_;
    // Counting from the planned time keeps late wake-ups from adding up.
    next_ = started_ ? next_ + period_ : now + period_;
    if (next_ < now) next_ = now + period_;
    started_ = true;
    last_ = now;
    return static_cast<float>(std::max(dt, 0.0));
}

}  // namespace engine
