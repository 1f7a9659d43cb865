// The friendly-fire test of a launch: a blast around the target must touch no
// unit the shooter has to spare.
#include <gtest/gtest.h>

#include "combat_test_world.h"
#include "engine/physics/collider.h"
#include "scene/unit_physics.h"
#include "units/data_slots.h"

using namespace combat_tests;

namespace {

// Spawned as a MELEE unit whatever its faction, so the faction and the position alone tell the
// cases apart.
struct Bystander {
    BotFaction faction;
    glm::vec3 at;
};

struct Case {
    const char* what;
    std::vector<Bystander> around;  // the target stands at (30, 0, 0)
    // Decides whether an APR unit 5 from the target is spared: the two APR cases differ in this
    // flag alone and expect opposite answers.
    bool gurHostileToAPR;
    // At 0 the shooter is 30 from the target, at 22 only 8, which puts it inside its own blast.
    float shooterX;
    bool safe;
};

// Gives the unit a physics body, since the check is about bodies near the target. The returned
// reference is a temporary that lives until the end of the calling statement, long enough for the
// spawn that dereferences it.
engine::TemplateRef WithPhysics(BotFaction f, BotType t) {
    scene::UnitTemplateParts parts;
    parts.physics = scene::AddUnitPhysics;
    return scene::MakeUnitTemplate({"Unit", f, t}, parts);
}

}  // namespace

TEST(GrenadeEnvironment, SparesFriendsAndTheShooterButNotZombiesOrEnemies) {
    const Case cases[] = {
        {"only the target", {}, true, 0, true},
        {"zombies around it", {{BotFaction::ZOMBIE, {33, 0, 0}}, {BotFaction::ZOMBIE, {30, 0, 5}}}, true, 0, true},
        {"an enemy faction", {{BotFaction::APR, {35, 0, 0}}}, true, 0, true},
        {"a faction not fought", {{BotFaction::APR, {35, 0, 0}}}, false, 0, false},
        {"a friend inside the radius", {{BotFaction::GUR, {38, 0, 0}}}, true, 0, false},
        {"a friend just outside it", {{BotFaction::GUR, {43, 0, 0}}}, true, 0, true},
        {"the shooter itself inside it", {}, true, 22, false},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps bystanders of an earlier one from changing the answer.
        CombatWorld world;
        world.data->TheBoolean[units::DataBool::GURHostileToAPR] = c.gurHostileToAPR;
        BotBase& shooter = world.SpawnFrom(*WithPhysics(BotFaction::GUR, BotType::M4GL), {c.shooterX, 0, 0});
        BotBase& target = world.SpawnFrom(*WithPhysics(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL), {30, 0, 0});
        for (const Bystander& b : c.around) world.SpawnFrom(*WithPhysics(b.faction, BotType::MELEE), b.at);
        world.Frames(2);
        world.Aim(shooter, target);
        // Taken from the world's data, not written as a number. The cases need a value that takes
        // in a friend 8 away (38 - 30) and leaves out one 13 away (43 - 30).
        const float radius = world.data->TheFloats[units::DataFloat::OuterBlastRadius];
        EXPECT_EQ(CombatWorld::Fight(shooter).CheckGrenadeEnvironment(radius), c.safe) << c.what;
    }
}

// Only units count around the target: a body on the unit layer that is no unit
// (here a crate right beside the target) neither spares nor blocks the blast.
TEST(GrenadeEnvironment, ABodyWithoutAUnitRecordAroundTheTargetIsPassedOver) {
    CombatWorld world;
    // With this off, an APR unit in the radius would count as one to spare; on, the crate is the
    // only thing left that could turn the answer.
    world.data->TheBoolean[units::DataBool::GURHostileToAPR] = true;
    BotBase& shooter = world.SpawnFrom(*WithPhysics(BotFaction::GUR, BotType::M4GL), {0, 0, 0});
    BotBase& target = world.SpawnFrom(*WithPhysics(BotFaction::APR, BotType::MELEE), {30, 0, 0});
    engine::GameObject& crate = world.scene.CreateObject("Crate");
    // Puts the crate among the bodies a search of the unit layer finds; on another layer the test
    // could pass without reaching the case it is for.
    crate.SetLayer(world.scene.LayerByName("Bot"));
    // Spans x from 31 to 33, well inside the radius of 11 around the target at 30.
    crate.AddComponent<engine::SphereCollider>().radius = 1.0f;
    crate.GetTransform().SetPosition({32, 0, 0});
    world.Frames(2);
    world.Aim(shooter, target);
    EXPECT_TRUE(CombatWorld::Fight(shooter).CheckGrenadeEnvironment(11));
}

// Nobody else stands near the post and the shooter is 30 away, so the refusal comes from the
// target itself and not from a friend in the blast.
TEST(GrenadeEnvironment, ATargetWithoutAUnitRecordIsNeverSafe) {
    CombatWorld world;
    BotBase& shooter = world.Spawn(BotFaction::GUR, BotType::M4GL);
    engine::GameObject& post = world.scene.CreateObject("Post");
    post.GetTransform().SetPosition({30, 0, 0});
    world.Frames(1);
    // Written straight into the slot because the post has no BotBase to hand to Aim.
    shooter.Objects[BotObject::TargetObject] = &post;
    EXPECT_FALSE(CombatWorld::Fight(shooter).CheckGrenadeEnvironment(11));
}
