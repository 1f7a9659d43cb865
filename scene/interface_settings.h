#pragma once
// The wave and patrol settings pages of the battle interface, their opening
// buttons, and the overlay and prompt shown while a custom point is awaited.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace units {
class DataSystem;
}

namespace scene {

// Builds both pages (hidden) and enters them, the overlay and the prompt in TheUIObjects.
void BuildSettingsPages(engine::Scene& s, engine::GameObject& canvas, units::DataSystem& data);

engine::GameObject& BuildWavePage(engine::Scene& s, engine::GameObject& canvas);
engine::GameObject& BuildPatrolPage(engine::Scene& s, engine::GameObject& canvas);

// Every custom-point button must name a point 0..15.
std::vector<std::string> CustomPointButtonGaps(const engine::Scene& s);

}  // namespace scene
