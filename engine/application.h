#pragma once
// What a scene's scripts ask of the program around them: a target frame rate
// and the end of the run. The scene keeps it across scene changes; the window
// loop and the headless runner read it between frames.
namespace engine {

class Application {
public:
    static constexpr int kDefaultFrameRate = -1;  // the window keeps its own pace

    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }

    // Ends the run once the current frame is over. Later requests change
    // nothing: the first one's exit code stands.
    void Quit(int exitCode = 0) {
        if (quit_) return;
        quit_ = true;
        exitCode_ = exitCode;
    }
    bool QuitRequested() const { return quit_; }
    int ExitCode() const { return exitCode_; }

private:
    int targetFrameRate_ = kDefaultFrameRate;
    bool quit_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
