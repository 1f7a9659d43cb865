#pragma once
// The application shell of a scene: the music, the frame rate, leaving for
// another scene and quitting. In the battle also the ground and shadow
// switches, on the system page, and the page bar: every page registered with
// it gets an opener there, and opening one page closes the others.
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

inline constexpr float kShellDelay = 0.3f;  // seconds before a scene change or the exit

// The sound the scene binds to the shell's buttons: the enter sound, its
// player looked up at the moment of the tap.
std::function<void()> EnterSound(engine::Scene& scene);

// The music player and the frame-rate setter, both done once they have started.
void AddShellStarters(engine::Scene& scene);

// Music, frame rate, the ground's materials on the object named "Ground" (if
// any), and the system page with the ground, shadow, menu and exit buttons.
void BuildBattleShell(engine::Scene& scene);

// Puts an opener named "<page> Opener" with `caption` on the page bar (made on
// first use) and a close button "<page> Close" in the page's top right corner;
// the page starts hidden. The opener shows the page after hiding every page
// registered here. Returns the opener.
engine::GameObject& RegisterPage(engine::Scene& scene, const std::string& caption, engine::GameObject& page);

}  // namespace scene
