// The weapon model as the handlers use it: each kind's pictures by role, the
// under-barrel launchers' own sounds and case, settle delays per operation,
// magazine changes that play every service of the weapon, HandChoice reaching
// the steps, and named methods that do nothing for a kind they do not serve.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat_test_world.h"
#include "engine/render/sprite_renderer.h"
#include "scene/firearm_kinds.h"

using namespace combat_tests;
using namespace combat;
using scene::DryRunChain;

namespace {

// Matches the service name and the variant together, anywhere in the list, so neither order nor
// repeats count. An empty list gives false, so an EXPECT_FALSE on it means something just where
// other sounds of the same run were found.
bool Has(const std::vector<DrySound>& sounds, const char* service, int variant) {
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const DrySound& s) { return s.service == service && s.variant == variant; });
}

// Runs the chain of one operation from a fixed state in which the rounds alone can vary; the tests
// then read back the pictures, sounds, casings and settles it recorded. The result of FindWeapon
// is dereferenced unchecked, so the kind must be one it knows.
DryRun Dry(BotType kind, Slot slot, StepArgs args, int rounds = 5) {
    return DryRunChain(*FindWeapon(kind), slot, args, {rounds, true, 0});
}

}  // namespace

TEST(WeaponModel, PicturesShowTheirRole) {
    struct Case {
        BotType kind;
        SpriteRole role;
        int index;  // in TheSprites
    };
    // An index of -1 means the kind has no picture for that role. The launcher twins differ here:
    // MK16GL and M4GL have an open picture, AKMGL has none.
    const Case cases[] = {
        {BotType::M24, SpriteRole::HandleUp, 109},     {BotType::M24, SpriteRole::BoltBack, 110},
        {BotType::SV98, SpriteRole::HandleUp, 119},    {BotType::SV98, SpriteRole::BoltBack, 120},
        {BotType::P90, SpriteRole::BoltBack, 26},      {BotType::P90, SpriteRole::HandleBack, -1},
        {BotType::MK16GL, SpriteRole::LauncherOpen, 89}, {BotType::MK16GL, SpriteRole::HandleBack, -1},
        {BotType::M4GL, SpriteRole::LauncherOpen, 52}, {BotType::M17, SpriteRole::HandleBack, 106},
        {BotType::AKMGL, SpriteRole::LauncherOpen, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindWeapon(c.kind)->pictures.Of(c.role), c.index)
            << units::KindName(c.kind) << " role " << static_cast<int>(c.role);

    // Comparing the whole list pins the order and the number of swaps: 109 handle up, 110 bolt
    // back, 109 again on the way back, then 107 last.
    EXPECT_EQ(Dry(BotType::M24, Slot::Recharge, {.type = 0, .delay = 0.5f}).pictures,
              (std::vector<int>{109, 110, 109, 107}))
        << "the bolt cycle lifts the handle before it draws the bolt back";
    const std::vector<int> p90 = Dry(BotType::P90, Slot::Ready, {}).pictures;
    EXPECT_NE(std::find(p90.begin(), p90.end(), 26), p90.end()) << "the P90 shows its bolt back when charged";
    EXPECT_TRUE(Dry(BotType::P90, Slot::AutoRecharge, {.time = 0.066f}).pictures.empty())
        << "but swaps no picture as it cycles";
    EXPECT_EQ(Dry(BotType::MK16GL, Slot::LauncherReload, {}).pictures, (std::vector<int>{89, 85}));
}

TEST(WeaponModel, UnderBarrelLaunchersPlayTheirOwnSoundsAndThrowTheGrenadeCase) {
    // One reload draws on two services, so the sounds are looked up by name and variant, while the
    // casings are compared as a whole: a second case or a rifle case would fail.
    const DryRun m203 = Dry(BotType::M4GL, Slot::LauncherReload, {});
    EXPECT_TRUE(Has(m203.sounds, "PlayM203Reload", 0));
    EXPECT_TRUE(Has(m203.sounds, "PlayGL40Reload", 2));
    EXPECT_TRUE(Has(m203.sounds, "PlayM203Reload", 1));
    EXPECT_FALSE(Has(m203.sounds, "PlayM4Bolt", 0)) << "not the rifle's bolt";
    EXPECT_EQ(m203.casings, std::vector<std::string>{"Spawn40x46Shell"});
    const DryRun eglm = Dry(BotType::MK16GL, Slot::LauncherReload, {});
    EXPECT_TRUE(Has(eglm.sounds, "PlayGL40Reload", 0) && Has(eglm.sounds, "PlayGL40Reload", 1));
    EXPECT_EQ(eglm.casings, std::vector<std::string>{"Spawn40x46Shell"});

    struct Ready {
        BotType kind;
        const char* first;
        int variant;
    };
    // The first sound alone is pinned. The M4GL and the MK16GL start with a sound that their
    // launcher reloads above also play, while the AKMGL starts with a rifle bolt, as the plain M4
    // does.
    for (const Ready& r : {Ready{BotType::M4GL, "PlayM203Reload", 1}, Ready{BotType::MK16GL, "PlayGL40Reload", 1},
                           Ready{BotType::M4, "PlayM4Bolt", 0}, Ready{BotType::AKMGL, "PlayAKMBolt", 0}}) {
        const DryRun ready = Dry(r.kind, Slot::Ready, {});
        ASSERT_FALSE(ready.sounds.empty());
        EXPECT_EQ(ready.sounds[0].service, r.first) << units::KindName(r.kind);
        EXPECT_EQ(ready.sounds[0].variant, r.variant) << units::KindName(r.kind);
    }
}

TEST(WeaponModel, EachOperationSettlesWithItsOwnRange) {
    struct Case {
        BotType kind;
        Slot slot;
        StepArgs args;
        int rounds;
        Range settle;
    };
    // Rows of one family show what picks the range: the MK16 settles 0.4 to 0.7 after a reload but
    // 0.3 to 0.6 after a Ready, and the two M590 kinds differ on the same operation. Equal ends,
    // as for the M24, leave a fixed delay of 0.9.
    const Case cases[] = {
        {BotType::MK16, Slot::Reload, {.type = 1, .delay = 0.5f}, 9, {0.4f, 0.7f}},
        {BotType::MK16, Slot::Ready, {}, 9, {0.3f, 0.6f}},
        {BotType::MP5, Slot::Reload, {.type = 1, .delay = 0.5f}, 9, {0.3f, 0.5f}},
        {BotType::MP5, Slot::Reload, {.type = 0, .delay = 0.5f}, 0, {0.3f, 0.9f}},  // ends in the Recharge
        {BotType::M590, Slot::StartLoad, {}, 8, {0.5f, 1.0f}},
        {BotType::M590PSA, Slot::StartLoad, {}, 8, {0.4f, 0.8f}},
        {BotType::M24, Slot::Recharge, {.type = 0, .delay = 0.5f}, 3, {0.9f, 0.9f}},
        {BotType::AKMGL, Slot::LauncherReload, {}, 9, {0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        const DryRun run = Dry(c.kind, c.slot, c.args, c.rounds);
        // A chain has to settle exactly once. The empty MP5 shows why: its reload with Type 0 runs
        // on into the Recharge, and a settle after both parts would give two entries. The assert
        // also guards the index below.
        ASSERT_EQ(run.settles.size(), 1u) << units::KindName(c.kind);
        EXPECT_FLOAT_EQ(run.settles[0].lo, c.settle.lo) << units::KindName(c.kind);
        EXPECT_FLOAT_EQ(run.settles[0].hi, c.settle.hi) << units::KindName(c.kind);
    }
}

TEST(WeaponModel, MagazineChangesPlayEveryServiceOfTheWeapon) {
    struct Case {
        BotType kind;
        const char* hand;
        const char* outAndIn;
    };
    // Weapons share services: the P90 and the SR2M have the same hand sound, and the VSS uses both
    // services of the ASVAL, so a change to one service is heard on several kinds.
    for (const Case& c : {Case{BotType::P90, "PlayMPXMagazine", "PlayP90Magazine"},
                          Case{BotType::SR2M, "PlayMPXMagazine", "PlaySR2MMagazine"},
                          Case{BotType::ASVAL, "PlayAKMMagazine", "PlayASVALMagazine"},
                          Case{BotType::VSS, "PlayAKMMagazine", "PlayASVALMagazine"}}) {
        const DryRun run = Dry(c.kind, Slot::Reload, {.type = 1, .delay = 0.5f});
        EXPECT_TRUE(Has(run.sounds, c.hand, 0)) << units::KindName(c.kind);
        EXPECT_TRUE(Has(run.sounds, c.outAndIn, 0) && Has(run.sounds, c.outAndIn, 1)) << units::KindName(c.kind);
    }
}

namespace {

// The defaulted comparison is exact, and C++20 derives != from it, so EXPECT_NE passes as soon as
// one coordinate of either hand differs.
struct HandPlaces {
    glm::vec3 a, b;
    bool operator==(const HandPlaces&) const = default;
};

// Where the hands stand once the first row after the bare wait has run.
HandPlaces ChargingHands(BotType kind, const std::function<void(BotFight&)>& start, int frames) {
    CombatWorld world;
    BotBase& bot = world.Ready(BotFaction::GUR, kind);
    bot.Boolean[BotBool::WeaponBusy] = true;
    // The callback either passes a built sequence to StartSequence or calls a dispatcher that
    // starts its own. The frames that follow decide which pose is read: during the opening wait
    // both choices would still look alike.
    start(CombatWorld::Fight(bot));
    world.Frames(frames);
    return {bot.Objects[BotObject::HandA]->GetTransform().LocalPosition(),
            bot.Objects[BotObject::HandB]->GetTransform().LocalPosition()};
}

}  // namespace

TEST(WeaponModel, HandChoiceReachesTheSteps) {
    // The AK family takes the handle in its third row, 0.2 s in.
    auto ready = [](BotType kind, auto method, int hand) {
        // Calling the method gives back a sequence, and StartSequence sets it going. 15 frames
        // carry the run past the 0.2 s at which the hand takes the handle.
        return ChargingHands(kind, [=](BotFight& f) { f.StartSequence((f.*method)(hand)); }, 15);
    };
    EXPECT_NE(ready(BotType::AKM, &BotFight::AKMReady, 0), ready(BotType::AKM, &BotFight::AKMReady, 1));
    EXPECT_NE(ready(BotType::AK12, &BotFight::AK12Ready, 0), ready(BotType::AK12, &BotFight::AK12Ready, 1));
    EXPECT_NE(ready(BotType::AK105, &BotFight::AK105Ready, 0), ready(BotType::AK105, &BotFight::AK105Ready, 1));
    // The dispatchers return nothing and start the sequence themselves. 7 frames are enough for
    // the Ready methods used here; the Recharge below needs 15.
    auto typed = [](BotType kind, void (BotFight::*dispatch)(int), int type, int frames = 7) {
        return ChargingHands(kind, [=](BotFight& f) { (f.*dispatch)(type); }, frames);
    };
    EXPECT_NE(typed(BotType::M12K, &BotFight::M12KReady, 0), typed(BotType::M12K, &BotFight::M12KReady, 1));
    EXPECT_NE(typed(BotType::PP1901, &BotFight::PP1901Ready, 0), typed(BotType::PP1901, &BotFight::PP1901Ready, 1));
    // The charging holds its first wait 0.2 s before the charging pose.
    EXPECT_NE(typed(BotType::PP1901, &BotFight::PP1901Recharge, 0, 15),
              typed(BotType::PP1901, &BotFight::PP1901Recharge, 1, 15));
}

TEST(WeaponModel, NamedMethodsDoNothingForAKindTheyDoNotServe) {
    struct Case {
        const char* what;
        BotType kind;
        std::function<engine::Sequence(BotFight&)> start;
        bool serves;
    };
    // A refusal is an invalid Sequence, not an error. The launcher twin accepts M4Reload, but the
    // plain M4 does not accept M203Reload, so sharing goes one way.
    const Case cases[] = {
        {"M4Reload on an MP5", BotType::MP5, [](BotFight& f) { return f.M4Reload(1, 0.5f); }, false},
        {"M4Reload on its launcher twin", BotType::M4GL, [](BotFight& f) { return f.M4Reload(1, 0.5f); }, true},
        {"M203Reload on the plain M4", BotType::M4, [](BotFight& f) { return f.M203Reload(); }, false},
        {"MP7A2Ready on an MP7A1", BotType::MP7A1, [](BotFight& f) { return f.MP7A2Ready(); }, false},
        {"M590PSAPump on an M590", BotType::M590, [](BotFight& f) { return f.M590PSAPump(); }, false},
        {"GL40Reload on an MP5", BotType::MP5, [](BotFight& f) { return f.GL40Reload(0); }, false},
        {"GL40Reload on a GL40PSA", BotType::GL40PSA, [](BotFight& f) { return f.GL40Reload(1); }, true},
        {"SVDReady on a knife fighter", BotType::MELEE, [](BotFight& f) { return f.SVDReady(); }, false},
    };
    for (const Case& c : cases) {
        CombatWorld world;
        BotBase& bot = world.Spawn(BotFaction::GUR, c.kind);
        EXPECT_EQ(c.start(CombatWorld::Fight(bot)).Valid(), c.serves) << c.what;
    }

    CombatWorld world;
    BotBase& bot = world.Ready(BotFaction::GUR, BotType::PP1901);
    BotBase& zombie = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {10, 0, 0});
    // With a target aimed at, the unit is able to fire, as the final call to PP1901FireControl
    // shows. Without that proof the unchanged round count before it would mean nothing.
    world.Aim(bot, zombie);
    BotFight& fight = CombatWorld::Fight(bot);
    const size_t running = world.scene.Sequences().Count();
    fight.M12KReady(0);
    EXPECT_EQ(world.scene.Sequences().Count(), running) << "a dispatcher starts nothing for another kind";
    const int rounds = bot.Ints[BotInt::RoundsLoaded];
    fight.MP5FireControl();
    fight.M4GLFireControl();
    EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], rounds);
    EXPECT_TRUE(world.bullets.empty()) << "another handler's decision does not fire this unit's gun";
    fight.PP1901FireControl();
    world.Frames(1);
    EXPECT_EQ(bot.Ints[BotInt::RoundsLoaded], rounds - 1) << "its own does";
}

// The runner shows the picture of the role's slot on the unit's weapon.
TEST(WeaponModel, ALauncherReloadOpensAndClosesTheTwinsOwnPicture) {
    CombatWorld world;
    // Sprites are told apart by address, so each slot needs an object of its own for the search
    // below to turn the shown picture back into its index. This comes before Ready, so the unit
    // takes its pictures from the new objects.
    for (auto& sprite : world.data->TheSprites) sprite = std::make_shared<engine::Sprite>();
    BotBase& bot = world.Ready(BotFaction::GUR, BotType::MK16GL);
    auto* picture = bot.Objects[BotObject::WeaponSprite]->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    BotFight& fight = CombatWorld::Fight(bot);
    fight.StartSequence(fight.MK16EGLMReload());
    std::vector<int> shown;
    for (int frame = 0; frame < 200; ++frame) {
        world.Frames(1);
        const auto& sprites = world.data->TheSprites;
        const int index = static_cast<int>(std::find(sprites.begin(), sprites.end(), picture->sprite) - sprites.begin());
        // Recording just the changes turns 200 frames into a short list. A picture from outside
        // TheSprites would appear in it as an extra entry, with the size of the list as its index.
        if (shown.empty() || shown.back() != index) shown.push_back(index);
    }
    EXPECT_EQ(shown, (std::vector<int>{85, 89, 85})) << "normal after the Ready, open, normal again";
    EXPECT_FALSE(bot.Boolean[BotBool::WeaponBusy]);
}

// No caller passes another Type: a debug build stops on one, a release build
// starts nothing (the weapon would stay locked for good either way).
TEST(WeaponModel, ADispatcherRefusesATypeOtherThanZeroOrOne) {
    CombatWorld world;
    BotBase& bot = world.Ready(BotFaction::GUR, BotType::PP1901);
    BotFight& fight = CombatWorld::Fight(bot);
    const size_t running = world.scene.Sequences().Count();
    // In a debug build the call runs in a child process that dies, so this process starts nothing.
    // In a release build the macro runs the call right here, and the count below then shows that
    // it was refused. 2 and -1 lie just beyond the two ends of the range.
    EXPECT_DEBUG_DEATH(fight.PP1901Ready(2), "Type 0 or 1");
    EXPECT_DEBUG_DEATH(fight.PP1901Recharge(-1), "Type 0 or 1");
    EXPECT_EQ(world.scene.Sequences().Count(), running);
}
