// The knife switches of the submachine guns and the grenade launcher: where each
// kind slings its gun and how it takes it back, the picture mirrored where the
// gun turns by 90 degrees, the drawing order, the unit stopping, the sounds, and
// each kind's switch delays.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "combat/weapon_def.h"
#include "support/pose_checks.h"

using namespace combat_tests;
using namespace pose_checks;
using combat::BotFight;

namespace {

// Where a switch must leave the weapon picture and the hands. Only x and z are given, and the
// angle is in degrees.
struct Stance {
    float x, z, angle;  // the weapon picture
    Place handA, handB;
};

// One row drives both tests. The switches are member pointers because twin kinds share them: both
// MP7s use one pair, and so do both launchers.
struct Case {
    BotType kind;
    void (BotFight::*melee)();
    void (BotFight::*range)();
    // slung is expected after the melee switch and ready after the range switch. Where the slung
    // HandB is known, it equals the ready one, as the hand is hidden without being moved.
    Stance slung, ready;
    bool slungHandBKnown;  // false for the MP7A2: its slung HandB, not drawn, is not pinned here
    // True in the rows slung at 90 degrees and false in those slung at 270.
    bool mirrored;
    // Bounds of the ThinkDelay drawn by the switch to the knife and by the switch back. They
    // differ only for the launchers, 0.3 to 0.5 against 0.5 to 1.0.
    combat::Range meleeDelay, rangeDelay;
    const char* drawSound;  // what ChangeRange plays
};

constexpr Place kSlungHandA{-0.5f, -0.4f};
constexpr const char* kEquip = "M590EquipAudio";

// clang-format off
const Case kCases[] = {
    {BotType::MP5, &BotFight::MP5ChangeMelee, &BotFight::MP5ChangeRange,
     {-0.32f, 0, 270, kSlungHandA, {0.44f, -0.18f}}, {0.04f, -0.18f, 0, {-0.14f, -0.3f}, {0.44f, -0.18f}},
     true, false, {0.2f, 0.5f}, {0.2f, 0.5f}, kEquip},
    {BotType::MP7A1, &BotFight::MP7ChangeMelee, &BotFight::MP7ChangeRange,
     {-0.3f, 0.08f, 270, kSlungHandA, {0.52f, -0.28f}}, {0.08f, -0.16f, 0, {0.1f, -0.27f}, {0.52f, -0.28f}},
     true, false, {0.2f, 0.5f}, {0.2f, 0.5f}, kEquip},
    {BotType::MP7A2, &BotFight::MP7ChangeMelee, &BotFight::MP7ChangeRange,
     {-0.3f, 0.08f, 270, kSlungHandA, {}}, {0.08f, -0.16f, 0, {0.1f, -0.27f}, {0.5f, -0.28f}},
     false, false, {0.2f, 0.5f}, {0.2f, 0.5f}, kEquip},
    {BotType::P90, &BotFight::P90ChangeMelee, &BotFight::P90ChangeRange,
     {-0.36f, 0.1f, 90, kSlungHandA, {0.38f, -0.3f}}, {0.22f, -0.19f, 0, {0.05f, -0.27f}, {0.38f, -0.3f}},
     true, true, {0.3f, 0.5f}, {0.3f, 0.5f}, kEquip},
    {BotType::PP1901, &BotFight::PP1901ChangeMelee, &BotFight::PP1901ChangeRange,
     {-0.3f, 0.22f, 90, kSlungHandA, {0.44f, -0.19f}}, {0.14f, -0.2f, 0, {-0.19f, -0.29f}, {0.44f, -0.19f}},
     true, true, {0.2f, 0.5f}, {0.2f, 0.5f}, kEquip},
    {BotType::SR2M, &BotFight::SR2MChangeMelee, &BotFight::SR2MChangeRange,
     {-0.28f, 0.06f, 270, kSlungHandA, {0.52f, -0.24f}}, {0.08f, -0.2f, 0, {0.1f, -0.24f}, {0.52f, -0.24f}},
     true, false, {0.3f, 0.5f}, {0.3f, 0.5f}, kEquip},
    {BotType::GL40, &BotFight::GL40ChangeMelee, &BotFight::GL40ChangeRange,
     {-0.32f, 0, 270, kSlungHandA, {0.53f, -0.28f}}, {0.09f, -0.21f, 0, {-0.04f, -0.3f}, {0.53f, -0.28f}},
     true, false, {0.3f, 0.5f}, {0.5f, 1.0f}, "GL40ReloadAudio.close"},
    {BotType::GL40PSA, &BotFight::GL40ChangeMelee, &BotFight::GL40ChangeRange,
     {-0.32f, 0, 270, kSlungHandA, {0.53f, -0.28f}}, {0.09f, -0.21f, 0, {-0.04f, -0.3f}, {0.53f, -0.28f}},
     true, false, {0.3f, 0.5f}, {0.5f, 1.0f}, "GL40ReloadAudio.close"},
};
// clang-format on

constexpr glm::vec3 kAt{3, 0, -2};

// Objects named from `prefix` placed since the call began, with where they stand.
struct Placed {
    CombatWorld& world;
    // These pointers are only compared, never followed. They tell old objects from new as long as
    // the old ones still exist, so the tests step no frame between taking the list and calling Of.
    std::vector<const engine::GameObject*> before;
    explicit Placed(CombatWorld& w) : world(w) {
        world.scene.ForEachObject([&](engine::GameObject& o) { before.push_back(&o); });
    }
    // The result holds one position for each new object, so comparing it with a one-element vector
    // checks the number of sounds and their place together.
    std::vector<glm::vec3> Of(const std::string& prefix) const {
        std::vector<glm::vec3> at;
        world.scene.ForEachObject([&](engine::GameObject& o) {
            const bool fresh = std::find(before.begin(), before.end(), &o) == before.end();
            // rfind from position 0 can match only at the start of the name, so this is a prefix
            // test and a name with a longer ending still counts.
            if (fresh && o.Name().rfind(prefix, 0) == 0) at.push_back(o.GetTransform().Position());
        });
        return at;
    }
};

// handB is false where the row holds no known place for that hand; its empty entry is then never
// compared.
void ExpectStance(BotBase& bot, const Stance& s, bool handB, const std::string& what) {
    engine::GameObject& weapon = Part(bot, BotObject::WeaponSprite);
    ExpectAt(weapon, {s.x, s.z}, what + ": weapon");
    EXPECT_TRUE(Turned(weapon, s.angle)) << what << ": weapon turned to " << s.angle;
    ExpectAt(Part(bot, BotObject::HandA), s.handA, what + ": HandA");
    if (handB) ExpectAt(Part(bot, BotObject::HandB), s.handB, what + ": HandB");
}

}  // namespace

TEST(SmgKnifeStance, EachKindSlingsItsGunItsOwnWayAndTakesItBack) {
    for (const Case& c : kCases) {
        const std::string kind(units::KindName(c.kind));
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::GUR, c.kind, kAt);
        BotFight& fight = CombatWorld::Fight(bot);
        auto* picture = Part(bot, BotObject::WeaponSprite).GetComponent<engine::SpriteRenderer>();
        // The drawing order and the count of path resets are read before the first switch, so the
        // checks below test changes rather than fixed numbers, whatever Ready left in them.
        const int order = picture->sortingOrder;
        const int resets = UnitTestWorld::Mover(bot).pathResets;

        {
            const std::string what = kind + " knife drawn";
            // Taken before the switch, so that only what the switch itself places counts as new.
            // The second block takes its own list, which already contains the knife's sound.
            const Placed placed(world);
            (fight.*c.melee)();
            EXPECT_TRUE(bot.Boolean[BotBool::KnifeInHand]) << what;
            EXPECT_EQ(UnitTestWorld::Mover(bot).pathResets, resets + 1) << what << ": the unit stops";
            EXPECT_EQ(picture->sortingOrder, order - 2) << what;
            EXPECT_EQ(picture->flipX, c.mirrored) << what;
            ExpectStance(bot, c.slung, c.slungHandBKnown, what);
            EXPECT_FALSE(Drawn(Part(bot, BotObject::HandB))) << what;
            // The P90's magazine change hides this same hand by setting its scale to 0. The knife
            // switch must hide it the other way, so the scale has to read 0.3 even while the hand
            // is not drawn.
            EXPECT_FLOAT_EQ(Part(bot, BotObject::HandB).GetTransform().LocalScale().x, 0.3f)
                << what << ": the picture is switched off, the scale left alone";
            EXPECT_TRUE(Drawn(Part(bot, BotObject::KnifeSprite))) << what;
            EXPECT_EQ(placed.Of("KnifeReadyAudio"), std::vector<glm::vec3>{kAt}) << what;
        }
        {
            const std::string what = kind + " gun back";
            const Placed placed(world);
            (fight.*c.range)();
            EXPECT_FALSE(bot.Boolean[BotBool::KnifeInHand]) << what;
            // The baseline was read before both switches, so the second stop brings the count to
            // two above it.
            EXPECT_EQ(UnitTestWorld::Mover(bot).pathResets, resets + 2) << what << ": the unit stops";
            EXPECT_EQ(picture->sortingOrder, order) << what;
            // Expected of all kinds, so the P90 and the PP1901 must undo the mirroring they got
            // when slung.
            EXPECT_FALSE(picture->flipX) << what;
            ExpectStance(bot, c.ready, true, what);
            EXPECT_TRUE(Drawn(Part(bot, BotObject::HandB))) << what;
            EXPECT_FALSE(Drawn(Part(bot, BotObject::KnifeSprite))) << what;
            EXPECT_EQ(placed.Of(c.drawSound), std::vector<glm::vec3>{kAt}) << what;
            // The string_view makes this compare the text, not the addresses. Only the two
            // launcher rows get inside.
            if (std::string_view(c.drawSound) != kEquip) {
                EXPECT_TRUE(placed.Of(kEquip).empty()) << what << ": not the shotgun's sound";
            }
        }
    }
}

// Each switch sets ThinkDelay to a fresh draw of its kind's range: over many
// switches the draws stay within it and reach near both ends.
TEST(SmgKnifeStance, EachSwitchSetsTheDelayOfItsKindsRange) {
    // Enough draws to make the checks of both ends dependable: if the draws are uniform, all 40
    // miss a given quarter of the range with a chance of 0.75^40, about 1 in 100,000.
    constexpr int kSwitches = 40;
    for (const Case& c : kCases) {
        const std::string kind(units::KindName(c.kind));
        CombatWorld world;
        BotBase& bot = world.Ready(BotFaction::GUR, c.kind);
        BotFight& fight = CombatWorld::Fight(bot);
        // All 40 switches to the knife come first, then all 40 back, on the same unit. A switch to
        // what the unit already holds must therefore draw a new delay too.
        for (bool knife : {true, false}) {
            const combat::Range want = knife ? c.meleeDelay : c.rangeDelay;
            // A quarter of the range. For 0.2 to 0.5 that is 0.075, so the lowest draw must fall
            // below 0.275 and the highest must pass 0.425.
            const float near = (want.hi - want.lo) / 4;
            // Both start outside all the ranges in the table, so the first draw replaces them
            // both.
            float lo = 100, hi = -100;
            for (int i = 0; i < kSwitches; ++i) {
                // 7 lies above all the ranges, so a switch that left the delay alone or added to
                // it would break the upper bound below.
                bot.Floats[BotFloat::ThinkDelay] = 7;  // set, not added to
                (fight.*(knife ? c.melee : c.range))();
                lo = std::min(lo, bot.Floats[BotFloat::ThinkDelay]);
                hi = std::max(hi, bot.Floats[BotFloat::ThinkDelay]);
            }
            const std::string what = kind + (knife ? " ChangeMelee" : " ChangeRange");
            // The small slack at both bounds absorbs float rounding.
            EXPECT_GE(lo, want.lo - 1e-5f) << what;
            EXPECT_LE(hi, want.hi + 1e-5f) << what;
            EXPECT_LT(lo, want.lo + near) << what << ": the range's low end is drawn";
            EXPECT_GT(hi, want.hi - near) << what << ": the range's high end is drawn";
        }
    }
}
