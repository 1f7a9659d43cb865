// Units of every faction made from the scene's templates, damaged through
// every pool; the headless dump shows the counts and the corpses.
#include <gtest/gtest.h>

#include "engine/dump.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/unit_world.h"
#include "units/bot_base.h"
#include "units/data_system.h"

using namespace scene;
using units::BotBase;
using units::BotFaction;

namespace {

// Buttons are numbered from 1 as on the spawn panel, so button 28 reads templates.buttons[27]. The
// returned reference belongs to the unit's component and must not be used once the unit has died,
// since a corpse has no BotBase.
BotBase& Place(engine::Scene& scene, const UnitWorld& world, int button, glm::vec3 at) {
    return *scene.Instantiate(*world.templates.buttons[button - 1], at).GetComponent<BotBase>();
}

// Returns a pointer into the dump itself, so it is good only while that dump lives, or null when
// no object has the id.
const nlohmann::json* FindObject(const nlohmann::json& dump, uint64_t id) {
    for (const auto& o : dump["objects"])
        if (o["id"] == id) return &o;
    return nullptr;
}

}  // namespace

TEST(UnitsBattleDump, ShowsCountsCorpsesAndSlotsAfterDamageThroughEveryPool) {
    engine::Scene scene(21);
    UnitWorld world = BuildUnitWorld(scene, UnitWorldOptions{});
    BotBase& gur = Place(scene, world, 28, {0, 0, 0});       // GUR M4
    BotBase& apr = Place(scene, world, 5, {20, 0, 0});       // APR Shield
    BotBase& psa = Place(scene, world, 42, {40, 0, 0});      // PSA MK-17
    BotBase& zombie = Place(scene, world, 11, {60, 0, 0});   // Zombie Coffin
    BotBase& boomer = Place(scene, world, 9, {80, 0, 0});    // Zombie Boomer
    scene.Step(1.0f / 60);
    // The ids are taken while the units still live. An object keeps its id when it turns into a
    // corpse, which is how the dump is searched for it afterwards.
    const uint64_t gurId = gur.Object().Order();
    const uint64_t aprId = apr.Object().Order();
    const uint64_t zombieId = zombie.Object().Order();
    const uint64_t corpseBody = gur.Objects[units::BotObject::BodySprite]->Order();

    apr.ShieldDamage(400, BotFaction::GUR);  // the shield breaks: a knife fighter now
    apr.ArmorDamage(60, BotFaction::PSA);
    apr.Damage(50, BotFaction::ZOMBIE);
    zombie.ShieldDamage(300, BotFaction::PSA);
    gur.ArmorDamage(100, BotFaction::APR);
    gur.Damage(100, BotFaction::APR);        // dies
    psa.Damage(100, BotFaction::ZOMBIE);     // dies, tinted as a zombie's victim
    boomer.Damage(400, BotFaction::GUR);     // explodes
    // One simulated second for the deaths and the explosion to play out. The totals checked below
    // are exact, so they also require that no unit lands a hit of its own in that time.
    for (int i = 0; i < 60; ++i) scene.Step(1.0f / 60);

    const nlohmann::json dump = engine::DumpScene(scene);
    const nlohmann::json* registry = nullptr;
    for (const auto& o : dump["objects"])
        if (o["tag"] == "Data System") registry = &o;
    ASSERT_NE(registry, nullptr);
    const auto& data = (*registry)["components"]["DataSystem"];
    // Five units were placed, two of them zombies: the coffin bearer survives and the boomer does
    // not, hence one alive and one dead for ZOMBIE.
    EXPECT_EQ(data["AliveCount"], nlohmann::json({{"GUR", 0}, {"APR", 1}, {"PSA", 0}, {"ZOMBIE", 1}}));
    EXPECT_EQ(data["DeathCount"], nlohmann::json({{"GUR", 1}, {"APR", 0}, {"PSA", 1}, {"ZOMBIE", 1}}));
    // The victim's faction is the outer key and the killer's the inner one.
    EXPECT_EQ(data["KillMatrix"]["GUR"]["APR"], 1);
    EXPECT_EQ(data["KillMatrix"]["PSA"]["ZOMBIE"], 1);
    EXPECT_EQ(data["KillMatrix"]["ZOMBIE"]["GUR"], 1);
    // Damage is summed by the attacker's faction over shield, armor and health alike: GUR 400 on
    // the shield plus 400 on the boomer, APR 100 + 100, PSA 60 + 300, ZOMBIE 50 + 100.
    EXPECT_EQ(data["DamageDealt"], nlohmann::json({{"GUR", 800}, {"APR", 200}, {"PSA", 360}, {"ZOMBIE", 150}}));
    EXPECT_EQ(data["TheInts"].size(), 271u);
    EXPECT_EQ(data["Switches"]["GURHostileToAPR"], true);

    const nlohmann::json* corpse = FindObject(dump, gurId);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ((*corpse)["tag"], "Bot Death");
    EXPECT_FALSE((*corpse)["components"].contains("BotBase"));
    const nlohmann::json* body = FindObject(dump, corpseBody);
    ASSERT_NE(body, nullptr);
    // The body sprite is the same object the living unit had, now lying at a height of 0.15.
    EXPECT_NEAR((*body)["position"][1].get<float>(), 0.15f, 1e-5);
    const auto tint = world.data->TheColors[units::DataColor::CorpseTint];
    EXPECT_EQ((*body)["components"]["SpriteRenderer"]["color"], nlohmann::json({tint.r, tint.g, tint.b, tint.a}));

    const auto& shieldBearer = (*FindObject(dump, aprId))["components"]["BotBase"];
    EXPECT_EQ(shieldBearer["Type"], "MELEE");
    EXPECT_EQ(shieldBearer["Ints"]["ShieldToughness"], 0);
    EXPECT_EQ(shieldBearer["Ints"]["Armor"], 40);
    EXPECT_EQ(shieldBearer["Ints"]["Health"], 150);
    EXPECT_EQ(shieldBearer["Floats"]["MoveSpeed"], 10);
    // A slot that holds no object is dumped as JSON null; the broken shield has left the weapon
    // slot.
    EXPECT_EQ(shieldBearer["Objects"]["WeaponSprite"], nullptr);
    const auto& coffin = (*FindObject(dump, zombieId))["components"]["BotBase"];
    EXPECT_EQ(coffin["Type"], "ZOMBIECOFFIN");
    EXPECT_EQ(coffin["Ints"]["ShieldToughness"], 800);
    // The dump leaves out no object of the scene, corpses included.
    EXPECT_EQ(dump["objects"].size(), scene.ObjectCount());
}
