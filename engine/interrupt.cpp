/*
 * Installs a handler for two signals that only stores the signal number in a shared flag, which
 * Caught reads, and restores the previous handlers on destruction.
 */
#include "engine/interrupt.h"

namespace engine {
namespace {

constexpr int kSignals[2] = {SIGINT, SIGTERM};
volatile std::sig_atomic_t caught = 0;

void NoteSignal(int signal) { caught = signal; }

}  // namespace

InterruptCatcher::InterruptCatcher() {
    // Cleared before the handlers go in, so a signal arriving during setup is kept.
    caught = 0;
    struct sigaction on {};
    on.sa_handler = NoteSignal;
    sigemptyset(&on.sa_mask);
    on.sa_flags = SA_RESTART;  // a write under way goes on rather than fail
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &on, &before_[i]);
}

InterruptCatcher::~InterruptCatcher() {
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &before_[i], nullptr);
}

int InterruptCatcher::Caught() const { return caught; }

}  // namespace engine
