// The M16 family (M16, M16PSA, M4 with the M4GL, MK18, MK16 with the MK16GL): the
// tests that tell the seven kinds apart. Walked dry: the pictures, first sounds and
// settle ranges of each chain, and the empty jam clearing that releases no handle.
// On live units: where HandB starts the charging by kind and HandChoice, the
// twins' hand points, the MK16's mirrored knife stance, the MK18's silent shots
// and the burst lengths each rifle draws; followed frame by frame, the point of
// each pair a kind takes and how long each hand is hidden in each list.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "combat/combat_test_world.h"
#include "engine/render/sprite_renderer.h"
#include "scene/firearm_kinds.h"
#include "support/pose_path.h"

using namespace combat_tests;
using combat::BotFight;
using scene::DryRunChain;
using combat::FindWeapon;
using combat::Slot;

namespace {

struct Chain {
    BotType kind;
    Slot slot;
    combat::StepArgs args;
    int rounds;
    std::vector<int> pictures;
    combat::DrySound firstSound;
    combat::Range settle;
};

}  // namespace

TEST(M16Family, EachKindShowsItsOwnPicturesAndOnlyTheTwinsAnnounceTheirLauncher) {
    const combat::StepArgs empty{.type = 0, .delay = 0.5f}, tactical{.type = 1, .delay = 0.5f};
    // clang-format off
    const Chain chains[] = {
        {BotType::M16,    Slot::Ready,  {},       15, {41, 37},     {"PlayM16Bolt", 0},    {0.4f, 0.8f}},
        {BotType::M16PSA, Slot::Ready,  {},       15, {57, 53},     {"PlayM16Bolt", 0},    {0.4f, 0.8f}},
        {BotType::M4,     Slot::Ready,  {},       15, {46, 42},     {"PlayM4Bolt", 0},     {0.3f, 0.7f}},
        {BotType::M4GL,   Slot::Ready,  {},       15, {51, 47},     {"PlayM203Reload", 1}, {0.3f, 0.7f}},
        {BotType::MK18,   Slot::Ready,  {},       15, {62, 58},     {"PlayM4Bolt", 0},     {0.3f, 0.7f}},
        {BotType::MK16,   Slot::Ready,  {},       15, {83, 81},     {"PlaySCARBolt", 0},   {0.3f, 0.6f}},
        {BotType::MK16GL, Slot::Ready,  {},       15, {87, 85},     {"PlayGL40Reload", 1}, {0.3f, 0.6f}},
        {BotType::M16,    Slot::Reload, tactical, 12, {38, 37},     {"PlayM16Magazine", 0}, {0.4f, 0.8f}},
        {BotType::M4GL,   Slot::Reload, empty,     0, {50, 49, 47}, {"PlayM16Magazine", 0}, {0.3f, 0.7f}},
        {BotType::MK18,   Slot::Reload, empty,     0, {61, 60, 58}, {"PlayM16Magazine", 0}, {0.3f, 0.7f}},
        {BotType::MK16,   Slot::Reload, tactical, 12, {82, 81},     {"PlaySCARMagazine", 0}, {0.4f, 0.7f}},
        {BotType::MK16GL, Slot::Reload, empty,     0, {88, 87, 85}, {"PlaySCARMagazine", 0}, {0.4f, 0.7f}},
        // a jam on the last round: the handle stays back, the bolt is locked, the empty reload and the charging follow
        {BotType::M16,    Slot::FixMalfunction, {}, 0, {41, 39, 40, 39, 37}, {"PlayM16Bolt", 0},  {0.4f, 0.8f}},
        {BotType::M16PSA, Slot::FixMalfunction, {}, 0, {57, 55, 56, 55, 53}, {"PlayM16Bolt", 0},  {0.4f, 0.8f}},
        {BotType::M4GL,   Slot::FixMalfunction, {}, 0, {51, 49, 50, 49, 47}, {"PlayM4Bolt", 0},   {0.3f, 0.7f}},
        {BotType::MK16,   Slot::FixMalfunction, {}, 0, {83, 84, 83, 81},     {"PlaySCARBolt", 0}, {0.4f, 0.7f}},
        {BotType::MK16,   Slot::FixMalfunction, {}, 9, {83, 81},             {"PlaySCARBolt", 0}, {0.3f, 0.6f}},
    };
    // clang-format on
    for (const Chain& c : chains) {
        const std::string what = std::string(units::KindName(c.kind)) + " slot " + std::to_string(static_cast<int>(c.slot)) +
                                 " from " + std::to_string(c.rounds);
        const combat::DryRun run = DryRunChain(*FindWeapon(c.kind), c.slot, c.args, {c.rounds, true, 0});
        EXPECT_TRUE(run.problems.empty()) << what;
        EXPECT_EQ(run.pictures, c.pictures) << what;
        ASSERT_FALSE(run.sounds.empty()) << what;
        EXPECT_EQ(run.sounds[0].service, c.firstSound.service) << what;
        EXPECT_EQ(run.sounds[0].variant, c.firstSound.variant) << what;
        ASSERT_EQ(run.settles.size(), 1u) << what;
        EXPECT_EQ(run.settles[0].lo, c.settle.lo) << what;
        EXPECT_EQ(run.settles[0].hi, c.settle.hi) << what;
    }
}

TEST(M16Family, AJamOnTheLastRoundReleasesNoHandleAndHandsOverWithTheRiflesDelay) {
    struct Case {
        BotType kind;
        float fixSeconds;  // the jam clearing's own waits, before the reload's DelayTime
        float handOverDelay;
    };
    const Case cases[] = {{BotType::M16, 3.8f, 0.2f},   {BotType::M16PSA, 3.6f, 0.2f}, {BotType::M4, 3.35f, 0.2f},
                          {BotType::MK18, 3.35f, 0.2f}, {BotType::MK16, 2.45f, 0.5f}};
    for (const Case& c : cases) {
        const combat::WeaponDef& def = *FindWeapon(c.kind);
        const combat::DryRun run = DryRunChain(def, Slot::FixMalfunction, {}, {0, true, 1});
        const std::string what{units::KindName(c.kind)};
        EXPECT_EQ(run.lists, (std::vector<Slot>{Slot::FixMalfunction, Slot::Reload, Slot::RechargeType2})) << what;
        const float reload = c.kind == BotType::MK16 || c.kind == BotType::M4 || c.kind == BotType::MK18 ? 1.9f : 2.0f;
        EXPECT_NEAR(run.seconds, c.fixSeconds + c.handOverDelay + reload + 0.65f, 1e-4) << what;
        int releases = 0;
        for (const combat::DrySound& s : run.sounds) releases += s.variant == 1 && s.service == run.sounds[0].service;
        EXPECT_EQ(releases, 0) << what << ": the handle stays back on an empty rifle";
        EXPECT_EQ(run.casings.size(), 1u) << what << ": the jammed case only";
        EXPECT_EQ(run.rounds, 30) << what;
    }
}

namespace {

struct Rifle {
    CombatWorld world;
    BotBase& bot;

    explicit Rifle(BotType kind) : bot(world.Ready(BotFaction::GUR, kind)) {
        bot.Boolean[BotBool::FireAtWill] = false;
        for (auto& sprite : world.data->TheSprites) sprite = std::make_shared<engine::Sprite>();
    }
    BotFight& Fight() { return CombatWorld::Fight(bot); }
    void Start(engine::Sequence s) {
        bot.Boolean[BotBool::WeaponBusy] = true;
        Fight().StartSequence(std::move(s));
    }
    glm::vec3 Local(int object) const { return bot.Objects[object]->GetTransform().LocalPosition(); }
};

void ExpectAt(const glm::vec3& got, float x, float z, const std::string& what) {
    EXPECT_NEAR(got.x, x, 1e-5f) << what;
    EXPECT_NEAR(got.z, z, 1e-5f) << what;
}

engine::Sequence RechargeOf(BotFight& f, BotType kind, int hand) {
    switch (kind) {
        case BotType::M16: return f.M16Recharge(hand);
        case BotType::M16PSA: return f.M16PSARecharge(hand);
        case BotType::MK18: return f.MK18Recharge(hand);
        case BotType::MK16:
        case BotType::MK16GL: return f.MK16Recharge(hand);
        default: return f.M4Recharge(hand);
    }
}

}  // namespace

TEST(M16Family, TheChargingStartsHandBByHandChoiceAndKindAndEndsInTheKindsReadyPose) {
    struct Case {
        BotType kind;
        int hand;
        float startX, startZ;  // HandB after the first row
        float readyX, readyZ;  // HandB at the end
    };
    // clang-format off
    const Case cases[] = {
        {BotType::M16,    0, 0.02f, 0.26f,   0.6f, -0.11f},
        {BotType::M16,    1, 0.15f, -0.32f,  0.6f, -0.11f},
        {BotType::M16PSA, 0, 0.03f, 0.36f,   0.54f, -0.21f},
        {BotType::M4,     1, 0.18f, -0.32f,  0.43f, -0.2f},
        {BotType::M4GL,   1, 0.18f, -0.32f,  0.48f, -0.25f},
        {BotType::MK18,   0, 0.02f, 0.26f,   0.43f, -0.2f},   // the M4's points, not the twin's
        {BotType::MK18,   1, 0.18f, -0.32f,  0.43f, -0.2f},
        {BotType::MK16,   0, 0.13f, 0.27f,   0.44f, -0.21f},
        {BotType::MK16,   1, 0.18f, -0.35f,  0.44f, -0.21f},
        {BotType::MK16GL, 1, 0.13f, 0.27f,   0.48f, -0.29f},  // the twin always comes in from off the handle
    };
    // clang-format on
    for (const Case& c : cases) {
        Rifle r(c.kind);
        const std::string what = std::string(units::KindName(c.kind)) + " hand " + std::to_string(c.hand);
        r.Start(RechargeOf(r.Fight(), c.kind, c.hand));
        ExpectAt(r.Local(BotObject::HandB), c.startX, c.startZ, what + " first row");
        r.world.Seconds(0.8f);
        EXPECT_FALSE(r.bot.Boolean[BotBool::WeaponBusy]) << what;
        ExpectAt(r.Local(BotObject::HandB), c.readyX, c.readyZ, what + " ready pose");
    }
}

TEST(M16Family, KnifeStancesKeepHandBAtTheKindsReadyPointAndOnlyTheMK16Mirrors) {
    struct Case {
        BotType kind;
        float slungX, slungZ;
        float handBX, handBZ;
        bool mirrored;
    };
    const Case cases[] = {
        {BotType::M16, -0.26f, 0.2f, 0.6f, -0.11f, false},   {BotType::M16PSA, -0.26f, 0.3f, 0.54f, -0.21f, false},
        {BotType::M4, -0.26f, 0.2f, 0.43f, -0.2f, false},    {BotType::M4GL, -0.26f, 0.2f, 0.48f, -0.25f, false},
        {BotType::MK18, -0.26f, 0.2f, 0.43f, -0.2f, false},  {BotType::MK16, -0.32f, 0.16f, 0.44f, -0.21f, true},
        {BotType::MK16GL, -0.32f, 0.16f, 0.48f, -0.29f, true},
    };
    for (const Case& c : cases) {
        Rifle r(c.kind);
        const std::string what{units::KindName(c.kind)};
        const combat::WeaponDef* def = FindWeapon(c.kind);
        r.Fight().ChangeMelee(def);
        auto* picture = r.bot.Objects[BotObject::WeaponSprite]->GetComponent<engine::SpriteRenderer>();
        ExpectAt(r.Local(BotObject::WeaponSprite), c.slungX, c.slungZ, what + " slung");
        ExpectAt(r.Local(BotObject::HandA), -0.5f, -0.4f, what + " HandA slung");
        ExpectAt(r.Local(BotObject::HandB), c.handBX, c.handBZ, what + " HandB slung");
        EXPECT_EQ(picture->flipX, c.mirrored) << what;
        r.Fight().ChangeRange(def);
        ExpectAt(r.Local(BotObject::HandB), c.handBX, c.handBZ, what + " HandB ready");
        EXPECT_FALSE(picture->flipX) << what;
    }
}

namespace {

struct Duel {
    Rifle rifle;
    BotBase& target;

    Duel(BotType kind, float distance)
        : rifle(kind), target(rifle.world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIESHIELD, {0, 0, distance})) {
        rifle.world.Frames(1);
        rifle.world.Aim(rifle.bot, target);
        rifle.bot.Floats[BotFloat::AimDrift] = 0;
        rifle.bot.Ints[BotInt::BurstCount] = 0;
    }
    // One decision with the delay run out and a fresh magazine; the delay it leaves.
    float Shoot() {
        BotBase& bot = rifle.bot;
        bot.Floats[BotFloat::ThinkDelay] = 0;
        bot.Ints[BotInt::RoundsLoaded] = 30;
        bot.Boolean[BotBool::Jammed] = false;
        bot.Boolean[BotBool::WeaponBusy] = false;
        rifle.Fight().FireControl(FindWeapon(bot.Type));
        return bot.Floats[BotFloat::ThinkDelay];
    }
};

}  // namespace

TEST(M16Family, OnlyTheMK18FiresWithoutGivingItselfAway) {
    for (BotType kind : {BotType::M16, BotType::M4, BotType::M16PSA, BotType::MK18, BotType::MK16}) {
        Duel d(kind, 20);
        d.rifle.bot.Boolean[BotBool::FireAtWill] = true;
        d.Shoot();
        d.rifle.world.Frames(1);  // the bullet's start step
        const std::string what{units::KindName(kind)};
        ASSERT_EQ(d.rifle.world.bullets.size(), 1u) << what;
        EXPECT_EQ(d.rifle.bot.Boolean[BotBool::FiredRecently], kind != BotType::MK18) << what;
        EXPECT_TRUE(d.rifle.bot.Boolean[BotBool::ShotSinceReloadCheck]) << what;
        EXPECT_EQ(d.rifle.bot.Ints[BotInt::RoundsLoaded], 29) << what;
    }
}

TEST(M16Family, BurstsInTheMiddleDistancesEndAfterTheRiflesNumberOfShots) {
    struct Case {
        BotType kind;
        float distance;  // inside the burst class: from 15 to the single-shot distance
        int shortest, longest;
    };
    const Case cases[] = {{BotType::M16, 49.9f, 2, 6},
                          {BotType::M4, 39.9f, 3, 6},
                          {BotType::M16PSA, 15, 3, 3},
                          {BotType::MK18, 30, 3, 3},
                          {BotType::MK16, 54.9f, 2, 5}};
    for (const Case& c : cases) {
        Duel d(c.kind, c.distance);
        d.rifle.bot.Boolean[BotBool::FireAtWill] = true;
        std::set<int> lengths;
        int shots = 0;
        for (int i = 0; i < 400; ++i) {
            const float cycle = c.kind == BotType::MK16 ? 0.09f : 0.075f;
            ++shots;
            const float delay = d.Shoot();
            if (d.rifle.bot.Boolean[BotBool::Jammed]) {  // a jam ends the burst unpaused: count afresh
                shots = 0;
            } else if (delay > cycle + 1e-4f) {  // the burst pause came after this shot
                lengths.insert(shots);
                shots = 0;
            }
        }
        const std::string what{units::KindName(c.kind)};
        ASSERT_FALSE(lengths.empty()) << what;
        EXPECT_EQ(*lengths.begin(), c.shortest) << what;
        EXPECT_EQ(*lengths.rbegin(), c.longest) << what;
    }
}

namespace {

enum class List { Ready, TacticalReload, Recharge, JamClearing, EmptyJamClearing, LauncherReload };

engine::Sequence Started(BotFight& f, BotType kind, List list) {
    if (list == List::LauncherReload) return kind == BotType::MK16GL ? f.MK16EGLMReload() : f.M203Reload();
    const bool reload = list == List::TacticalReload;
    switch (kind) {
        case BotType::M16: return reload ? f.M16Reload(1, 0.5f) : f.M16FixMalfunction();
        case BotType::M16PSA: return reload ? f.M16PSAReload(1, 0.5f) : f.M16PSAFixMalfunction();
        case BotType::MK18: return reload ? f.MK18Reload(1, 0.5f) : f.MK18FixMalfunction();
        case BotType::MK16:
        case BotType::MK16GL: return reload ? f.MK16Reload(1, 0.5f) : f.MK16FixMalfunction();
        default: return reload ? f.M4Reload(1, 0.5f) : f.M4FixMalfunction();
    }
}

// The path of one list from its start: the Ready from the unit's placing, the
// others on a readied unit; the jam clearing on an empty rifle.
pose_checks::Path PathOf(BotType kind, List list) {
    if (list == List::Ready) return pose_checks::PlacingPath(kind);
    Rifle r(kind);
    const auto rounds = list == List::EmptyJamClearing ? std::optional(0) : std::nullopt;
    const auto start = [&](BotFight& f) {
        return list == List::Recharge ? RechargeOf(f, kind, 1) : Started(f, kind, list);
    };
    return pose_checks::ListPath(r.world, r.bot, start, 300, rounds);
}

}  // namespace

// A rifle's own kind takes the first point of each pair and any other kind the
// twin's, in every row that names a pair; the MK18 plays the M4's lists as its
// own kind. On an empty rifle the M16's HandB moves aside before HandA locks the
// bolt; the M16PSA's HandA goes straight to the handle. Each launcher reload
// carries the grenade along its own points.
TEST(M16Family, EachListPassesThroughThePointsOfItsKind) {
    using pose_checks::PathPart;
    struct Case {
        BotType kind;
        List list;
        PathPart part;
        pose_checks::Place point;
        bool passed;
    };
    // clang-format off
    const Case cases[] = {
        // HandB back at the charging point after racking
        {BotType::M4,     List::Ready, PathPart::HandB, {0.57f, -0.33f}, true},
        {BotType::M4,     List::Ready, PathPart::HandB, {0.61f, -0.39f}, false},
        {BotType::M4GL,   List::Ready, PathPart::HandB, {0.61f, -0.39f}, true},
        {BotType::M4GL,   List::Ready, PathPart::HandB, {0.57f, -0.33f}, false},
        {BotType::MK18,   List::Ready, PathPart::HandB, {0.57f, -0.33f}, true},
        {BotType::MK18,   List::Ready, PathPart::HandB, {0.61f, -0.39f}, false},
        {BotType::MK16,   List::Ready, PathPart::HandB, {0.52f, -0.29f}, true},
        {BotType::MK16,   List::Ready, PathPart::HandB, {0.56f, -0.38f}, false},
        {BotType::MK16GL, List::Ready, PathPart::HandB, {0.56f, -0.38f}, true},
        {BotType::MK16GL, List::Ready, PathPart::HandB, {0.52f, -0.29f}, false},
        // HandB back at the reload point after the new magazine
        {BotType::M4,     List::TacticalReload, PathPart::HandB, {0.52f, 0.03f},  true},
        {BotType::M4GL,   List::TacticalReload, PathPart::HandB, {0.59f, 0},      true},
        {BotType::M4GL,   List::TacticalReload, PathPart::HandB, {0.52f, 0.03f},  false},
        {BotType::MK18,   List::TacticalReload, PathPart::HandB, {0.52f, 0.03f},  true},
        {BotType::MK18,   List::TacticalReload, PathPart::HandB, {0.59f, 0},      false},
        {BotType::MK16,   List::TacticalReload, PathPart::HandB, {0.54f, -0.03f}, true},
        {BotType::MK16,   List::TacticalReload, PathPart::HandB, {0.59f, -0.09f}, false},
        {BotType::MK16GL, List::TacticalReload, PathPart::HandB, {0.59f, -0.09f}, true},
        // HandB hidden on its way back from the handle after the bolt release
        {BotType::M4,     List::Recharge, PathPart::HandB, {0.52f, -0.34f}, true},
        {BotType::M4GL,   List::Recharge, PathPart::HandB, {0.57f, -0.39f}, true},
        {BotType::M4GL,   List::Recharge, PathPart::HandB, {0.52f, -0.34f}, false},
        {BotType::MK18,   List::Recharge, PathPart::HandB, {0.52f, -0.34f}, true},
        {BotType::MK18,   List::Recharge, PathPart::HandB, {0.57f, -0.39f}, false},
        {BotType::MK16,   List::Recharge, PathPart::HandB, {0.54f, -0.33f}, true},
        {BotType::MK16GL, List::Recharge, PathPart::HandB, {0.57f, -0.42f}, true},
        {BotType::MK16GL, List::Recharge, PathPart::HandB, {0.54f, -0.33f}, false},
        // the lock-back on an empty rifle
        {BotType::M16,    List::EmptyJamClearing, PathPart::HandB, {0.39f, -0.28f},  true},
        {BotType::M16,    List::EmptyJamClearing, PathPart::HandA, {-0.49f, -0.01f}, true},
        {BotType::M16,    List::EmptyJamClearing, PathPart::HandA, {-0.26f, -0.07f}, true},
        {BotType::M16PSA, List::EmptyJamClearing, PathPart::HandA, {-0.53f, -0.01f}, true},
        {BotType::M16PSA, List::EmptyJamClearing, PathPart::HandA, {-0.3f, -0.04f},  true},
        {BotType::M4,     List::EmptyJamClearing, PathPart::HandA, {-0.41f, 0.01f},  true},
        // the breech opened, the grenade fetched and pushed in
        {BotType::M4GL,   List::LauncherReload, PathPart::HandA, {-0.1f, -0.23f},  true},
        {BotType::M4GL,   List::LauncherReload, PathPart::HandB, {0.81f, 0.06f},   true},
        {BotType::M4GL,   List::LauncherReload, PathPart::HandB, {0.44f, -0.6f},   true},
        {BotType::M4GL,   List::LauncherReload, PathPart::HandB, {0.5f, -0.06f},   true},
        {BotType::M4GL,   List::LauncherReload, PathPart::HandB, {0.68f, 0.02f},   true},
        {BotType::MK16GL, List::LauncherReload, PathPart::HandA, {-0.1f, -0.27f},  true},
        {BotType::MK16GL, List::LauncherReload, PathPart::HandB, {0.83f, 0.02f},   true},
        {BotType::MK16GL, List::LauncherReload, PathPart::HandB, {0.44f, -0.6f},   true},
        {BotType::MK16GL, List::LauncherReload, PathPart::HandB, {0.5f, -0.09f},   true},
        {BotType::MK16GL, List::LauncherReload, PathPart::HandB, {0.64f, -0.04f},  true},
    };
    // clang-format on
    for (const Case& c : cases) {
        const pose_checks::Path path = PathOf(c.kind, c.list);
        const std::string what = fmt::format("{} list {} part {} at ({}, {})", units::KindName(c.kind),
                                             static_cast<int>(c.list), static_cast<int>(c.part), c.point.x, c.point.z);
        EXPECT_EQ(pose_checks::Visits(path, c.part, c.point), c.passed) << what;
    }
}

// A hand is hidden on its way to and from the handle or the magazine; the MK16's
// HandB reaches its side handle without, and the M4's jam clearing is HandA's.
TEST(M16Family, EachListHidesEachHandAsLongAsItsRowsSay) {
    // clang-format off
    const pose_checks::HidingRow<List> cases[] = {
        //  kind             list                  A: hides, seconds  B: hides, seconds
        {BotType::M16,    List::Ready,           {0, 0,     2, 0.2f}},
        {BotType::M16PSA, List::Ready,           {0, 0,     2, 0.2f}},
        {BotType::M4,     List::Ready,           {0, 0,     2, 0.2f}},
        {BotType::M4GL,   List::Ready,           {0, 0,     2, 0.2f}},
        {BotType::MK18,   List::Ready,           {0, 0,     2, 0.2f}},
        {BotType::MK16,   List::Ready,           {0, 0,     1, 0.1f}},
        {BotType::MK16GL, List::Ready,           {0, 0,     1, 0.1f}},
        {BotType::M16,    List::TacticalReload,  {0, 0,     2, 1.1f}},
        {BotType::MK18,   List::TacticalReload,  {0, 0,     2, 1.0f}},
        {BotType::MK16,   List::TacticalReload,  {0, 0,     2, 1.0f}},
        {BotType::M16,    List::Recharge,        {0, 0,     1, 0.1f}},
        {BotType::MK16,   List::Recharge,        {0, 0,     1, 0.1f}},
        {BotType::M16,    List::JamClearing,     {0, 0,     2, 0.2f}},
        {BotType::M4,     List::JamClearing,     {1, 0.1f,  0, 0}},
        {BotType::MK18,   List::JamClearing,     {1, 0.1f,  0, 0}},
        {BotType::MK16,   List::JamClearing,     {0, 0,     1, 0.1f}},
        {BotType::M4GL,   List::LauncherReload,  {0, 0,     0, 0}},
        {BotType::MK16GL, List::LauncherReload,  {0, 0,     0, 0}},
    };
    // clang-format on
    pose_checks::ExpectEachHiding(PathOf, cases);
}
