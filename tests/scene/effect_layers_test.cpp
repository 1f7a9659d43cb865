// How a unit's pictures lie on each other (the body under what it carries, the
// hands over the gun), and where effects lie among them: blood, casings and
// order markers on the ground under the units; projectiles, the death marker,
// the selection marker and every flash over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "pictured_units.h"
#include "units/bot_base.h"
#include "units/data_slots.h"

namespace {

// The sorting order of the picture an effect shows, on its object or a child.
int DrawOrderOf(const engine::GameObject& o) {
    // The object's own renderer wins over its children's, and the search goes just one level down.
    // Where several children have pictures, the first one decides.
    if (const auto* r = o.GetComponent<engine::SpriteRenderer>()) return r->sortingOrder;
    for (const engine::GameObject* child : o.Children())
        if (const auto* r = child->GetComponent<engine::SpriteRenderer>()) return r->sortingOrder;
    // This marks the test as failed without stopping it, so the caller still compares the 0
    // returned below; read this message before the comparison that may fail after it.
    ADD_FAILURE() << o.Name() << " shows no picture";
    return 0;
}

}  // namespace

TEST(EffectLayers, AUnitsBodyLiesUnderWhatItCarriesAndItsHandsOverIt) {
    scene::test::PicturedUnits pictured;
    namespace O = units::BotObject;
    for (const units::BotType type : {units::BotType::M4, units::BotType::SV98, units::BotType::MELEE,
                                      units::BotType::SHIELD}) {
        SCOPED_TRACE(units::KindName(type));
        const units::BotBase& bot = pictured.Make(units::BotFaction::APR, type);
        // Neither the slot nor its renderer is checked for null, so ask this only for slots that
        // the tested kind fills with a picture.
        const auto order = [&](int slot) { return bot.Objects[slot]->GetComponent<engine::SpriteRenderer>()->sortingOrder; };
        // The melee unit carries its weapon in the knife slot, the other three kinds in the weapon
        // slot.
        const int held = type == units::BotType::MELEE ? O::KnifeSprite : O::WeaponSprite;
        EXPECT_LT(order(O::BodySprite), order(held));
        EXPECT_LT(order(held), order(O::HandA));
        EXPECT_LT(order(held), order(O::HandB));
    }
}

TEST(EffectLayers, GroundEffectsLieUnderTheUnitsAndEverythingInTheAirOverThem) {
    namespace G = units::DataGameObject;
    scene::test::PicturedUnits pictured;
    const units::BotBase& rifleman = pictured.Make(units::BotFaction::GUR, units::BotType::M4);
    // The extremes start reversed so that the first picture found sets both of them.
    int lowest = INT_MAX, highest = INT_MIN;
    for (const auto& slot : rifleman.Objects) {
        const engine::GameObject* part = slot.get();
        // A unit leaves the slots it has no use for empty.
        if (!part) continue;
        if (const auto* r = part->GetComponent<engine::SpriteRenderer>()) {
            lowest = std::min(lowest, r->sortingOrder);
            highest = std::max(highest, r->sortingOrder);
        }
    }
    // If no picture had been found, any usual order would lie below INT_MAX and above INT_MIN, and
    // the cases below would pass without testing anything.
    ASSERT_LT(lowest, INT_MAX);

    struct Case {
        const char* what;
        int slot;
        bool overUnits;
    };
    const Case cases[] = {
        {"small blood", G::SmallBloodTemplates, false},
        {"large blood", G::LargeBloodTemplates + 2, false},
        {"shotgun shell", G::ShotgunShellTemplate, false},
        {"rifle casing", G::Shell556x45Template, false},
        {"move marker", G::MoveOrderIconTemplate, false},
        {"target marker", G::TargetOrderIconTemplate, false},
        {"pellet", G::PelletTemplate, true},
        {"rifle bullet", G::RifleBulletTemplate, true},
        {"grenade", G::GrenadeTemplate, true},
        {"death marker", G::DeathReportTemplate, true},
        {"selection marker", G::BotLockIconTemplate, true},
        {"muzzle flash", G::MuzzleFlashTemplate, true},
        {"silenced muzzle", G::MuzzleParticleSilencedTemplate, true},
        {"explosion", G::ExplosionParticleTemplate, true},
        {"wall hit", G::BulletImpactWallParticleTemplate, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty template slot ends the whole test here, before it is dereferenced.
        ASSERT_TRUE(pictured.data.gameObjects[c.slot]);
        const int order = DrawOrderOf(pictured.scene.Instantiate(*pictured.data.gameObjects[c.slot], glm::vec3(0.0f)));
        // An effect must clear the unit's full range, not just its body. With parts at 10 to 14,
        // an effect at 12 would fail on either branch, and so would one level with an end of the
        // range: 14 is not over the unit, 10 is not under it.
        if (c.overUnits) {
            EXPECT_GT(order, highest);
        } else {
            EXPECT_LT(order, lowest);
        }
    }
}
