// A first fight without weapons on real physics and navigation: hostile groups
// placed apart find each other and close in by kind; bullets fired among them
// hurt only hostile units.
#include <gtest/gtest.h>

#include "battle_field.h"

#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"
#include "units/bullet.h"

using namespace units;

namespace {

using scene_tests::Field;

// Measured between the units' centres, height included, not between their outlines.
float Gap(const BotBase& a, const BotBase& b) {
    return glm::distance(a.GetTransform().Position(), b.GetTransform().Position());
}

}  // namespace

// Two rows of three face each other 60 units apart along x, with a lone APR shield off to the side
// at z 40.
TEST(FirstFight, HostileGroupsFindEachOtherAndCloseIn) {
    Field f;
    std::vector<BotBase*> knives, zombies;
    for (int i = 0; i < 3; ++i) {
        knives.push_back(&f.Place(BotFaction::GUR, BotType::MELEE, {-30.0f, 0, i * 4.0f}));
        zombies.push_back(&f.Place(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {30.0f, 0, i * 4.0f}));
    }
    BotBase& shield = f.Place(BotFaction::APR, BotType::SHIELD, {0, 0, 40});
    // Taken before the first step, so it is the placed distance of about 60. The pair must be
    // closer than half of that after 4 s, which means closing more than 30 units, or 7.5 a second
    // together.
    const float start = Gap(*knives[0], *zombies[0]);
    f.Seconds(4);
    for (BotBase* b : knives) {
        EXPECT_TRUE(b->Boolean[BotBool::HasTarget]);
        const engine::GameObject* t = b->Objects[BotObject::TargetObject].get();
        ASSERT_NE(t, nullptr);
        // Any faction but their own will do, as the APR shield can be a target as well as the
        // zombies.
        EXPECT_NE(t->GetComponent<BotBase>()->Faction, BotFaction::GUR);
    }
    for (BotBase* z : zombies) EXPECT_TRUE(z->Boolean[BotBool::HasTarget]);
    EXPECT_TRUE(shield.Boolean[BotBool::HasTarget]);
    EXPECT_LT(Gap(*knives[0], *zombies[0]), start * 0.5f);
    // Units never stand inside each other.
    for (BotBase* a : knives)
        for (BotBase* b : zombies) EXPECT_GT(Gap(*a, *b), 1.0f);
}

// The four units stand in line at x 0, 8, 16 and 24, so a bullet aimed at the enemy has to pass
// the mate and the ally first.
TEST(FirstFight, BulletsAmongTheUnitsHurtOnlyHostileOnes) {
    Field f;
    BotBase& shooter = f.Place(BotFaction::GUR, BotType::M4, {0, 0, 0});
    BotBase& mate = f.Place(BotFaction::GUR, BotType::M4, {8, 0, 0});
    BotBase& ally = f.Place(BotFaction::PSA, BotType::M16PSA, {16, 0, 0});
    BotBase& enemy = f.Place(BotFaction::APR, BotType::AKM, {24, 0, 0});
    // Only the test's own bullets fly: frozen, the units neither walk nor fight back.
    for (BotBase* b : {&shooter, &mate, &ally, &enemy}) {
        b->Boolean[BotBool::MoveAllowed] = false;
        b->Boolean[BotBool::FireAtWill] = false;
        b->Boolean[BotBool::UnitFrozen] = true;
    }
    f.Seconds(0.1f);
    // Armour is read after the units' first steps and before the first bullet, so the later
    // comparison covers only the shooting.
    const int mateArmor = mate.Ints[BotInt::Armor], allyArmor = ally.Ints[BotInt::Armor];
    const int enemyArmor = enemy.Ints[BotInt::Armor];

    const engine::TemplateRef bullet = engine::MakeTemplate("Bullet", [](engine::GameObject& root) {
        root.SetTag(kBulletTag);
        auto& c = root.AddComponent<engine::SphereCollider>();
        c.radius = 0.05f;
        c.isTrigger = true;
        root.AddComponent<Bullet>();
    });
    // The bullets start 1.5 units in front of the shooter's centre, which leaves 22.5 units to the
    // enemy's.
    const glm::vec3 muzzle = shooter.GetTransform().Position() + glm::vec3(1.5f, 0, 0);
    const glm::vec3 aim = enemy.GetTransform().Position() - muzzle;
    for (int shot = 0; shot < 3; ++shot) {
        // Dropping the aim's y keeps the flight level. The fields are filled in before the next
        // step, so the bullet already has its faction and values when it first moves.
        Bullet& b = *f.scene.Instantiate(*bullet, muzzle, engine::LookRotation({aim.x, 0, aim.z}))
                         .GetComponent<Bullet>();
        b.Faction = shooter.Faction;
        b.Floats = {100, 1, 0, 0};
        b.Ints = {25, 31, 10, 16, 5, 11, 10};
        f.Seconds(0.2f);
    }
    // Together with the 0.2 s in the loop this gives the last bullet 0.7 s to land and disappear,
    // which the final check for leftover bullets depends on.
    f.Seconds(0.5f);
    EXPECT_EQ(mate.Ints[BotInt::Armor], mateArmor);
    EXPECT_EQ(ally.Ints[BotInt::Armor], allyArmor);
    EXPECT_LT(enemy.Ints[BotInt::Armor], enemyArmor);
    EXPECT_TRUE(f.scene.FindAllWithTag(kBulletTag).empty());
}
