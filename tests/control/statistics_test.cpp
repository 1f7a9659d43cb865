// The faction counts with their wave countdown, the statistics columns, the
// message line's half second and the hostility switches with their labels.
#include <gtest/gtest.h>

#include "control_test_world.h"
#include "engine/ui/text.h"
#include "ui/debug_text.h"
#include "ui/statistics_texts.h"
#include "ui/switch_labels.h"

namespace control_tests {
namespace {

namespace DataInt = units::DataInt;
namespace Slot = control::AutoSpawnSlot;

// The countdown line needs two switches at once, automatic spawning as a whole and the faction's
// own permission. The test turns them on and off in turn for faction 1 and reads the text
// directly, then checks once that the label in the scene follows.
TEST(FactionCount, ShowsTheCountdownOnlyWhileTheFactionsWavesRun) {
    ControlWorld w;
    w.data->TheInts[DataInt::AliveCount + 1] = 7;
    // 9.8749 seconds is 987.49 hundredths, which rounds to 987 and shows as 9.87.
    w.waves->TheFloats[Slot::WaveCountdown + 1] = 9.8749f;
    w.waves->TheBoolean[Slot::FactionAllowed + 1] = true;
    EXPECT_EQ(ui::FactionCountText(*w.data, w.waves, 1), "当前 APR 兵力 7") << "waves off";
    w.waves->TheBoolean[Slot::AutoSpawnOn] = true;
    EXPECT_EQ(ui::FactionCountText(*w.data, w.waves, 1), "当前 APR 兵力 7\n\n下一波次 9.87");
    // Whole seconds are written without decimals, so 10.0 gives "10" and not "10.00".
    w.waves->TheFloats[Slot::WaveCountdown + 1] = 10.0f;
    EXPECT_EQ(ui::FactionCountText(*w.data, w.waves, 1), "当前 APR 兵力 7\n\n下一波次 10");
    w.waves->TheFloats[Slot::WaveCountdown + 1] = 0.125f;  // 12.5 hundredths: to the even 12
    EXPECT_EQ(ui::FactionCountText(*w.data, w.waves, 1), "当前 APR 兵力 7\n\n下一波次 0.12");
    w.waves->TheBoolean[Slot::FactionAllowed + 1] = false;
    EXPECT_EQ(ui::FactionCountText(*w.data, w.waves, 1), "当前 APR 兵力 7");
    // Faction 3 has its own word for the count, and with its permission off no countdown follows
    // although automatic spawning is still on.
    w.waves->TheBoolean[Slot::FactionAllowed + 3] = false;
    EXPECT_EQ(ui::FactionCountText(*w.data, w.waves, 3), "当前 ZOMBIE 数量 0");
    // The valid indexes are 0 to 3; an index past them gives no value, not an empty text.
    EXPECT_EQ(ui::FactionCountText(*w.data, w.waves, 4), std::nullopt);

    // The label on the panel follows in the next frame.
    w.waves->TheBoolean[Slot::AutoSpawnOn] = false;
    w.data->TheInts[DataInt::AliveCount + 0] = 3;
    w.Frames(1);
    EXPECT_EQ(w.scene.FindByName("Faction Count 0")->Children()[0]->GetComponent<engine::ui::Text>()->text,
              "当前 GUR 兵力 3");
}

TEST(FactionCount, EachFactionHasItsOwnLabelAndCount) {
    ControlWorld w;
    const char* expected[] = {"当前 GUR 兵力 5", "当前 APR 兵力 6", "当前 PSA 兵力 7", "当前 ZOMBIE 数量 8"};
    // Consecutive counts 5 to 8 make a label that reads a neighbour's slot fail.
    for (int f = 0; f < 4; ++f) w.data->TheInts[DataInt::AliveCount + f] = 5 + f;
    for (int f = 0; f < 4; ++f) EXPECT_EQ(ui::FactionCountText(*w.data, w.waves, f), expected[f]) << f;
}

// A column holds the title, units alive, kills, deaths, its losses by each of the four killers and
// the damage dealt. Only the GUR column adds a last figure, the deaths of all factions together.
TEST(StatisticsColumns, FillEveryValueAndTheGURColumnAddsAllDeaths) {
    // The vector must have the registry's full length, since the slots are addressed by their
    // registry index; the zeros stand for pairs without kills.
    std::vector<int> ints(units::DataLength::Ints, 0);
    for (int f = 0; f < 4; ++f) {
        ints[DataInt::AliveCount + f] = 10 + f;
        ints[DataInt::DeathCount + f] = 20 + f;
        ints[DataInt::DamageDealt + f] = 1000 * (f + 1);
    }
    // The matrix is stored by victim in rows of four, so kill(3, 0, 7) writes offset 4 * 3 + 0 =
    // 12 from KillMatrix. Swapping the two arguments would turn a faction's losses into its kills.
    auto kill = [&](int victim, int killer, int n) { ints[DataInt::KillMatrix + 4 * victim + killer] = n; };
    kill(0, 0, 1);  // a GUR unit killed by a GUR grenade
    kill(1, 0, 5);
    kill(3, 0, 7);
    kill(0, 1, 2);
    kill(0, 3, 4);
    kill(2, 3, 6);
    // The kills 13 are 1 + 5 + 7, killer 0 summed over the victims. The figures 1, 2, 0, 4 are
    // GUR's own losses by killer, and 86 is 20 + 21 + 22 + 23. The deaths come from their own
    // counter: 20, although the losses add up to 7.
    EXPECT_EQ(ui::StatisticsColumn(ints, 0), "GUR\n\n10\n\n13\n\n20\n\n1\n\n2\n\n0\n\n4\n\n1000\n\n86");
    EXPECT_EQ(ui::StatisticsColumn(ints, 1), "APR\n\n11\n\n2\n\n21\n\n5\n\n0\n\n0\n\n0\n\n2000");
    EXPECT_EQ(ui::StatisticsColumn(ints, 2), "PSA\n\n12\n\n0\n\n22\n\n0\n\n0\n\n0\n\n6\n\n3000");
    // The ZOMBIE kills are 4 + 6 = 10, while its losses show just the 7 taken from GUR.
    EXPECT_EQ(ui::StatisticsColumn(ints, 3), "ZOMBIE\n\n13\n\n10\n\n23\n\n7\n\n0\n\n0\n\n0\n\n4000");
    EXPECT_EQ(ui::StatisticsColumn(ints, -1), std::nullopt);
}

// ForceRemove takes the unit out without counting a death, a kill or damage. After it the second
// figure, units alive, goes from 1 back to 0 and the rest of the column stays zero.
TEST(StatisticsColumns, ARemovedUnitChangesOnlyTheAliveCount) {
    ControlWorld w;
    BotBase& bot = *w.scene.Instantiate(*unit_tests::UnitTestWorld::Template(units::BotFaction::APR,
                                                                              units::BotType::MELEE),
                                        glm::vec3(0.0f)).GetComponent<BotBase>();
    w.Frames(1);
    EXPECT_EQ(ui::StatisticsColumn(w.data->TheInts, 1), "APR\n\n1\n\n0\n\n0\n\n0\n\n0\n\n0\n\n0\n\n0");
    bot.ForceRemove();
    w.Frames(1);
    EXPECT_EQ(ui::StatisticsColumn(w.data->TheInts, 1), "APR\n\n0\n\n0\n\n0\n\n0\n\n0\n\n0\n\n0\n\n0");
}

// A second message has to restart the half second. Counted from the first, the text would vanish
// 0.2 s after the second was shown, well before the check at 0.45 s.
TEST(MessageLine, EmptiesHalfASecondAfterTheLastMessage) {
    ControlWorld w;
    auto* line = w.scene.FindByName("Message Line")->GetComponent<ui::DebugText>();
    auto* text = line->GetComponent<engine::ui::Text>();
    line->Show("first");
    w.Frames(18);  // 0.3 s
    EXPECT_EQ(text->text, "first");
    line->Show("second");
    w.Frames(27);  // 0.45 s after the second
    EXPECT_EQ(text->text, "second");
    // Brings the total to 31 frames, about 0.52 s after the second message, just past the limit.
    w.Frames(4);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(line->TheBoolean);
}

TEST(HostilitySwitches, FlipTheRegistryAndTheirLabelsFromTheDefaults) {
    ControlWorld w;
    w.Click("Hostility Page Opener");
    w.Frames(1);
    // The order has to match the registry flags from GURHostileToAPR on, because the loop uses one
    // index for both.
    const char* names[] = {"Hostile GUR To APR", "Hostile GUR To PSA", "Hostile APR To GUR",
                           "Hostile APR To PSA", "Hostile PSA To GUR", "Hostile PSA To APR"};
    for (int k = 0; k < 6; ++k) {
        auto* label = w.scene.FindByName(names[k])->Children()[0]->GetComponent<ui::TextHostileButton>();
        // The state is read before the click, so the test works for either default and asks only
        // that label and registry agree and then both flip.
        const bool before = w.data->TheBoolean[units::DataBool::GURHostileToAPR + k];
        EXPECT_EQ(label->TheBool, before) << names[k];
        w.Click(names[k]);
        w.Frames(1);
        EXPECT_EQ(w.data->TheBoolean[units::DataBool::GURHostileToAPR + k], !before) << names[k];
        EXPECT_EQ(label->TheBool, !before) << names[k];
        // Entry 1 of the label's texts and colors belongs to the hostile state and entry 0 to the
        // other. A switch that was on is therefore expected to show entry 0 after the click.
        EXPECT_EQ(label->TheText->text, label->TheStrings[before ? 0 : 1]) << names[k];
        EXPECT_EQ(label->TheText->color, label->TheColors[before ? 0 : 1]) << names[k];
    }
    // The count runs over the whole test and comes to six for the six switches, although the page
    // opener was clicked as well.
    EXPECT_EQ(w.Count("UIAudio.set"), 6);
}

TEST(ColorLabel, FollowsItsOwnFlagAndLeavesTheText) {
    // A bare scene is enough here, since this label goes by its own flag and needs no registry.
    engine::Scene scene(1);
    engine::GameObject& o = scene.CreateObject("Label");
    auto& text = o.AddComponent<engine::ui::Text>();
    text.text = "快速";
    auto& label = o.AddComponent<ui::TextColorChange>();
    // Entry 0 is the color while the flag is off, entry 1 while it is on; the frame applies them,
    // so a step follows each state before the color is read.
    label.ColorName = {engine::Color(0, 0, 0, 1), engine::Color(0, 1, 1, 1)};
    scene.Step(kFrame);
    EXPECT_EQ(text.color, engine::Color(0, 0, 0, 1));
    label.SetBool();
    scene.Step(kFrame);
    EXPECT_EQ(text.color, engine::Color(0, 1, 1, 1));
    EXPECT_EQ(text.text, "快速");
}

}  // namespace
}  // namespace control_tests
