#pragma once
// What the wave and patrol panels share: whether a panel's faction number names
// one of the four factions, and about custom points: entering point setting (the
// map layer catches taps, the overlay, close button and prompt show, the settings
// page hides), the index a point button names, and the text of a faction's four
// points.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Scene;
}

namespace ui {

// GUR 0, APR 1, PSA 2, Zombie 3.
inline bool IsFaction(int f) { return f >= 0 && f < 4; }

// Looks the registry up now; without it nothing changes.
void BeginPointSetting(engine::Scene& scene, int settingsPageSlot);

// The flag index (10 + p) for type 0, the point index p for any other type; -1 outside 0..15.
int CustomPointIndex(int TheIndex, int TheType);

// "Point 1 " ... "Point 4 " of faction f, each followed by "(x,z)" when set or
// "未指定", joined by "\n\n".
std::string CustomPointLines(const std::vector<bool>& flags, int firstFlag, const std::vector<glm::vec3>& points,
                             int faction);

}  // namespace ui
