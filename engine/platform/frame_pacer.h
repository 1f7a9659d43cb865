#pragma once
// Paces the window's frames at a target rate and measures each frame's time.
// It reads no clock itself: the loop passes the time, so the pacing can be
// checked with made-up times.
namespace engine {

class FramePacer {
public:
    static constexpr double kMaxFrameTime = 1.0 / 3.0;  // a stall is not simulated in one leap
    static constexpr double kDefaultFramesPerSecond = 60.0;

    explicit FramePacer(double framesPerSecond = kDefaultFramesPerSecond) : period_(1.0 / framesPerSecond) {}

    // Takes effect from the next frame on; a rate of 0 or below keeps the default.
    void SetFramesPerSecond(double framesPerSecond) {
        period_ = 1.0 / (framesPerSecond > 0.0 ? framesPerSecond : kDefaultFramesPerSecond);
    }

    // Starts a frame at `now` (seconds): returns the time since the last frame
    // began (one period for the first), capped at kMaxFrameTime.
    float BeginFrame(double now);
    // When the next frame should begin. A loop that fell more than a period
    // behind starts afresh from its last frame instead of rushing to catch up.
    double NextFrameAt() const { return next_; }
    double Period() const { return period_; }

private:
    double period_;
    double last_ = 0.0;
    double next_ = 0.0;
    bool started_ = false;
};

}  // namespace engine
