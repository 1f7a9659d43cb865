// The clear-all button: every unit, corpse, blood decal, bullet and shell goes;
// live units leave their alive counts without counting as deaths.
#include <gtest/gtest.h>

#include "control_test_world.h"

using namespace control_tests;
using units::BotFaction;

TEST(ClearAll, RemovesEveryClearableObjectAndLeavesPlacementAlone) {
    ControlWorld w;
    w.ArmButton(28);  // GUR M4
    w.scene.GetInput().SetKey(engine::Key::LeftShift, true);
    w.Tap(0, 0);
    w.scene.GetInput().SetKey(engine::Key::LeftShift, false);
    w.ArmButton(9);   // Zombie Boomer
    w.Tap(20, 0);
    w.Frames(1);
    BotBase& dying = *w.Units()[0];
    dying.Damage(1000, BotFaction::ZOMBIE);  // a corpse, tagged "Bot Death"
    BotBase& deadButTagged = *w.Units()[0];
    deadButTagged.Boolean[BotBool::IsDead] = true;
    for (const char* tag : {"Blood", "Bullet", "Shell", "Bot"}) w.scene.CreateObject(tag).SetTag(tag);
    const int deaths = w.data->TheInts[units::DataInt::DeathCount + units::Index(BotFaction::GUR)];
    ASSERT_EQ(w.data->TheInts[units::DataInt::AliveCount + units::Index(BotFaction::GUR)], 3);

    w.Click("Clear Button");
    EXPECT_EQ(w.Count("UIAudio.sure"), 3);  // two buttons and the clear
    for (const char* tag : {"Bot", "Bot Death", "Blood", "Bullet", "Shell"})
        EXPECT_TRUE(w.scene.FindAllWithTag(tag).empty()) << tag;
    // The dead-but-tagged unit is destroyed without its removal: it keeps its count.
    EXPECT_EQ(w.data->TheInts[units::DataInt::AliveCount + units::Index(BotFaction::GUR)], 1);
    EXPECT_EQ(w.data->TheInts[units::DataInt::AliveCount + units::Index(BotFaction::ZOMBIE)], 0);
    EXPECT_EQ(w.data->TheInts[units::DataInt::DeathCount + units::Index(BotFaction::GUR)], deaths);
    EXPECT_TRUE(w.spawn->AllowSpawn);
    EXPECT_EQ(w.spawn->TheBots[control::kArmedSlot], w.spawn->TheBots[9]);

    w.Click("Clear Button");  // nothing left: only the sound
    EXPECT_EQ(w.Count("UIAudio.sure"), 4);
}
