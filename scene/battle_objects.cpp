/*
 * Creates the two service objects that units look up by tag: the registry with its data tables,
 * and the pause switch. Each comes from a template whose setup function tags the root and fills
 * the component. FillRegistry sets the tables to their full lengths before writing single slots,
 * and leaves the interface table empty for later.
 */
#include "scene/battle_objects.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/battle_clock.h"
#include "scene/registry_assets.h"
#include "scene/unit_templates.h"
#include "units/data_system.h"
#include "units/frozen_system.h"

namespace scene {
namespace {

void FillRegistry(units::DataSystem& d, const RegistryData& data) {
    engine::Scene& scene = d.GetScene();
    d.TheFloats.assign(units::DataLength::Floats, 0.0f);
    d.TheInts.assign(units::DataLength::Ints, 0);  // counters start at 0
    d.TheBoolean.assign(units::DataLength::Boolean, false);
    // The four bounds take consecutive slots from MapBounds on. This must follow the assign above,
    // which would reset them to zero.
    for (int k = 0; k < 4; ++k) d.TheFloats[units::DataFloat::MapBounds + k] = data.mapBounds[k];
    d.TheGameObjects = data.gameObjects;
    d.TheAudioObjects = data.audioObjects;
    d.TheBotAudioObjects = data.botAudioObjects;
    d.TheSprites = data.sprites;
    d.TheColors = data.colors;
    d.TheUIObjects.assign(units::DataLength::UIObjects, nullptr);  // filled by the interface
    // Position carries the meaning here: the units' layer mask comes first, the walls' mask
    // second.
    d.TheLayers = {engine::Scene::LayerMask(scene.LayerByName(kBotLayer)),
                   engine::Scene::LayerMask(scene.LayerByName(kWallLayer))};
}

}  // namespace

RegistryData::RegistryData() { FillRegistryAssets(*this); }

engine::TemplateRef DataSystemTemplate(const RegistryData& data) {
    // The data is captured by copy, so the template stays usable after the caller's RegistryData
    // is gone.
    return engine::MakeTemplate("Data System", [data](engine::GameObject& root) {
        root.SetTag(units::kDataSystemTag);
        FillRegistry(root.AddComponent<units::DataSystem>(), data);
    });
}

engine::TemplateRef FrozenSystemTemplate() {
    return engine::MakeTemplate("Frozen System", [](engine::GameObject& root) {
        root.SetTag(units::kFrozenSystemTag);
        root.AddComponent<units::FrozenSystem>().Followers = PauseFollowers();
    });
}

units::DataSystem& CreateBattleServices(engine::Scene& scene, const RegistryData& data) {
    // Layer 0 is where every object lies unless placed: keep units' layer off it.
    scene.LayerByName("Default");
    engine::GameObject& registry = scene.Instantiate(*DataSystemTemplate(data), glm::vec3(0.0f));
    scene.Instantiate(*FrozenSystemTemplate(), glm::vec3(0.0f));
    // The reference points into the registry object just placed in the scene, so it must not be
    // used once that object is destroyed.
    return *registry.GetComponent<units::DataSystem>();
}

}  // namespace scene
