/*
 * Sets up a short battle moment: standing units of several factions and a grenade launched towards
 * the zombies. The unit world is built with a mover that ignores its orders, so the units stay
 * where they are placed. Its templates then supply the units and its registry supplies the
 * grenade's template and values, so it must be built before either step.
 */
#include "scene/blast_scene.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/ground_renderer.h"
#include "engine/scene.h"
#include "scene/assets/asset_tables.h"
#include "scene/assets/sprite_library.h"
#include "scene/unit_world.h"
#include "units/data_system.h"
#include "units/grenade.h"
#include "units/unit_mover.h"

namespace scene {
namespace {

using units::BotFaction;
using units::BotType;

// The units of this scene hold their ground: they only need a body for the grenade to meet.
class StandingMover : public units::UnitMover {
public:
    void SetSpeed(float) override {}
    void SetAcceleration(float) override {}
    void SetDestination(const glm::vec3&) override {}
    // Zero tells a caller that the unit has already arrived, which fits a mover that drops its
    // destinations.
    float RemainingDistance() const override { return 0.0f; }
    void ResetPath() override {}
    void SetMass(float) override {}
    void RemoveParts() override {
        // Takes away the collider and then the mover itself, while the unit's object stays in the
        // scene. The collider was added together with the mover in BuildBlast.
        GetScene().Destroy(GetComponent<engine::SphereCollider>());
        GetScene().Destroy(this);
    }
};

engine::SpriteRef UnitPicture(const RosterEntry& entry, UnitPart part) {
    const int faction = units::Index(entry.faction);
    switch (part) {
        case UnitPart::Body: return assets::FindSprite(assets::BodySpriteName(faction, static_cast<int>(entry.type)));
        case UnitPart::HandA:
        case UnitPart::HandB: return assets::FindSprite(assets::HandSpriteName(faction));
        case UnitPart::Weapon: return assets::WeaponSprite(units::KindName(entry.type), assets::WeaponRole::Normal);
        // Parts without a picture of their own in this scene yield a null sprite.
        default: return nullptr;
    }
}

const engine::Template& TemplateOf(const UnitTemplates& templates, BotFaction f, BotType t) {
    // The button list and the template list run in parallel, so the index that matches faction and
    // type in one picks the template in the other. A pair without a button falls back to the first
    // template, which requires the list not to be empty.
    const auto buttons = SpawnButtons();
    for (size_t k = 0; k < buttons.size(); ++k)
        if (buttons[k].faction == f && buttons[k].type == t) return *templates.buttons[k];
    return *templates.buttons.front();
}

void BuildGround(engine::Scene& s) {
    engine::GameObject& cam = s.CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0.0f, 30.0f, 2.0f});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 9.0f;
    camera.renderShadows = true;
    engine::GameObject& ground = s.CreateObject("Ground");
    auto& g = ground.AddComponent<engine::GroundRenderer>();
    g.size = {120.0f, 120.0f};
    g.material = {"grassland", engine::Color(1.0f), assets::FindSprite(assets::GroundSpriteName(2)), 8.0f};
}

void PlaceUnits(engine::Scene& s, const UnitTemplates& templates) {
    struct Placement {
        BotFaction faction;
        BotType type;
        glm::vec3 at;
        float heading;
    };
    // Positions are x, y, z on the ground, headings are degrees about the vertical axis. A pair
    // missing from the spawn buttons would quietly appear as the first button's unit.
    const Placement placements[] = {
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {-2.5f, 0, 7}, 180},
        {BotFaction::ZOMBIE, BotType::ZOMBIESPEEDINESS, {2, 0, 8.5f}, 200},
        {BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0.5f, 0, 4.5f}, 170},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {6.5f, 0, 6}, 230},
        {BotFaction::APR, BotType::AKM, {-8, 0, 10}, 120},
        {BotFaction::PSA, BotType::M16PSA, {9, 0, 12}, 210},
        {BotFaction::GUR, BotType::M4, {-5, 0, -6}, 20},
        {BotFaction::GUR, BotType::SHIELD, {4, 0, -4}, 340},
        {BotFaction::GUR, BotType::GL40, {0, 0, -9}, 0},
    };
    for (const Placement& p : placements) {
        engine::GameObject& unit = s.Instantiate(TemplateOf(templates, p.faction, p.type), p.at);
        unit.GetTransform().SetEulerAngles({0.0f, p.heading, 0.0f});
    }
}

// The launcher's shot at the zombies' middle, filled as a launch fills it.
void LaunchGrenade(engine::Scene& s, const units::DataSystem& data) {
    // Starts one unit in front of the GL40 unit at z -9 and slightly above the ground.
    engine::GameObject& o = s.Instantiate(*data.TheGameObjects[units::DataGameObject::GrenadeTemplate], {0, 0.3f, -8});
    auto& g = *o.GetComponent<units::Grenade>();
    // The z value is the mean of the four zombies: (7 + 8.5 + 4.5 + 6) / 4 = 6.5.
    g.TheTargetPoint = {0.0f, 0.0f, 6.5f};
    g.Faction = BotFaction::GUR;
    // The registry keeps the grenade's values as one consecutive block, in the same order as the
    // grenade's own fields, so offset k matches on both sides. The integers below follow the same
    // scheme.
    for (int k = 0; k < units::GrenadeFloat::Count; ++k) g.Floats[k] = data.TheFloats[units::DataFloat::GrenadeBlock + k];
    for (int k = 0; k < units::GrenadeInt::Count; ++k) g.Ints[k] = data.TheInts[units::DataInt::GrenadeBlock + k];
}

}  // namespace

void BuildBlast(engine::Scene& target) {
    BuildGround(target);
    UnitWorldOptions options;
    options.parts.picture = UnitPicture;
    // Gives the unit a collider to be hit and returns the mover as the interface that the unit
    // code drives.
    options.parts.physics = [](engine::GameObject& root) -> units::UnitMover* {
        root.AddComponent<engine::SphereCollider>().radius = 0.6f;
        return &root.AddComponent<StandingMover>();
    };
    UnitWorld world = BuildUnitWorld(target, options);
    PlaceUnits(target, world.templates);
    LaunchGrenade(target, *world.data);
}

}  // namespace scene
