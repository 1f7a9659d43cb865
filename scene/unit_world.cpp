/*
 * Makes the unit templates and the battle services, and gathers the gaps of firearms, roster and
 * registry before the single check, so that one failed start names them all.
 */
#include "scene/unit_world.h"

#include "units/data_system.h"

namespace scene {

UnitWorld BuildUnitWorld(engine::Scene& scene, const UnitWorldOptions& options) {
    UnitWorld world;
    world.templates = MakeUnitTemplates(options.parts);
    std::vector<std::string> gaps = FirearmGaps(options.parts.firearms);
    std::vector<std::string> rosterGaps = RosterGaps(world.templates, options.registry, bool(options.parts.physics));
    gaps.insert(gaps.end(), rosterGaps.begin(), rosterGaps.end());
    world.data = &CreateBattleServices(scene, options.registry);
    std::vector<std::string> registryGaps = RegistryGaps(*world.data, options.assets);
    // Registry gaps go to the front, ahead of firearm and roster gaps.
    gaps.insert(gaps.begin(), registryGaps.begin(), registryGaps.end());
    RequireNoGaps(gaps);
    return world;
}

}  // namespace scene
