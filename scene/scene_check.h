#pragma once
// The one check of a scene's unit data when it is built: registry table
// lengths and entries, and what every unit template must carry. A gap stops
// start-up with a message naming it, instead of failing mid-battle.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object_template.h"
#include "scene/battle_objects.h"
#include "scene/unit_roster.h"

namespace combat {
class FirearmTable;
}
namespace units {
class DataSystem;
}

namespace scene {

struct UnitTemplates;

enum class AssetCheck {
    Lengths,  // table lengths only: the asset tables may still hold placeholders
    Strict,   // also every asset entry that code reads must be filled
};

std::vector<std::string> RegistryGaps(const units::DataSystem& data, AssetCheck mode);
// Builds the template in a scratch scene and checks the unit it makes.
std::vector<std::string> UnitTemplateGaps(const engine::Template& t, const RosterEntry& expected,
                                          const RegistryData& registry, bool physics);
std::vector<std::string> RosterGaps(const UnitTemplates& templates, const RegistryData& registry, bool physics);
// Every firearm kind in the table, with its poses and every list its handler plays
// or one of those lists hands over to.
std::vector<std::string> FirearmGaps(const combat::FirearmTable* firearms);

class SceneGapError : public std::runtime_error {
public:
    explicit SceneGapError(const std::vector<std::string>& gaps);
};

// Throws SceneGapError listing every gap, if there is any.
void RequireNoGaps(const std::vector<std::string>& gaps);

}  // namespace scene
