// The units' voices: chatter and call-out loops with their timers, the pain,
// death, call-out and move-order senders by faction, and what keeps a unit quiet.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "unit_test_world.h"
#include "units/bot_audio.h"
#include "units/sound_tables.h"

using namespace unit_tests;
using namespace units;

namespace {

// Remembers every voice copy it has seen; voices end by themselves, so it
// listens right after each call and every frame of a loop.
struct Ear {
    explicit Ear(UnitTestWorld& w) : world(w) {}
    UnitTestWorld& world;
    std::map<std::string, std::set<uint64_t>> heard;
    std::vector<std::pair<double, const BotAudio*>> log;  // every copy, when first seen

    int Heard(const std::string& prefix) {
        std::set<uint64_t>& seen = heard[prefix];
        world.scene.ForEachObject([&](engine::GameObject& o) {
            if (o.Name().rfind(prefix, 0) != 0 || !seen.insert(o.Order()).second) return;
            log.emplace_back(world.scene.Time(), o.GetComponent<BotAudio>());
        });
        return static_cast<int>(seen.size());
    }
};

BotBase& Fighter(UnitTestWorld& w, BotFaction f, BotType t) {
    BotBase& bot = w.Spawn(f, t);
    BotBase& enemy = w.Spawn(f == BotFaction::APR ? BotFaction::GUR : BotFaction::APR, BotType::MELEE, {60, 0, 0});
    enemy.Boolean[BotBool::MoveAllowed] = false;
    bot.Boolean[BotBool::MoveAllowed] = true;
    bot.Floats[BotFloat::SearchTimer] = 1000.0f;
    bot.Objects[BotObject::TargetObject] = &enemy.Object();
    bot.Boolean[BotBool::HasTarget] = true;
    return bot;
}

// Every chatter clip made 8 s long, so that a wait without the clip's length
// (3 to 9 s) and one with it (11 to 17 s) cannot be taken for each other.
void LengthenChatter(UnitTestWorld& w, float seconds) {
    const SlotRun run = VoiceRows()[static_cast<int>(VoiceSound::GURChatter)].run;
    for (int slot = run.first; slot < run.first + run.count; ++slot) {
        const engine::TemplateRef clip = w.data->TheBotAudioObjects[slot];
        w.data->TheBotAudioObjects[slot] = engine::MakeTemplate(clip->name, [clip, seconds](engine::GameObject& o) {
            clip->build(o);
            o.GetComponent<BotAudio>()->TheLong = seconds;
        });
    }
}

// Both soldier loops start with the voice timer at 3 to 4 s.
void ExpectFirstVoiceThreeToFourSecondsIn(UnitTestWorld& w, Ear& ear, const char* voice) {
    while (ear.Heard(voice) == 0 && w.scene.Time() < 5.0) w.Frames(1);
    ASSERT_EQ(ear.log.size(), 1u);
    EXPECT_GE(ear.log[0].first, 3.0);
    EXPECT_LE(ear.log[0].first, 4.0 + 2 * kFrame);
}

// Each time the voice timer runs out the unit speaks once more, and the timer
// gets `least` to `most` seconds again (less the frame it was drawn in).
void ExpectEachRunOutSpeaksAndRenewsTheTimer(UnitTestWorld& w, BotBase& bot, Ear& ear, const char* voice,
                                             int heardBefore, float least, float most) {
    for (int heard = heardBefore + 1; heard <= 30; ++heard) {
        bot.Floats[BotFloat::VoiceTimer] = 0.0f;
        w.Frames(1);
        ASSERT_EQ(ear.Heard(voice), heard);
        EXPECT_GE(bot.Floats[BotFloat::VoiceTimer], least - 2 * kFrame);
        EXPECT_LE(bot.Floats[BotFloat::VoiceTimer], most);
    }
}

}  // namespace

TEST(VoiceLoops, AFightingGURUnitChattersAfterThreeToFourSecondsThenAfterTheClipAndThreeToNine) {
    UnitTestWorld w;
    LengthenChatter(w, 8.0f);
    BotBase& bot = Fighter(w, BotFaction::GUR, BotType::M4);
    Ear ear{w};
    ExpectFirstVoiceThreeToFourSecondsIn(w, ear, "GURChatterAudio");
    ASSERT_EQ(ear.log.size(), 1u);
    const float clip = ear.log[0].second->TheLong;
    ASSERT_EQ(clip, 8.0f);
    const float timer = bot.Floats[BotFloat::VoiceTimer];
    EXPECT_GE(timer, clip + 3.0f - 2 * kFrame);
    EXPECT_LE(timer, clip + 9.0f);
    while (ear.Heard("GURChatterAudio") == 1 && w.scene.Time() < 30.0) w.Frames(1);
    ASSERT_EQ(ear.log.size(), 2u);
    EXPECT_NEAR(ear.log[1].first - ear.log[0].first, timer, 2 * kFrame);
}

// Whatever the seed, a soldier's first voice comes 3 to 4 s in, anywhere within that second.
TEST(VoiceLoops, ASoldiersFirstVoiceComesThreeToFourSecondsInOverTheWholeSecond) {
    struct Case {
        BotFaction faction;
        BotType type;
        const char* voice;
    };
    for (const Case& c : {Case{BotFaction::GUR, BotType::M4, "GURChatterAudio"},
                          Case{BotFaction::PSA, BotType::MK18, "PSAActiveAudio"}}) {
        SCOPED_TRACE(c.voice);
        double first = 10.0, last = 0.0;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            UnitTestWorld w(seed);
            Fighter(w, c.faction, c.type);
            Ear ear{w};
            ExpectFirstVoiceThreeToFourSecondsIn(w, ear, c.voice);
            if (HasFatalFailure()) return;
            first = std::min(first, ear.log[0].first);
            last = std::max(last, ear.log[0].first);
        }
        EXPECT_LT(first, 3.25);
        EXPECT_GT(last, 3.75);
    }
}

// A held fire order alone is fighting: a soldier with no target and no weapon
// action talks under it.
TEST(VoiceLoops, AHeldFireOrderAloneKeepsASoldierTalking) {
    UnitTestWorld w;
    BotBase& knife = w.Spawn(BotFaction::GUR, BotType::MELEE);
    knife.Boolean[BotBool::MoveAllowed] = true;
    knife.Boolean[BotBool::ForceAttackOrder] = true;
    knife.Floats[BotFloat::SearchTimer] = 1000.0f;
    Ear ear{w};
    for (int f = 0; f < 5 * 60; ++f) {
        w.Frames(1);
        ear.Heard("GURChatterAudio");
        ASSERT_FALSE(knife.Boolean[BotBool::HasTarget]);
        ASSERT_FALSE(knife.Boolean[BotBool::WeaponBusy]);
    }
    EXPECT_GE(ear.Heard("GURChatterAudio"), 1);
}

TEST(VoiceLoops, QuietUnits) {
    struct Case {
        const char* what;
        BotFaction faction;
        std::function<void(BotBase&)> setup;
        const char* voice;
    };
    const Case cases[] = {
        {"GUR that may not move and is not selected", BotFaction::GUR,
         [](BotBase& b) { b.Boolean[BotBool::MoveAllowed] = false; }, "GURChatterAudio"},
        {"frozen GUR", BotFaction::GUR, [](BotBase& b) { b.Boolean[BotBool::UnitFrozen] = true; }, "GURChatterAudio"},
        {"GUR without a target or a fire order", BotFaction::GUR,
         [](BotBase& b) {
             b.Objects[BotObject::TargetObject].reset();
             b.Boolean[BotBool::HasTarget] = false;
         },
         "GURChatterAudio"},
        {"APR never chatters", BotFaction::APR, [](BotBase&) {}, "APR"},
        {"APR never calls out as PSA does", BotFaction::APR, [](BotBase&) {}, "PSA"},
        {"APR never growls as zombies do", BotFaction::APR, [](BotBase&) {}, "Zombie"},
    };
    for (const Case& c : cases) {
        UnitTestWorld w;
        BotBase& bot = Fighter(w, c.faction, BotType::M4);
        c.setup(bot);
        Ear ear{w};
        for (int f = 0; f < 8 * 60; ++f) {
            w.Frames(1);
            ear.Heard(c.voice);
        }
        EXPECT_EQ(ear.Heard(c.voice), 0) << c.what;
    }
    // The selected unit talks even when it may not move; so does a PSA unit with a held fire order.
    UnitTestWorld w;
    BotBase& selected = Fighter(w, BotFaction::GUR, BotType::M4);
    selected.Boolean[BotBool::MoveAllowed] = false;
    selected.Boolean[BotBool::IsSelected] = true;
    BotBase& psa = w.Spawn(BotFaction::PSA, BotType::MK18, {0, 0, 20});
    psa.Boolean[BotBool::MoveAllowed] = true;
    psa.Boolean[BotBool::ForceAttackOrder] = true;
    Ear ear{w};
    for (int f = 0; f < 5 * 60; ++f) {
        w.Frames(1);
        ear.Heard("GURChatterAudio");
        ear.Heard("PSAActiveAudio");
    }
    EXPECT_GE(ear.Heard("GURChatterAudio"), 1);
    EXPECT_GE(ear.Heard("PSAActiveAudio"), 1);

    // A unit busy with its weapon talks without a target.
    UnitTestWorld busyWorld;
    BotBase& busy = busyWorld.Spawn(BotFaction::GUR, BotType::M4);
    busy.Boolean[BotBool::MoveAllowed] = true;
    busy.Floats[BotFloat::SearchTimer] = 1000.0f;
    Ear busyEar{busyWorld};
    for (int f = 0; f < 5 * 60; ++f) {
        busy.Boolean[BotBool::WeaponBusy] = true;
        busyWorld.Frames(1);
        busyEar.Heard("GURChatterAudio");
    }
    EXPECT_GE(busyEar.Heard("GURChatterAudio"), 1);
}

TEST(VoiceLoops, APSAUnitCallsOutThreeToFourSecondsInThenEveryTwoToFour) {
    UnitTestWorld w;
    BotBase& bot = Fighter(w, BotFaction::PSA, BotType::MK18);
    Ear ear{w};
    ExpectFirstVoiceThreeToFourSecondsIn(w, ear, "PSAActiveAudio");
    ASSERT_EQ(ear.log.size(), 1u);
    // Each later call: the timer, run out, gets 2 to 4 s more.
    ExpectEachRunOutSpeaksAndRenewsTheTimer(w, bot, ear, "PSAActiveAudio", 1, 2.0f, 4.0f);
}

TEST(VoiceLoops, AZombieGrowlsTenToTwentySecondsApartAndNeverWhileFrozen) {
    UnitTestWorld w;
    BotBase& zombie = w.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL);
    zombie.Floats[BotFloat::SearchTimer] = 1000.0f;
    w.Frames(1);
    Ear ear{w};
    ExpectEachRunOutSpeaksAndRenewsTheTimer(w, zombie, ear, "ZombieIdleAudio", 0, 10.0f, 20.0f);
    if (HasFatalFailure()) return;

    zombie.Boolean[BotBool::UnitFrozen] = true;
    zombie.Floats[BotFloat::VoiceTimer] = 0.0f;
    for (int f = 0; f < 60; ++f) {
        w.Frames(1);
        ear.Heard("ZombieIdleAudio");
    }
    EXPECT_EQ(ear.Heard("ZombieIdleAudio"), 30);
    EXPECT_EQ(zombie.Floats[BotFloat::VoiceTimer], 0.0f);
}

TEST(VoiceSenders, ByFaction) {
    struct Case {
        BotFaction faction;
        BotType type;
        const char* pain;
        const char* death;
        const char* moveAnswer;  // nullptr: none
        const char* callOut;     // nullptr: none
    };
    const Case cases[] = {
        {BotFaction::GUR, BotType::M4, "GURDamageAudio", "GURDeathAudio", "GURActiveAudio", "GURActiveAudio"},
        {BotFaction::APR, BotType::AKM, "APRDamageAudio", "APRDeathAudio", nullptr, nullptr},
        {BotFaction::PSA, BotType::MK18, "PSADamageAudio", "PSADeathAudio", "PSAMoveAudio", nullptr},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, "ZombieDamageAudio", "ZombieDeathAudio", "ZombieIdleAudio",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(units::FactionName(c.faction));
        UnitTestWorld w;
        BotBase& bot = w.Spawn(c.faction, c.type);
        w.Frames(1);
        Ear ear{w};
        const float timer = 50.0f;
        bot.Floats[BotFloat::VoiceTimer] = timer;
        bot.SendMoveAudio();
        const float after = bot.Floats[BotFloat::VoiceTimer];
        // GUR and zombie answers delay the next chatter or growl; a PSA answer leaves the timer alone.
        const float low = c.faction == BotFaction::GUR ? 9.0f : c.faction == BotFaction::ZOMBIE ? 10.0f : timer;
        const float high = c.faction == BotFaction::GUR ? 11.0f : c.faction == BotFaction::ZOMBIE ? 20.0f : timer;
        EXPECT_GE(after, low);
        EXPECT_LE(after, high);
        if (c.moveAnswer) {
            EXPECT_EQ(ear.Heard(c.moveAnswer), 1);
        }

        // Two hits 0.1 s apart: one pain voice.
        bot.SendDamageAudio();
        w.Seconds(0.1f);
        bot.SendDamageAudio();
        EXPECT_EQ(ear.Heard(c.pain), 1);
        w.Seconds(0.6f);
        bot.SendDamageAudio();
        EXPECT_EQ(ear.Heard(c.pain), 2);

        bot.Floats[BotFloat::VoiceTimer] = timer;
        bot.Boolean[BotBool::HasTarget] = false;
        const int before = c.callOut ? ear.Heard(c.callOut) : 0;
        bot.SendActiveAudio();
        if (c.callOut) {
            EXPECT_EQ(ear.Heard(c.callOut), before + 1);
        }
        if (c.faction == BotFaction::GUR) {  // a call-out holds the next chatter back 9 to 11 s
            EXPECT_GE(bot.Floats[BotFloat::VoiceTimer], 9.0f);
            EXPECT_LE(bot.Floats[BotFloat::VoiceTimer], 11.0f);
        } else if (c.faction == BotFaction::ZOMBIE) {
            EXPECT_EQ(bot.Floats[BotFloat::VoiceTimer], 0.0f);
        } else if (c.faction != BotFaction::GUR) {
            EXPECT_EQ(bot.Floats[BotFloat::VoiceTimer], timer);
        }

        bot.SendDeathAudio();
        EXPECT_EQ(ear.Heard(c.death), 1);

        // The pause silences call-outs and answers, never a death cry.
        BotBase& frozen = w.Spawn(c.faction, c.type, {30, 0, 0});
        w.Frames(1);
        frozen.Boolean[BotBool::UnitFrozen] = true;
        frozen.Damage(100000, c.faction == BotFaction::APR ? BotFaction::GUR : BotFaction::APR);
        EXPECT_EQ(ear.Heard(c.death), 2);
    }
}

TEST(VoiceSenders, ACallOutOnlyWhenTheUnitHadNoTargetAndNoneWhileFrozen) {
    UnitTestWorld w;
    BotBase& zombie = w.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL);
    w.Frames(1);
    Ear ear{w};
    zombie.Floats[BotFloat::VoiceTimer] = 15.0f;
    zombie.Boolean[BotBool::HasTarget] = true;
    zombie.SendActiveAudio();  // a second target: the timer runs on
    EXPECT_EQ(zombie.Floats[BotFloat::VoiceTimer], 15.0f);
    zombie.Boolean[BotBool::HasTarget] = false;
    const int growls = ear.Heard("ZombieIdleAudio");
    zombie.SendActiveAudio();
    w.Frames(1);
    EXPECT_EQ(ear.Heard("ZombieIdleAudio"), growls + 1);  // the idle loop growls at once
    EXPECT_GE(zombie.Floats[BotFloat::VoiceTimer], 10.0f - kFrame);

    zombie.Boolean[BotBool::UnitFrozen] = true;  // a frozen zombie keeps its timer
    zombie.Boolean[BotBool::HasTarget] = false;
    zombie.Floats[BotFloat::VoiceTimer] = 15.0f;
    zombie.SendActiveAudio();
    EXPECT_EQ(zombie.Floats[BotFloat::VoiceTimer], 15.0f);

    UnitTestWorld alone;
    Ear quiet{alone};
    BotBase& gur = alone.Spawn(BotFaction::GUR, BotType::M4);
    alone.Frames(1);
    gur.Floats[BotFloat::VoiceTimer] = 15.0f;
    gur.Boolean[BotBool::HasTarget] = true;
    gur.SendActiveAudio();  // a second target: no call-out, the timer runs on
    EXPECT_EQ(gur.Floats[BotFloat::VoiceTimer], 15.0f);
    gur.Boolean[BotBool::HasTarget] = false;
    gur.Boolean[BotBool::UnitFrozen] = true;
    gur.SendActiveAudio();
    gur.SendMoveAudio();
    EXPECT_EQ(quiet.Heard("GURActiveAudio"), 0);
    gur.SendDamageAudio();  // pain ignores the pause
    EXPECT_EQ(quiet.Heard("GURDamageAudio"), 1);
}

TEST(VoiceSenders, APainVoiceAddsThreeToSixTenthsOfASecondToTheCooldown) {
    UnitTestWorld w;
    BotBase& bot = w.Spawn(BotFaction::APR, BotType::AKM);
    w.Frames(1);
    for (const float start : {0.0f, -1.0f}) {  // a cooldown set below 0 keeps counting from there
        for (int hit = 0; hit < 30; ++hit) {
            bot.Floats[BotFloat::PainVoiceCooldown] = start;
            bot.SendDamageAudio();
            EXPECT_GE(bot.Floats[BotFloat::PainVoiceCooldown], start + 0.3f) << start;
            EXPECT_LE(bot.Floats[BotFloat::PainVoiceCooldown], start + 0.6f) << start;
        }
    }
}

// A voice adds its delay to the timer: one set below 0 by a caller keeps what it owed.
TEST(VoiceLoops, EachVoiceAddsItsDelayToATimerSetBelowZero) {
    struct Case {
        BotFaction faction;
        BotType type;
        const char* voice;
        float least, most;  // the delay added, the chatter's 8 s clip included
    };
    const Case cases[] = {
        {BotFaction::GUR, BotType::M4, "GURChatterAudio", 8.0f + 3.0f, 8.0f + 9.0f},
        {BotFaction::PSA, BotType::MK18, "PSAActiveAudio", 2.0f, 4.0f},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, "ZombieIdleAudio", 10.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.voice);
        UnitTestWorld w;
        LengthenChatter(w, 8.0f);
        BotBase& bot = c.faction == BotFaction::ZOMBIE ? w.Spawn(c.faction, c.type) : Fighter(w, c.faction, c.type);
        bot.Floats[BotFloat::SearchTimer] = 1000.0f;
        w.Frames(1);
        Ear ear{w};
        const float owed = 0.5f - c.least;  // the voice leaves 0.5 to (most - least + 0.5) s
        float shortest = 100.0f, longest = 0.0f;
        for (int heard = ear.Heard(c.voice) + 1; heard <= 30; ++heard) {
            bot.Floats[BotFloat::VoiceTimer] = owed;
            w.Frames(1);
            ASSERT_EQ(ear.Heard(c.voice), heard);
            const float added = bot.Floats[BotFloat::VoiceTimer] - owed;
            EXPECT_GE(added, c.least - 2 * kFrame);
            EXPECT_LE(added, c.most);
            shortest = std::min(shortest, added);
            longest = std::max(longest, added);
        }
        // The delays spread over the whole range.
        const float quarter = 0.25f * (c.most - c.least);
        EXPECT_LT(shortest, c.least + quarter);
        EXPECT_GT(longest, c.most - quarter);
    }
}

// A search that finds a first target makes a GUR unit call out and a zombie growl at once.
TEST(VoiceSenders, TakingAFirstTargetCallsOut) {
    struct Case {
        BotFaction faction, enemy;
        BotType type;
        const char* voice;
        float least, most;  // the voice timer right after
    };
    const Case cases[] = {
        {BotFaction::GUR, BotFaction::APR, BotType::M4, "GURActiveAudio", 9.0f, 11.0f},
        {BotFaction::ZOMBIE, BotFaction::GUR, BotType::ZOMBIENORMAL, "ZombieIdleAudio", 10.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(units::FactionName(c.faction));
        UnitTestWorld w;
        BotBase& bot = w.Spawn(c.faction, c.type);
        w.Frames(1);
        bot.Floats[BotFloat::VoiceTimer] = 50.0f;
        Ear ear{w};
        const int before = ear.Heard(c.voice);  // a growl begun at the start may still play
        BotBase& enemy = w.Spawn(c.enemy, BotType::MELEE, {15, 0, 0});
        enemy.Boolean[BotBool::MoveAllowed] = false;
        enemy.Floats[BotFloat::SearchTimer] = 1000.0f;
        ASSERT_FALSE(bot.Boolean[BotBool::HasTarget]);
        while (!bot.Boolean[BotBool::HasTarget] && w.scene.Time() < 5.0) {
            w.Frames(1);
            ear.Heard(c.voice);
        }
        ASSERT_TRUE(bot.Boolean[BotBool::HasTarget]);
        w.Frames(1);
        EXPECT_EQ(ear.Heard(c.voice), before + 1);
        EXPECT_GE(bot.Floats[BotFloat::VoiceTimer], c.least - 2 * kFrame);
        EXPECT_LE(bot.Floats[BotFloat::VoiceTimer], c.most);
    }
}

// The zombie's loop has no first step: its first growl waits only for the start value.
TEST(VoiceLoops, AZombieFirstGrowlsWhenItsStartValueRunsOut) {
    for (const float start : {0.0f, 1.0f}) {
        SCOPED_TRACE(start);
        UnitTestWorld w;
        BotBase& zombie = w.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL);
        zombie.Floats[BotFloat::VoiceTimer] = start;  // between creation and start, as a template value would be
        zombie.Floats[BotFloat::SearchTimer] = 1000.0f;
        Ear ear{w};
        while (ear.Heard("ZombieIdleAudio") == 0 && w.scene.Time() < 5.0) w.Frames(1);
        ASSERT_EQ(ear.log.size(), 1u);
        EXPECT_GE(ear.log[0].first, start);
        EXPECT_LE(ear.log[0].first, start + 2 * kFrame);
    }
}
