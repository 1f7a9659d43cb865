#pragma once
// The battle interface's readouts and the pages they open: the clock bar with
// the pause button, the pause indicator, the faction counts, the selected
// unit's panel and the sun's light over the map; the statistics, hostility and
// all-units settings pages behind their tabs, and the bulk orders' message line.
namespace engine {
class GameObject;
class Scene;
}
namespace units {
class DataSystem;
}

namespace scene {

inline constexpr const char* kMessageLineName = "Message Line";

// Needs the clock, the pause switch and the control services to exist.
void BuildBattleReadouts(engine::Scene& s, engine::GameObject& canvas, units::DataSystem& data);
void BuildBattlePages(engine::Scene& s, engine::GameObject& canvas, units::DataSystem& data);

}  // namespace scene
