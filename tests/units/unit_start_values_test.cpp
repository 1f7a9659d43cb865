/*
 * Checks the numbers and flags a freshly made unit carries. Some are written while the unit is
 * being created and are read straight after the spawn; health, armour and the hold-position order
 * are read one frame later, once the unit has started. The tests therefore put their own values in
 * at two moments: registry slots and the pause before the spawn, unit slots between the spawn and
 * the first frame. The kinds' table is compared against a template filled with sentinels, so a
 * slot that creation leaves alone shows up as clearly as a wrong value.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "effects_fixture.h"
#include "unit_test_world.h"
#include "units/bot_slots.h"
#include "units/data_slots.h"
#include "units/kind_groups.h"

using namespace unit_tests;
using namespace units;

namespace {

// Negative, so it differs from every number in the table, and exactly representable as a float, so
// EXPECT_EQ can tell an untouched slot without a tolerance.
constexpr float kSentinel = -7.0f;  // a template value no start table writes
constexpr int kSentinelInt = -7;
constexpr float L = kSentinel;      // "-": the slot keeps the template's value

// One kind's expected slots right after creation, before any frame has run. A sentinel in a column
// is an expectation too: the slot must still hold what SentinelTemplate put there.
struct StartRow {
    BotType type;
    // Both speed bounds are inclusive. Equal bounds demand that exact speed, as 8, 8 does for
    // M590, while 10, 12 accepts a random draw between them.
    float speedLo, speedHi, sight, attack, engage, fullAuto;
    int rounds;  // kSentinelInt: not written
    int shield;  // kSentinelInt: not written
    bool gun;
    // For grenadeMode, 0 expects the preset true to have been cleared, and both 1 and -1 expect
    // true. For hasLauncher, only 1 expects true, because the preset is false.
    int grenadeMode, hasLauncher;  // -1: not written
};

constexpr int N = kSentinelInt;
using T = BotType;

// Transcribed from the kinds' start table.
const StartRow kStartTable[] = {
    {T::MELEE, 10, 10, 100, L, L, L, N, N, false, -1, -1},
    {T::SHIELD, 6, 6, 80, L, L, L, N, 400, false, -1, -1},
    {T::ZOMBIENORMAL, 10, 12, 100, L, L, L, N, N, false, -1, -1},
    {T::ZOMBIESPEEDINESS, 28, 30, 100, L, L, L, N, N, false, -1, -1},
    {T::ZOMBIEBOOMER, 10, 12, 100, L, L, L, N, N, false, -1, -1},
    {T::ZOMBIESHIELD, 10, 12, 100, L, L, L, N, 400, false, -1, -1},
    {T::ZOMBIECOFFIN, 4, 6, 40, L, L, L, N, 1100, false, -1, -1},
    {T::M590, 8, 8, 100, 40, 30, L, 8, N, true, -1, -1},
    {T::M590PSA, 8, 8, 100, 40, 30, L, 8, N, true, -1, -1},
    {T::M870, 9, 9, 100, 30, 11, L, 4, N, true, -1, -1},
    {T::MR133, 9, 9, 100, 30, 11, L, 6, N, true, -1, -1},
    {T::M12K, 8, 8, 100, 28, 11, L, 5, N, true, -1, -1},
    {T::MP5, 10, 10, 100, 40, 40, 20, 30, N, true, -1, -1},
    {T::MP7A1, 10, 10, 100, 50, 50, 20, 40, N, true, -1, -1},
    {T::MP7A2, 10, 10, 100, 50, 50, 20, 40, N, true, -1, -1},
    {T::P90, 9, 9, 100, 60, 60, 20, 50, N, true, -1, -1},
    {T::ZOMBIEBOOMERSHIELD, 10, 12, 100, L, L, L, N, 400, false, -1, -1},
    {T::ZOMBIEBOOMERCOFFIN, 4, 6, 40, L, L, L, N, 1100, false, -1, -1},
    {T::PP1901, 10, 10, 100, 45, 45, 20, 30, N, true, -1, -1},
    {T::SR2M, 10, 10, 100, 40, 11, 20, 30, N, true, -1, -1},
    {T::GL40, 8, 8, 100, 100, 100, L, 1, N, true, 1, 1},
    {T::GL40PSA, 8, 8, 100, 100, 100, L, 1, N, true, 1, 1},
    {T::M16, 8, 8, 100, 80, 80, 15, 30, N, true, -1, -1},
    {T::M4, 9, 9, 100, 60, 60, 15, 30, N, true, -1, -1},
    {T::M4GL, 9, 9, 100, 60, 100, 15, 30, N, true, 0, 1},
    {T::M16PSA, 9, 9, 100, 80, 80, 15, 30, N, true, -1, -1},
    {T::MK18, 9, 9, 100, 55, 55, 15, 30, N, true, -1, -1},
    {T::AKM, 9, 9, 100, 65, 65, 20, 30, N, true, -1, -1},
    {T::AKMGL, 9, 9, 100, 65, 85, 20, 30, N, true, 0, 1},
    {T::AK12, 9, 9, 100, 75, 75, 25, 30, N, true, -1, -1},
    {T::AK12GL, 9, 9, 100, 75, 95, 25, 30, N, true, 0, 1},
    {T::AK105, 10, 10, 100, 60, 60, 20, 30, N, true, -1, -1},
    {T::ASVAL, 9, 9, 100, 50, 50, 15, 20, N, true, -1, -1},
    {T::MK16, 9, 9, 100, 78, 78, 15, 30, N, true, -1, -1},
    {T::MK16GL, 9, 9, 100, 78, 98, 15, 30, N, true, 0, 1},
    {T::MK17, 8, 8, 140, 110, 110, 15, 20, N, true, -1, -1},
    {T::M14, 7, 7, 120, 120, 120, 15, 20, N, true, -1, -1},
    {T::MK14, 7, 7, 140, 120, 120, 15, 20, N, true, -1, -1},
    {T::M17, 8, 8, 120, 110, 110, L, 20, N, true, -1, -1},
    {T::M24, 7, 7, 140, 130, 130, L, 5, N, true, -1, -1},
    {T::M24PSA, 7, 7, 140, 120, 120, L, 10, N, true, -1, -1},
    {T::SV98, 7, 7, 140, 140, 140, L, 10, N, true, -1, -1},
    {T::SVD, 7, 7, 140, 130, 130, L, 10, N, true, -1, -1},
    {T::VSS, 8, 8, 140, 50, 50, 15, 20, N, true, -1, -1},
};

// The scene's template with every start slot preset to a sentinel, so that
// the test sees which slots creation writes.
engine::TemplateRef SentinelTemplate(BotType type) {
    engine::TemplateRef base = UnitTestWorld::Template(BotFaction::GUR, type);
    // The lambda holds its own copy of the base reference, because it runs later, at
    // instantiation, when this function's local is gone.
    return engine::MakeTemplate("Sentinel Unit", [base](engine::GameObject& root) {
        // The base must build first: it adds the BotBase fetched on the next line, and its own
        // slot values would otherwise overwrite the sentinels.
        base->build(root);
        BotBase& bot = *root.GetComponent<BotBase>();
        for (int s : {BotFloat::AttackRange, BotFloat::EngageDistance, BotFloat::FullAutoDistance})
            bot.Floats[s] = kSentinel;
        bot.Ints[BotInt::RoundsLoaded] = kSentinelInt;
        bot.Ints[BotInt::ShieldToughness] = kSentinelInt;
        bot.Boolean[BotBool::GrenadeMode] = true;  // the rifles with a launcher must clear it
        bot.Boolean[BotBool::HasLauncher] = false;
        // Both flags start false for all kinds, so a gunless kind has to raise MeleeKind and a gun
        // kind GunMode; neither can pass on a value left over from the template.
        bot.Boolean[BotBool::MeleeKind] = false;   // gunless kinds must set it
        bot.Boolean[BotBool::GunMode] = false;
    });
}

}  // namespace

TEST(UnitStartValues, EveryKindWritesItsRowAtCreation) {
    // Guards the transcription: a row lost or added by accident fails here instead of silently
    // changing which kinds are covered.
    ASSERT_EQ(std::size(kStartTable), 44u);
    UnitTestWorld world;
    for (const StartRow& row : kStartTable) {
        SCOPED_TRACE(fmt::format("kind {}", KindName(row.type)));
        // The template is made for GUR whatever the kind, zombies included, so only the kind
        // varies between rows. The temporary template lives until the end of this statement, which
        // is long enough for the spawn.
        const BotBase& bot = world.SpawnFrom(*SentinelTemplate(row.type), {0, 0, 0});
        const auto& f = bot.Floats;
        EXPECT_GE(f[BotFloat::MoveSpeed], row.speedLo);
        EXPECT_LE(f[BotFloat::MoveSpeed], row.speedHi);
        EXPECT_EQ(f[BotFloat::SightRange], row.sight);
        EXPECT_EQ(f[BotFloat::AttackRange], row.attack);
        EXPECT_EQ(f[BotFloat::EngageDistance], row.engage);
        EXPECT_EQ(f[BotFloat::FullAutoDistance], row.fullAuto);
        EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], row.rounds);
        EXPECT_EQ(bot.Ints[BotInt::ShieldToughness], row.shield);
        EXPECT_EQ(bot.Boolean[BotBool::HasGun], row.gun);
        EXPECT_EQ(bot.Boolean[BotBool::MeleeKind], !row.gun);
        EXPECT_EQ(bot.Boolean[BotBool::GunMode], row.gun);
        // M4GL has 0 and expects false, GL40 has 1 and expects true, and M4 has -1 and expects the
        // preset true to remain.
        EXPECT_EQ(bot.Boolean[BotBool::GrenadeMode], row.grenadeMode < 0 ? true : row.grenadeMode == 1);
        EXPECT_EQ(bot.Boolean[BotBool::HasLauncher], row.hasLauncher == 1);
        // The kind groups other code switches on agree with the rows.
        EXPECT_EQ(IsLauncherKind(row.type), row.hasLauncher == 1);
        // The two groups differ on GL40 and GL40PSA: they have a launcher but grenadeMode 1, so
        // they are launcher kinds and not launcher rifles. M4GL, with 0 and 1, belongs to both.
        EXPECT_EQ(IsLauncherRifle(row.type), row.grenadeMode == 0);
        // The patrol delay is drawn at creation, and no frame has run to count it down, so the
        // full range applies without a frame's allowance.
        EXPECT_GE(f[BotFloat::PatrolTimer], 1.0f);
        EXPECT_LE(f[BotFloat::PatrolTimer], 1.5f);
        EXPECT_EQ(f[BotFloat::FightMoveTimer], 0.5f);
    }
}

TEST(UnitStartValues, RandomSpeedsSpreadOverTheirRange) {
    struct Case {
        BotType type;
        float least, most;
    };
    const Case cases[] = {
        {BotType::ZOMBIESPEEDINESS, 28, 30}, {BotType::ZOMBIENORMAL, 10, 12},      {BotType::ZOMBIEBOOMER, 10, 12},
        {BotType::ZOMBIESHIELD, 10, 12},     {BotType::ZOMBIEBOOMERSHIELD, 10, 12}, {BotType::ZOMBIECOFFIN, 4, 6},
        {BotType::ZOMBIEBOOMERCOFFIN, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.type));
        // A fixed seed for each kind makes the 200 draws repeatable, and one kind's draws do not
        // depend on the cases before it.
        UnitTestWorld world(11);
        // Both start outside the ranges tested, which lie between 4 and 30, so the first draw
        // replaces them.
        float lo = 100, hi = 0;
        for (int i = 0; i < 200; ++i) {
            const float v = world.Spawn(BotFaction::ZOMBIE, c.type).Floats[BotFloat::MoveSpeed];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_GE(lo, c.least);
        EXPECT_LE(hi, c.most);
        // The margin is a tenth of these 2-wide ranges: for 10 to 12 the lowest draw must be under
        // 10.2 and the highest over 11.8. With even draws, the chance that 200 of them all miss
        // one such end is 0.9 to the 200th, under one in a billion.
        EXPECT_LT(lo, c.least + 0.2f);
        EXPECT_GT(hi, c.most - 0.2f);
    }
}

// Each gunless kind announces itself as it is created; gun kinds stay silent
// until their weapon is readied.
TEST(UnitStartValues, EachGunlessKindPlaysItsReadySoundAtCreation) {
    struct Case {
        BotFaction faction;
        BotType type;
        size_t knife, shield, zombie;  // copies of the knife-ready, shield-impact and zombie-impact sounds
    };
    const Case cases[] = {
        {BotFaction::GUR, T::MELEE, 1, 0, 0},
        {BotFaction::APR, T::SHIELD, 1, 1, 0},  // the shield-ready sound is the knife's and a shield impact
        {BotFaction::ZOMBIE, T::ZOMBIENORMAL, 0, 0, 1},
        {BotFaction::ZOMBIE, T::ZOMBIEBOOMER, 0, 0, 1},
        {BotFaction::ZOMBIE, T::ZOMBIESPEEDINESS, 0, 0, 1},
        {BotFaction::ZOMBIE, T::ZOMBIESHIELD, 0, 1, 0},
        {BotFaction::ZOMBIE, T::ZOMBIEBOOMERSHIELD, 0, 1, 0},
        {BotFaction::ZOMBIE, T::ZOMBIECOFFIN, 0, 1, 0},
        {BotFaction::ZOMBIE, T::ZOMBIEBOOMERCOFFIN, 0, 1, 0},
        {BotFaction::PSA, T::M4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.type));
        // A new world for each case starts the sound counts afresh, so copies from an earlier unit
        // cannot be counted.
        EffectsWorld world;
        world.Spawn(c.faction, c.type);
        // No frame has run, so these copies were made during the spawn itself. All three counts
        // are exact, which makes a zero an assertion of silence; the M4 row relies on that for all
        // of them.
        EXPECT_EQ(world.Count("KnifeReadyAudio"), c.knife);
        EXPECT_EQ(world.Count("ShieldImpactAudio"), c.shield);
        EXPECT_EQ(world.Count("ZombieImpactAudio"), c.zombie);
    }
}

TEST(UnitStartValues, FactionHealthAndZombieArmourLevels) {
    struct Case {
        BotFaction faction;
        BotType type;
        bool level1, level2, level3;
        int health, armor;  // armour 33 is the template's value
    };
    // In these rows boomers have twice the 200 health of other zombies. Zombie armour needs level
    // 1: with it, level 3 outranks level 2, so levels 1 and 3 give 300, while level 2 or 3 alone
    // leaves the 33.
    const Case cases[] = {
        {BotFaction::GUR, BotType::M4, false, false, false, 100, 100},
        {BotFaction::APR, BotType::AKM, false, false, false, 200, 100},
        {BotFaction::PSA, BotType::MK16, false, false, false, 100, 200},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, false, false, false, 200, 33},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, true, false, false, 200, 100},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, true, true, false, 200, 200},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, true, false, true, 200, 300},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, true, true, true, 200, 300},
        {BotFaction::ZOMBIE, BotType::ZOMBIECOFFIN, false, false, true, 200, 33},
        {BotFaction::ZOMBIE, BotType::ZOMBIECOFFIN, false, true, false, 200, 33},
        {BotFaction::ZOMBIE, BotType::ZOMBIEBOOMER, false, false, false, 400, 33},
        {BotFaction::ZOMBIE, BotType::ZOMBIEBOOMERSHIELD, true, false, false, 400, 100},
        {BotFaction::ZOMBIE, BotType::ZOMBIEBOOMERCOFFIN, false, false, false, 400, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} levels {}{}{}", FactionName(c.faction), KindName(c.type), c.level1, c.level2,
                                 c.level3));
        UnitTestWorld world;
        // The three levels sit in consecutive slots, starting at ZombieArmorLevel.
        world.data->TheBoolean[DataBool::ZombieArmorLevel] = c.level1;
        world.data->TheBoolean[DataBool::ZombieArmorLevel + 1] = c.level2;
        world.data->TheBoolean[DataBool::ZombieArmorLevel + 2] = c.level3;
        BotBase& bot = world.Spawn(c.faction, c.type);
        bot.Ints[BotInt::Armor] = 33;  // between creation and start, as a template value would be
        // One frame is enough for the unit to start, which is when health and armour are filled
        // in. A 33 still there afterwards means the start wrote no armour.
        world.Frames(1);
        EXPECT_EQ(bot.Ints[BotInt::Health], c.health);
        EXPECT_EQ(bot.Ints[BotInt::Armor], c.armor);
        EXPECT_EQ(world.Int(DataInt::AliveCount + Index(c.faction)), 1);
    }
}

// Health, armour and shield points come from the registry's tuning slots,
// whatever values those hold.
TEST(UnitStartValues, PoolsComeFromTheRegistrysTuningSlots) {
    struct Case {
        BotFaction faction;
        BotType type;
        int health, armor, shield;
    };
    const Case cases[] = {
        {BotFaction::GUR, BotType::M4, 11, 21, 0},         {BotFaction::APR, BotType::AKM, 12, 22, 0},
        {BotFaction::PSA, BotType::SHIELD, 13, 23, 321},   {BotFaction::ZOMBIE, BotType::ZOMBIECOFFIN, 14, 24, 987},
        {BotFaction::ZOMBIE, BotType::ZOMBIEBOOMERSHIELD, 28, 24, 321},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.type));
        UnitTestWorld world;
        auto& ints = world.data->TheInts;
        for (int f = 0; f < 4; ++f) {
            // A different number per faction exposes a read from a neighbour's slot. The fourth
            // faction gets health 14 and armour 24, and a boomer's doubled health is then 28.
            ints[DataInt::BaseHealth + f] = 11 + f;
            ints[DataInt::BaseArmor + f] = 21 + f;
        }
        ints[DataInt::BaseShieldToughness] = 321;
        ints[DataInt::BaseCoffinToughness] = 987;
        // Zombies receive armour only with this level set; at level 1 it is the plain base value,
        // 24 here.
        world.data->TheBoolean[DataBool::ZombieArmorLevel] = true;
        // The tuning slots have to be filled before this line, because shield points are already
        // written at creation, ahead of the first frame.
        BotBase& bot = world.Spawn(c.faction, c.type);
        world.Frames(1);
        EXPECT_EQ(bot.Ints[BotInt::Health], c.health);
        EXPECT_EQ(bot.Ints[BotInt::Armor], c.armor);
        EXPECT_EQ(bot.Ints[BotInt::ShieldToughness], c.shield);
    }
}

TEST(UnitStartValues, AUnitWithoutMoveOrPatrolHoldsItsSpawnPoint) {
    UnitTestWorld world;
    // The spawn height of 0.2 is there to be dropped: the hold point expected below is (3, 0, -4),
    // with x and z kept and y set to 0.
    BotBase& holder = world.Spawn(BotFaction::GUR, BotType::M4, {3, 0.2f, -4});
    // These flags are cleared before the first frame because the decision to hold position is made
    // when the unit starts.
    holder.Boolean[BotBool::MoveAllowed] = false;
    holder.Boolean[BotBool::PatrolAllowed] = false;
    BotBase& walker = world.Spawn(BotFaction::GUR, BotType::M4, {5, 0, 5});
    walker.Boolean[BotBool::MoveAllowed] = false;  // patrol alone is enough to walk
    world.Frames(1);
    EXPECT_TRUE(holder.Boolean[BotBool::ForceMoving]);
    EXPECT_EQ(holder.ForcePosition[BotPoint::ForceMovePoint], glm::vec3(3, 0, -4));
    EXPECT_FALSE(walker.Boolean[BotBool::ForceMoving]);
    EXPECT_EQ(UnitTestWorld::Mover(walker).destinations, 0) << "and is sent nowhere";
}

TEST(UnitStartValues, AUnitCreatedDuringThePauseStartsFrozenAndItsTimersWait) {
    UnitTestWorld world;
    // The pause has to begin before the spawn, so that the unit picks up its frozen state by
    // itself and not from a later switch.
    world.SetFrozen(true);
    BotBase& bot = world.Spawn(BotFaction::APR, BotType::AKM);
    // The patrol delay is random, so it is remembered here for comparison after the wait.
    const float patrol = bot.Floats[BotFloat::PatrolTimer];
    // Sixty frames, twice the 0.5 s fight-move delay, so a timer that ignored the pause would
    // clearly have moved.
    world.Seconds(1);
    EXPECT_TRUE(bot.Boolean[BotBool::UnitFrozen]);
    EXPECT_EQ(bot.Floats[BotFloat::PatrolTimer], patrol);
    EXPECT_EQ(bot.Floats[BotFloat::FightMoveTimer], 0.5f);
    // Only the unit's own flag is cleared while the world's pause stays on, which shows that the
    // timer follows the unit's flag.
    bot.Boolean[BotBool::UnitFrozen] = false;
    // 0.25 s comes to 15 frames of 1/60 s, leaving 0.25 of the 0.5. The tolerance below absorbs
    // the rounding of 15 float subtractions.
    world.Seconds(0.25f);
    EXPECT_NEAR(bot.Floats[BotFloat::FightMoveTimer], 0.25f, 1e-4);
}
