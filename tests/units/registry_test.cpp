// The registry's defaults, its weapon runs, the hostility switches and the gun permission.
#include <gtest/gtest.h>

#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "unit_test_world.h"
#include "units/data_slots.h"
#include "units/type_start_stats.h"
#include "units/weapon_runs.h"

using namespace unit_tests;
using namespace units;

namespace {

// Pins the registry's defaults against tables written out by hand, then checks its switch dump,
// its hostility switches and its gun permission. The run table gives the expected slots and values
// of each weapon run, and the two short lists cover single slots outside the runs. One registry
// starts with its numbers at sentinels, so the slots that creation writes can be told from those
// it leaves alone. The behaviour tests spawn units in a fresh world, set flags and targets by
// hand, call the registry directly and read the units back without running another frame.
struct RunRow {
    const char* name;
    BotType kind;  // a kind that fires it
    int floatFirst, floatLast, intFirst, intLast;
    float speed, lifetime, spread, cycle, jam;  // cycle < 0: the run has no cycle time and jam chance
    int health[2], armor[2], shield[2], divisor, pellets;  // pellets < 0: no pellet slot
};

// Transcribed from the weapon run table, slots as ranges.
const RunRow kRunTable[] = {
    {"M590", BotType::M590, 20, 23, 67, 74, 100, 0.4f, 2, -1, -1, {26, 32}, {11, 17}, {6, 12}, 0, 10},
    {"M870", BotType::M870, 24, 27, 75, 82, 100, 0.3f, 3, -1, -1, {25, 31}, {10, 16}, {5, 11}, 0, 10},
    {"MR133", BotType::MR133, 28, 31, 83, 90, 100, 0.3f, 2.9f, -1, -1, {25, 31}, {10, 16}, {5, 11}, 0, 10},
    {"M12K", BotType::M12K, 32, 37, 91, 98, 100, 0.28f, 2.92f, 0.2f, 2.84f, {25, 31}, {10, 16}, {5, 11}, 0, 10},
    {"MP5", BotType::MP5, 38, 43, 100, 106, 100, 0.4f, 0.19f, 0.075f, 0.11f, {28, 34}, {20, 26}, {6, 12}, 0, -1},
    {"MP7", BotType::MP7A1, 44, 49, 111, 117, 100, 0.5f, 0.16f, 0.063f, 0.1f, {39, 45}, {43, 49}, {8, 14}, 13, -1},
    {"P90", BotType::P90, 50, 55, 118, 124, 100, 0.6f, 0.15f, 0.066f, 0.41f, {43, 49}, {47, 53}, {9, 15}, 13, -1},
    {"PP1901", BotType::PP1901, 56, 61, 125, 131, 100, 0.45f, 0.21f, 0.092f, 0.27f, {29, 35}, {21, 27}, {6, 12}, 0, -1},
    {"SR2M", BotType::SR2M, 62, 67, 132, 138, 100, 0.4f, 0.2f, 0.063f, 0.29f, {31, 37}, {29, 35}, {7, 13}, 20, -1},
    {"M16", BotType::M16, 75, 80, 145, 151, 100, 0.8f, 0.09f, 0.075f, 0.83f, {54, 60}, {52, 58}, {10, 16}, 10, -1},
    {"M4", BotType::M4, 81, 86, 152, 158, 100, 0.6f, 0.11f, 0.075f, 0.85f, {51, 57}, {49, 55}, {9, 15}, 10, -1},
    {"M16PSA", BotType::M16PSA, 87, 92, 159, 165, 100, 0.8f, 0.09f, 0.075f, 0.75f, {55, 61}, {53, 59}, {10, 16}, 10, -1},
    {"MK18", BotType::MK18, 93, 98, 166, 172, 100, 0.55f, 0.11f, 0.075f, 0.95f, {50, 56}, {48, 54}, {9, 15}, 10, -1},
    {"AKM", BotType::AKM, 99, 104, 173, 179, 100, 0.65f, 0.18f, 0.095f, 0.08f, {41, 47}, {43, 49}, {11, 17}, 20, -1},
    {"AK12", BotType::AK12, 105, 110, 180, 186, 100, 0.75f, 0.17f, 0.085f, 0.09f, {52, 58}, {42, 48}, {9, 15}, 10, -1},
    {"AK105", BotType::AK105, 111, 116, 187, 193, 100, 0.6f, 0.18f, 0.092f, 0.08f, {51, 57}, {41, 47}, {9, 15}, 10, -1},
    {"ASVAL", BotType::ASVAL, 117, 122, 194, 200, 100, 0.5f, 0.19f, 0.066f, 0.81f, {81, 87}, {24, 30}, {17, 23}, 20, -1},
    {"MK16", BotType::MK16, 123, 128, 201, 207, 100, 0.78f, 0.081f, 0.09f, 0.06f, {56, 62}, {54, 60}, {10, 16}, 10, -1},
    {"MK17", BotType::MK17, 129, 134, 208, 214, 100, 1.1f, 0.071f, 0.1f, 0.05f, {88, 94}, {90, 96}, {19, 25}, 10, -1},
    {"M14", BotType::M14, 135, 140, 215, 221, 100, 1.2f, 0.069f, 0.083f, 0.16f, {91, 97}, {89, 95}, {19, 25}, 10, -1},
    {"MK14", BotType::MK14, 141, 146, 222, 228, 100, 1.2f, 0.063f, 0.083f, 0.11f, {93, 99}, {91, 97}, {20, 26}, 10, -1},
    {"M17", BotType::M17, 147, 152, 229, 235, 100, 1.1f, 0.072f, 0.085f, 0.88f, {90, 96}, {88, 94}, {19, 25}, 10, -1},
    {"M24", BotType::M24, 153, 156, 236, 242, 100, 1.3f, 0.049f, -1, -1, {101, 107}, {103, 109}, {24, 30}, 10, -1},
    {"M24PSA", BotType::M24PSA, 157, 160, 243, 249, 100, 1.2f, 0.052f, -1, -1, {104, 110}, {106, 112}, {24, 30}, 10, -1},
    {"SV98", BotType::SV98, 161, 164, 250, 256, 100, 1.4f, 0.047f, -1, -1, {109, 115}, {111, 117}, {25, 31}, 10, -1},
    {"SVD", BotType::SVD, 165, 170, 257, 263, 100, 1.3f, 0.041f, 0.09f, 0.07f, {107, 113}, {109, 115}, {25, 31}, 10, -1},
    {"VSS", BotType::VSS, 171, 176, 264, 270, 100, 0.5f, 0.18f, 0.066f, 0.79f, {83, 89}, {26, 32}, {18, 24}, 20, -1},
};

// Named tuning defaults outside the runs: slot, value.
const std::pair<int, float> kFloatDefaults[] = {
    {4, 0.5f}, {5, 1}, {6, 3}, {7, 1.5f}, {8, 2}, {9, 0.5f}, {10, 1}, {11, 0.2f}, {12, 0.5f}, {13, 4}, {14, 10},
    {15, 14}, {16, 1}, {17, 1.5f}, {18, 2}, {19, 2.5f},
    // GrenadeBlock
    {68, 100}, {69, 1.01f}, {70, 0.5f}, {71, 0.5f}, {72, 3}, {73, 9}, {74, 11}};
// Slots 67 to 98 and 100 to 138 are not listed, because the run table covers them, apart from 107
// to 110, which creation does not write.
const std::pair<int, int> kIntDefaults[] = {
    {24, 100}, {25, 200}, {26, 100}, {27, 200}, {28, 100}, {29, 100}, {30, 200}, {31, 100}, {32, 60}, {33, 66},
    {34, 3},   {35, 20},  {36, 26},  {37, 10},  {38, 16},  {39, 0},   {40, 6},   {41, 400}, {42, 1100}, {43, 15},
    {44, 21},  {45, 5},   {46, 11},  {47, 0},   {48, 6},   {49, 1000}, {50, 1101}, {51, 500}, {52, 601}, {53, 50},
    {54, 61},  {55, 50},  {56, 66},  {57, 25},  {58, 31},  {59, 5},   {60, 11},  {61, 70},  {62, 76},  {63, 35},
    {64, 41},  {65, 40},  {66, 46},  {99, 0},
    // GrenadeBlock
    {139, 450}, {140, 501}, {141, 150}, {142, 201}, {143, 50}, {144, 61}};
// Indexed by switch slot, in the same order as the names in the dump test below. Slots 1 and 4,
// GUR against PSA and PSA against GUR, are the two hostility switches that start off.
const bool kSwitchDefaults[13] = {true, false, true, true, false, true, true, false, false, false, true, true, true};

// A sentinel must differ from every default, or a slot written with that value would count as
// untouched. The defaults listed here are all zero or more.
constexpr float kFloatSentinel = -999.0f;
constexpr int kIntSentinel = -999;

// The registry template with every numeric slot preset to a sentinel.
units::DataSystem& SentinelRegistry(engine::Scene& scene) {
    engine::TemplateRef base = scene::DataSystemTemplate(scene::RegistryData{});
    // The base template has to build first, since it supplies the DataSystem that is then
    // overwritten. The test depends on the defaults being written after this builder has run;
    // anything written earlier is lost under the sentinels.
    engine::Template t{"Sentinel Registry", [base](engine::GameObject& root) {
                           base->build(root);
                           auto& d = *root.GetComponent<DataSystem>();
                           // The three extra slots lie past the size the base template left. The
                           // creation test walks them too and expects them to keep the sentinel.
                           d.TheFloats.assign(d.TheFloats.size() + 3, kFloatSentinel);
                           d.TheInts.assign(d.TheInts.size() + 3, kIntSentinel);
                           // A bool has no spare value to serve as a sentinel, so each switch
                           // starts as the opposite of its default. Reading the default afterwards
                           // shows that creation wrote it. This needs TheBoolean to hold no more
                           // entries than kSwitchDefaults.
                           for (size_t i = 0; i < d.TheBoolean.size(); ++i) d.TheBoolean[i] = !kSwitchDefaults[i];
                       }};
    // The scene keeps the object, so the returned reference is good only while the caller's scene
    // lives.
    return *scene.Instantiate(t, glm::vec3(0.0f)).GetComponent<DataSystem>();
}

}  // namespace

TEST(RegistryDefaults, EveryWeaponRunStartsAndEndsWhereTheTableSays) {
    UnitTestWorld world;
    const DataSystem& d = *world.data;
    // The loop goes from rows to runs and would never notice a run that has no row, so the counts
    // are compared first.
    ASSERT_EQ(WeaponRuns().size(), std::size(kRunTable));
    for (const RunRow& row : kRunTable) {
        SCOPED_TRACE(row.name);
        const WeaponRun* run = FindWeaponRun(row.name);
        // Must be an ASSERT, because the lines below dereference the pointer.
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->floatFirst, row.floatFirst);
        // Last slots are inclusive, hence the minus one: M590 starts at 20 with 4 floats and ends
        // at 20 + 4 - 1 = 23.
        EXPECT_EQ(run->floatFirst + run->floatCount - 1, row.floatLast);
        EXPECT_EQ(run->intFirst, row.intFirst);
        EXPECT_EQ(run->intFirst + run->intCount - 1, row.intLast);

        const int f = row.floatFirst;
        EXPECT_FLOAT_EQ(d.TheFloats[f + RunFloat::ProjectileSpeed], row.speed);
        EXPECT_FLOAT_EQ(d.TheFloats[f + RunFloat::ProjectileLifetime], row.lifetime);
        EXPECT_FLOAT_EQ(d.TheFloats[f + RunFloat::SpreadLeft], row.spread);
        EXPECT_FLOAT_EQ(d.TheFloats[f + RunFloat::SpreadRight], row.spread);
        // Speed, lifetime and the two spreads make four floats; cycle time and jam chance make
        // six. M590 has 20 to 23, M12K has 32 to 37. The guard below keeps a four-float run from
        // being read past its end.
        EXPECT_EQ(row.floatLast - f + 1, row.cycle < 0 ? 4 : 6);
        if (row.cycle >= 0) {
            EXPECT_FLOAT_EQ(d.TheFloats[f + RunFloat::ActionCycleTime], row.cycle);
            EXPECT_FLOAT_EQ(d.TheFloats[f + RunFloat::JamChance], row.jam);
        }
        const int i = row.intFirst;
        // The order here is the slot order within a run. For M590 the health pair sits at 67 and
        // 68, armor at 69 and 70, shield at 71 and 72, the divisor at 73, and the eighth slot, 74,
        // holds the pellets.
        const int expected[7] = {row.health[0], row.health[1], row.armor[0], row.armor[1],
                                 row.shield[0], row.shield[1], row.divisor};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(d.TheInts[i + k], expected[k]) << "int +" << k;
        EXPECT_EQ(row.intLast - i + 1, row.pellets < 0 ? 7 : 8);
        if (row.pellets >= 0) {
            EXPECT_EQ(d.TheInts[i + RunInt::PelletCount], row.pellets);
        }
        // A bullet flies exactly as far as its kind's attack range.
        EXPECT_NEAR(row.speed * row.lifetime, TypeStartStats(row.kind).attackRange, 1e-3);
    }
}

TEST(RegistryDefaults, RunsTileTheTablesWithOnlyTheFixedSlotsBetween) {
    std::set<int> floats, ints;
    // Inserting a slot that is already in the set returns false, so an overlap fails on the exact
    // slot and names the second claimant.
    auto claim = [](std::set<int>& used, int first, int count, const char* what) {
        for (int s = first; s < first + count; ++s) EXPECT_TRUE(used.insert(s).second) << what << " slot " << s;
    };
    for (const WeaponRun& r : WeaponRuns()) {
        claim(floats, r.floatFirst, r.floatCount, r.name);
        claim(ints, r.intFirst, r.intCount, r.name);
    }
    claim(floats, GrenadeBlockDefaults::floatFirst, GrenadeBlockDefaults::floatCount, "GrenadeBlock");
    claim(ints, GrenadeBlockDefaults::intFirst, GrenadeBlockDefaults::intCount, "GrenadeBlock");
    claim(ints, DataInt::FactionFilter, 1, "FactionFilter");
    claim(ints, DataInt::DamageDealt, 4, "DamageDealt");
    // Distinct slots that number exactly last minus first plus one leave no gap: 176 - 20 + 1 =
    // 157 floats, and 270 - 67 + 1 = 204 ints. The size, smallest and largest checks only prove
    // this together.
    EXPECT_EQ(floats.size(), 157u);
    EXPECT_EQ(*floats.begin(), 20);
    EXPECT_EQ(*floats.rbegin(), 176);
    EXPECT_EQ(ints.size(), 204u);
    EXPECT_EQ(*ints.begin(), 67);
    EXPECT_EQ(*ints.rbegin(), 270);
}

TEST(RegistryDefaults, CreationWritesExactly429ValuesAndLeavesSceneSlotsAlone) {
    engine::Scene scene;
    DataSystem& d = SentinelRegistry(scene);
    int written = 0;
    for (size_t s = 0; s < d.TheFloats.size(); ++s) {
        const bool changed = d.TheFloats[s] != kFloatSentinel;
        written += changed;
        EXPECT_EQ(changed, s >= 4 && s <= 176) << "TheFloats[" << s << "]";
    }
    for (size_t s = 0; s < d.TheInts.size(); ++s) {
        const bool changed = d.TheInts[s] != kIntSentinel;
        written += changed;
        // The hole from 107 to 110 is the four DamageDealt slots, which belong to the layout but
        // get no value at creation.
        const bool tuning = (s >= 24 && s <= 106) || (s >= 111 && s <= 270);
        EXPECT_EQ(changed, tuning) << "TheInts[" << s << "]";
    }
    for (size_t s = 0; s < 13; ++s) {
        EXPECT_EQ(d.TheBoolean[s], kSwitchDefaults[s]) << "TheBoolean[" << s << "]";
        // Switches are counted without a condition; one that was not written is reported by the
        // comparison above, not by the total.
        ++written;
    }
    // The sum is 173 floats (4 to 176), 83 ints (24 to 106), 160 ints (111 to 270) and 13
    // switches.
    EXPECT_EQ(written, 429);
    for (auto [slot, value] : kFloatDefaults) EXPECT_FLOAT_EQ(d.TheFloats[slot], value) << "TheFloats[" << slot << "]";
    for (auto [slot, value] : kIntDefaults) EXPECT_EQ(d.TheInts[slot], value) << "TheInts[" << slot << "]";
}

TEST(RegistryDefaults, DefaultsMakeGURAndPSALeaveEachOtherAlone) {
    UnitTestWorld world;
    const auto& b = world.data->TheBoolean;
    EXPECT_FALSE(b[DataBool::GURHostileToPSA]);
    EXPECT_FALSE(b[DataBool::PSAHostileToGUR]);
    EXPECT_TRUE(b[DataBool::GURHostileToAPR] && b[DataBool::PSAHostileToAPR]);
    EXPECT_TRUE(b[DataBool::APRHostileToGUR] && b[DataBool::APRHostileToPSA]);
}

// The dump names each switch after its slot: with one switch on at a time,
// only that name reads true.
TEST(RegistryDump, NamesEverySwitchAfterItsSlot) {
    const char* const names[13] = {"GURHostileToAPR",   "GURHostileToPSA",   "APRHostileToGUR",
                                   "APRHostileToPSA",   "PSAHostileToGUR",   "PSAHostileToAPR",
                                   "AllowGuns",         "ZombieArmorLevel1", "ZombieArmorLevel2",
                                   "ZombieArmorLevel3", "NewBotPatrol",      "NewBotMove",
                                   "NewBotAttack"};
    UnitTestWorld world;
    // The defaults would not do here, as many switches share a value and two swapped names could
    // still read right. With a single switch on, a swap puts the true under the wrong name.
    for (int on = 0; on < 13; ++on) {
        for (int s = 0; s < 13; ++s) world.data->TheBoolean[s] = s == on;
        nlohmann::json dump;
        world.data->Dump(dump);
        // A name the dump lacks yields a JSON null, which equals neither true nor false, so a
        // missing entry fails as well.
        for (int s = 0; s < 13; ++s)
            EXPECT_EQ(dump["Switches"][names[s]], s == on) << names[s] << ", slot " << on << " on";
    }
}

namespace {

struct Squad {
    BotBase* gur;
    BotBase* apr;
    BotBase* psa;
    BotBase* zombie;
    BotBase* deadGur;
    BotBase* all[5];
};

// Every unit with a target, one GUR unit dead but still tagged "Bot".
Squad MakeSquad(UnitTestWorld& world) {
    Squad s{};
    s.gur = &world.Spawn(BotFaction::GUR, BotType::M4);
    s.apr = &world.Spawn(BotFaction::APR, BotType::AKM, {10, 0, 0});
    s.psa = &world.Spawn(BotFaction::PSA, BotType::MK16, {20, 0, 0});
    s.zombie = &world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {30, 0, 0});
    s.deadGur = &world.Spawn(BotFaction::GUR, BotType::MELEE, {40, 0, 0});
    // Runs before the targets and the dead flag are set, so nothing the units do in their first
    // frame can undo them.
    world.Frames(1);
    BotBase* all[5] = {s.gur, s.apr, s.psa, s.zombie, s.deadGur};
    for (int i = 0; i < 5; ++i) {
        s.all[i] = all[i];
        // The modulo by 4 keeps the dead unit from being a target: the four live units aim at one
        // another in a ring, and the dead one, at i = 4, aims at the APR unit.
        all[i]->Objects[BotObject::TargetObject] = &all[(i + 1) % 4]->Object();
        all[i]->Boolean[BotBool::HasTarget] = true;
    }
    s.deadGur->Boolean[BotBool::IsDead] = true;
    return s;
}

}  // namespace

TEST(HostilitySwitches, EachFlipsItsSlotAndResetsTheTargetsOfLiveUnitsOfItsFaction) {
    struct Case {
        void (DataSystem::*toggle)();
        int slot;
        BotFaction reset;
    };
    const Case cases[] = {
        {&DataSystem::SetGURHostileToAPR, DataBool::GURHostileToAPR, BotFaction::GUR},
        {&DataSystem::SetGURHostileToPSA, DataBool::GURHostileToPSA, BotFaction::GUR},
        {&DataSystem::SetAPRHostileToGUR, DataBool::APRHostileToGUR, BotFaction::APR},
        {&DataSystem::SetAPRHostileToPSA, DataBool::APRHostileToPSA, BotFaction::APR},
        {&DataSystem::SetPSAHostileToGUR, DataBool::PSAHostileToGUR, BotFaction::PSA},
        {&DataSystem::SetPSAHostileToAPR, DataBool::PSAHostileToAPR, BotFaction::PSA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("slot {}", c.slot));
        UnitTestWorld world;
        Squad s = MakeSquad(world);
        // In the two APR cases this unit still loses its target, but its path reset count must
        // stay at 0.
        s.apr->Boolean[BotBool::ForceMoving] = true;  // keeps its path
        // Read instead of assumed, because the six switches do not all start alike.
        const bool before = world.data->TheBoolean[c.slot];
        for (int press = 1; press <= 2; ++press) {
            (world.data->*c.toggle)();
            EXPECT_EQ(world.data->TheBoolean[c.slot], press == 1 ? !before : before);
            for (BotBase* bot : s.all) {
                const bool reset = bot->Faction == c.reset && bot != s.deadGur;
                EXPECT_EQ(bot->Boolean[BotBool::HasTarget], !reset) << FactionName(bot->Faction);
                EXPECT_EQ(static_cast<bool>(bot->Objects[BotObject::TargetObject]), !reset);
                const int resets = UnitTestWorld::Mover(*bot).pathResets;
                // The count adds up over both presses, so an affected unit shows 1 and then 2.
                // Switching hostility off resets targets just as switching it on does.
                EXPECT_EQ(resets, reset && !bot->Boolean[BotBool::ForceMoving] ? press : 0);
            }
            // Without this the units reset by the first press would already have no target, and
            // the second press would prove nothing.
            for (BotBase* bot : s.all) {  // arm again for the second press
                bot->Objects[BotObject::TargetObject] = &s.zombie->Object();
                bot->Boolean[BotBool::HasTarget] = true;
            }
        }
    }
}

TEST(HostilitySwitches, APressWithNoLiveUnitOfTheFactionOnlyFlipsTheSwitch) {
    UnitTestWorld world;
    BotBase& apr = world.Spawn(BotFaction::APR, BotType::AKM);
    world.Frames(1);
    apr.Boolean[BotBool::HasTarget] = true;
    world.data->SetGURHostileToAPR();
    EXPECT_FALSE(world.data->TheBoolean[DataBool::GURHostileToAPR]);
    EXPECT_TRUE(apr.Boolean[BotBool::HasTarget]);
}

TEST(GunPermission, CopiesTheSwitchIntoEveryLiveUnitThatHasAGun) {
    UnitTestWorld world;
    Squad s = MakeSquad(world);
    // The dead unit is a MELEE kind, so it is given a gun by hand. Otherwise being gunless could
    // explain why it is skipped, and the check on dead units would show nothing.
    s.deadGur->Boolean[BotBool::HasGun] = true;
    s.deadGur->Boolean[BotBool::GunMode] = true;
    // Going off, on and off again makes the last two passes real changes, whatever mode the units
    // began in. The passes with false would expose a write to the dead unit, the one with true a
    // write to the zombie.
    for (bool allow : {false, true, false}) {
        world.data->TheBoolean[DataBool::AllowGuns] = allow;
        world.data->AllowUseGun();
        for (BotBase* bot : {s.gur, s.apr, s.psa}) EXPECT_EQ(bot->Boolean[BotBool::GunMode], allow);
        EXPECT_FALSE(s.zombie->Boolean[BotBool::GunMode]);  // gunless
        EXPECT_TRUE(s.deadGur->Boolean[BotBool::GunMode]);  // dead
    }
}
