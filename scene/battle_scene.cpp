/*
 * Assembles the playable battle in dependency order. The unit world comes first because it yields
 * the templates for the control services and the registry for the interface; map, services, clock,
 * interface and shell follow. The strict registry check closes the build.
 */
#include "scene/battle_scene.h"

#include "engine/scene.h"
#include "scene/battle_clock.h"
#include "scene/battle_interface.h"
#include "scene/battle_map.h"
#include "scene/battle_services.h"
#include "scene/interface_shell.h"
#include "scene/scene_check.h"
#include "scene/unit_physics.h"
#include "scene/unit_pictures.h"
#include "scene/unit_world.h"

namespace scene {

void BuildBattle(engine::Scene& target) {
    UnitWorldOptions options;
    options.registry.mapBounds = kBattleMapBounds;
    options.parts.physics = AddUnitPhysics;
    options.parts.picture = UnitPicture;
    UnitWorld world = BuildUnitWorld(target, options);
    // The map builder reports failure by its return value; a list with one gap turns that into the
    // same exception as other start-up faults.
    if (!BuildBattleMap(target)) RequireNoGaps({"the battle map's navigation mesh cannot be built"});
    CreateControlServices(target, world.templates);
    CreateSun(target);
    BuildBattleInterface(target, *world.data);
    BuildBattleShell(target);
    // Every asset and interface entry that code reads is in place once the interface is built.
    RequireNoGaps(RegistryGaps(*world.data, AssetCheck::Strict));
}

}  // namespace scene
