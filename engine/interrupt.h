#pragma once
// Catches SIGINT and SIGTERM while it lives, so that a run can end its frame,
// close its files whole and say where it stopped instead of dying mid-write.
// The handlers that stood before come back when it goes.
#include <csignal>

namespace engine {

class InterruptCatcher {
public:
    InterruptCatcher();
    ~InterruptCatcher();
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;

    // The signal caught since the catcher was made, or 0.
    int Caught() const;
    // The exit code a shell reports for a program ended by `signal` (130 for SIGINT, 143 for SIGTERM).
    static int ExitCode(int signal) { return 128 + signal; }
    static const char* Name(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

private:
    struct sigaction before_[2];
};

}  // namespace engine
