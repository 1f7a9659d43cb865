/*
 * Suspends for ExitDelay seconds, then asks the application to quit.
 */
#include "control/exit_game.h"

#include "engine/scene.h"

namespace control {

engine::Sequence ExitGame::ExitAfterDelay() {
    co_await engine::Wait{ExitDelay};
    GetScene().App().Quit();
}

}  // namespace control
