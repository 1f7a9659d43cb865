// Placement by hand: arming by unit buttons, single and four-unit placement,
// the defaults copied before a unit's start step, and a button whose name
// matches no kind.
#include <gtest/gtest.h>

#include "control/ui_audio_play.h"
#include "control_test_world.h"
#include "engine/render/camera.h"
#include "ui/spawn_select_button.h"

using namespace control_tests;
using units::BotFaction;
using units::BotType;

namespace {

// Keeps the order in which Units lists them. The offset test compares by index, so it relies on
// that order matching the order of placement.
std::vector<glm::vec3> Positions(const ControlWorld& w) {
    std::vector<glm::vec3> out;
    for (BotBase* b : w.Units()) out.push_back(b->GetTransform().Position());
    return out;
}

}  // namespace

TEST(Placement, EveryButtonArmsItsOwnTemplate) {
    ControlWorld w;
    // Buttons count from 1 and button k arms from slot k, while the armed template sits in a slot
    // of its own. Comparing the two slots shows which template was copied.
    for (int k = 1; k <= control::kUnitButtonCount; ++k) {
        w.ArmButton(k);
        ASSERT_TRUE(w.spawn->AllowSpawn);
        EXPECT_EQ(w.spawn->TheBots[control::kArmedSlot], w.spawn->TheBots[k]) << "button " << k;
    }
    // The operation names are the button names without blanks and hyphens.
    const auto& ops = control::ArmingOperations();
    // This table counts from 0, unlike the buttons: entry 22 belongs to button 23, and entry 28 is
    // GUR M4 GL, button 29.
    EXPECT_STREQ(ops[22].name, "APR PP-19-01");
    EXPECT_EQ(ops[22].ready, &control::SpawnSystem::ReadyAPRPP1901);
    EXPECT_EQ(ops[28].ready, &control::SpawnSystem::ReadyGURM4GL);
    EXPECT_EQ(ops[49].ready, &control::SpawnSystem::ReadyAPRVSS);
}

// A unit button is known by its object's name: each of the 50 names arms its own slot.
TEST(Placement, EachButtonNameArmsItsSlot) {
    // The order is the contract here: the name at index k - 1 must arm slot k. A kind inserted in
    // the middle shifts the slots of those after it, and the button numbers used in the other
    // tests with them.
    const char* const names[] = {
        "GUR Melee",     "APR Melee",    "PSA Melee",     "GUR Shield",           "APR Shield",
        "PSA Shield",    "Zombie Normal", "Zombie Speediness", "Zombie Boomer",   "Zombie Shield",
        "Zombie Coffin", "GUR M590",     "GUR M870",      "APR MR-133",           "APR M12K",
        "PSA M590",      "GUR MP5",      "GUR MP7",       "PSA MP7",              "GUR P90",
        "Zombie Boomer Shield", "Zombie Boomer Coffin", "APR PP-19-01", "APR SR-2M", "GUR GL-40",
        "PSA GL-40",     "GUR M16",      "GUR M4",        "GUR M4 GL",            "PSA M16",
        "PSA MK-18",     "APR M16",      "APR M4",        "APR AKM",              "APR AKM GL",
        "APR AK-12",     "APR AK-12 GL", "APR AK-105",    "APR AS-VAL",           "PSA MK-16",
        "PSA MK-16 GL",  "PSA MK-17",    "GUR M14",       "PSA MK-14",            "GUR M17",
        "GUR M24",       "PSA M24",      "APR SV-98",     "APR SVD",              "APR VSS",
    };
    ControlWorld w;
    engine::GameObject* parent = w.data->TheUIObjects[DataUI::InputLayer]->Parent();
    for (int k = 1; k <= control::kUnitButtonCount; ++k) {
        auto& button = w.scene.CreateObject(names[k - 1], parent).AddComponent<ui::SpawnSelectButton>();
        // Gives the new button a frame in the scene before it is used. All buttons share one
        // world, so a name that armed nothing would leave the previous button's template in place
        // and fail the comparison.
        w.Frames(1);
        button.Arm();
        EXPECT_EQ(w.spawn->TheBots[control::kArmedSlot], w.spawn->TheBots[k]) << names[k - 1];
    }
}

TEST(Placement, ArmingCancelsSelectionForbidsSelectingAndCatchesMapTaps) {
    ControlWorld w;
    w.ArmButton(28);  // GUR M4
    w.Tap(3, 4);
    w.Frames(1);
    BotBase* selected = w.Units().at(0);
    // The selection is set up by hand in the three places that hold it: the controller's current
    // unit, its Controlling flag and the unit's own IsSelected flag.
    w.controls->CurrentBot = &selected->Object();
    w.controls->Boolean[control::ControlFlag::Controlling] = true;
    selected->Boolean[BotBool::IsSelected] = true;

    // Arming the first button may have sounded already, so the check is for one more copy rather
    // than for a total.
    const int sureBefore = w.Count("UIAudio.sure");
    w.ArmButton(1);  // GUR Melee replaces the armed template
    EXPECT_EQ(w.spawn->TheBots[control::kArmedSlot], w.spawn->TheBots[1]);
    EXPECT_EQ(w.Count("UIAudio.sure"), sureBefore + 1);
    EXPECT_FALSE(w.controls->CurrentBot);
    EXPECT_FALSE(selected->Boolean[BotBool::IsSelected]);
    EXPECT_FALSE(w.controls->Boolean[control::ControlFlag::AllowControl]);
    EXPECT_TRUE(w.LayerCatches());
    EXPECT_TRUE(w.Shown(DataUI::SpawnModePanel));
    EXPECT_TRUE(w.Shown(DataUI::ModeCloseButton));
}

TEST(Placement, ButtonNamedForNoKindArmsNothingButEntersPlacementMode) {
    ControlWorld w;
    engine::GameObject& stray = w.scene.CreateObject("GUR Tank", w.data->TheUIObjects[DataUI::InputLayer]->Parent());
    stray.AddComponent<ui::SpawnSelectButton>();
    engine::GameObject& lower = w.scene.CreateObject("gur m4", stray.Parent());
    lower.AddComponent<ui::SpawnSelectButton>();
    w.Frames(1);

    // Nothing armed before: taps place nothing, but the mode is shown.
    stray.GetComponent<ui::SpawnSelectButton>()->Arm();
    EXPECT_EQ(w.Count("UIAudio.sure"), 0);
    // The panel and the map layer show placement mode, yet AllowSpawn stays false because no
    // template was armed. That is why the tap below places nothing.
    EXPECT_TRUE(w.spawn->AllowSpawn == false);
    EXPECT_TRUE(w.LayerCatches());
    EXPECT_TRUE(w.Shown(DataUI::SpawnModePanel));
    EXPECT_FALSE(w.controls->Boolean[control::ControlFlag::AllowControl]);
    w.Tap(0, 0);
    EXPECT_TRUE(w.Units().empty());

    // With a kind armed, a stray name (also one differing only in case) keeps it armed.
    w.ArmButton(7);  // Zombie Normal
    const int sure = w.Count("UIAudio.sure");
    lower.GetComponent<ui::SpawnSelectButton>()->Arm();
    stray.GetComponent<ui::SpawnSelectButton>()->Arm();
    EXPECT_EQ(w.Count("UIAudio.sure"), sure);
    EXPECT_EQ(w.spawn->TheBots[control::kArmedSlot], w.spawn->TheBots[7]);
    // The tap proves that the earlier kind is still usable, not merely still stored: one Zombie
    // Normal appears after two names that matched nothing.
    w.Tap(0, 0);
    ASSERT_EQ(w.Units().size(), 1u);
    EXPECT_EQ(w.Units()[0]->Type, BotType::ZOMBIENORMAL);
}

TEST(Placement, SingleAndFourUnitPlacementOffsets) {
    struct Case {
        const char* what;
        // Key::Count is not a key but the mark for no key held, and the loop tests for it before
        // calling SetKey.
        engine::Key held;  // Key::Count: none
        bool multSpawn;
        // The tap's y is the world's z: a tap at {10, 5} expects a unit at x 10, z 5.
        glm::vec2 tap;
        std::vector<glm::vec3> expected;
    };
    // The point is clamped first and the offsets are added afterwards. The tap at {-70, 40}
    // becomes x -50, z 30, and its four units stand at x -51 or -49 and z 29 or 31, so some lie
    // one unit outside the bounds. The order of the expected points matters, as they are compared
    // by index.
    const std::vector<Case> cases = {
        {"one unit at the point", engine::Key::Count, false, {10, 5}, {{10, 0, 5}}},
        {"right Shift does not count", engine::Key::RightShift, false, {10, 5}, {{10, 0, 5}}},
        {"left Shift: four diagonals, none at the point", engine::Key::LeftShift, false, {10, 5},
         {{9, 0, 4}, {11, 0, 6}, {9, 0, 6}, {11, 0, 4}}},
        {"MultSpawn as left Shift", engine::Key::Count, true, {10, 5}, {{9, 0, 4}, {11, 0, 6}, {9, 0, 6}, {11, 0, 4}}},
        {"beyond the bounds: on the clamped edge", engine::Key::Count, false, {70, -5}, {{50, 0, -5}}},
        {"Shift at a corner: 1 unit off the clamped point", engine::Key::LeftShift, false, {-70, 40},
         {{-51, 0, 29}, {-49, 0, 31}, {-51, 0, 31}, {-49, 0, 29}}},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps units, held keys and the MultSpawn flag from leaking
        // into the next one.
        ControlWorld w;
        w.ArmButton(27);  // GUR M16
        w.spawn->MultSpawn = c.multSpawn;
        if (c.held != engine::Key::Count) w.scene.GetInput().SetKey(c.held, true);
        w.Tap(c.tap.x, c.tap.y);
        const std::vector<glm::vec3> got = Positions(w);
        // Has to stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 0.1f) << c.what << " unit " << i;
            EXPECT_NEAR(got[i].z, c.expected[i].z, 0.1f) << c.what << " unit " << i;
        }
    }
}

// Each of the four units gets the defaults, not only the first one created.
TEST(Placement, EveryUnitOfAFourUnitPlacementTakesTheNewUnitDefaults) {
    ControlWorld w;
    // A reference, so the writes reach the world's own defaults. They are set before the tap,
    // since placement copies them into the new units.
    std::vector<bool>& d = w.data->TheBoolean;
    d[units::DataBool::NewBotMove] = false;
    d[units::DataBool::NewBotPatrol] = false;
    d[units::DataBool::NewBotAttack] = false;
    w.ArmButton(27);  // GUR M16
    w.scene.GetInput().SetKey(engine::Key::LeftShift, true);
    w.Tap(10, 5);
    const std::vector<BotBase*> units = w.Units();
    ASSERT_EQ(units.size(), 4u);
    for (size_t i = 0; i < units.size(); ++i) {
        EXPECT_FALSE(units[i]->Boolean[BotBool::MoveAllowed]) << "unit " << i;
        EXPECT_FALSE(units[i]->Boolean[BotBool::PatrolAllowed]) << "unit " << i;
        EXPECT_FALSE(units[i]->Boolean[BotBool::FireAtWill]) << "unit " << i;
    }
}

TEST(Placement, KindStaysArmedUntilClosed) {
    ControlWorld w;
    w.ArmButton(8);  // Zombie Speediness
    // The taps run from x -30 to 33 in steps of 7, inside the bounds, so none is clamped and the
    // groups of four in the second row stay apart.
    for (int i = 0; i < 10; ++i) w.Tap(-30.0f + 7.0f * i, 0);
    EXPECT_EQ(w.Units().size(), 10u);
    w.scene.GetInput().SetKey(engine::Key::LeftShift, true);
    for (int i = 0; i < 10; ++i) w.Tap(-30.0f + 7.0f * i, 20);
    // Ten single units and ten taps of four: 10 + 40 = 50.
    EXPECT_EQ(w.Units().size(), 50u);
    w.scene.GetInput().SetKey(engine::Key::LeftShift, false);

    // Set just before closing so that the check below shows the close button clearing it, not a
    // flag that was false all along.
    w.spawn->MultSpawn = true;
    w.Click("Mode Close Button");
    EXPECT_FALSE(w.spawn->AllowSpawn);
    EXPECT_FALSE(w.spawn->MultSpawn);
    EXPECT_FALSE(w.spawn->TheBots[control::kArmedSlot]);
    EXPECT_FALSE(w.LayerCatches());
    EXPECT_FALSE(w.Shown(DataUI::SpawnModePanel));
    EXPECT_FALSE(w.Shown(DataUI::ModeCloseButton));
    EXPECT_TRUE(w.controls->Boolean[control::ControlFlag::AllowControl]);
    EXPECT_EQ(w.Count("UIAudio.cancel"), 1);
    w.Tap(0, 0);  // the layer lets it through: nothing is placed
    EXPECT_EQ(w.Units().size(), 50u);

    // ClearBot empties the armed slot but leaves placement mode on.
    w.ArmButton(8);
    // Differs from closing: AllowSpawn stays true while the armed slot is empty, so a tap in that
    // state must cope with having no template.
    w.spawn->ClearBot();
    w.Tap(0, 0);
    EXPECT_EQ(w.Units().size(), 50u);
    EXPECT_TRUE(w.spawn->AllowSpawn);
}

TEST(Placement, NewUnitDefaultsAreCopiedBeforeTheStartStep) {
    struct Case {
        int button;
        bool move, patrol, attack;
        // Follows the attack default for the two armed kinds, buttons 28 and 42. For buttons 1 and
        // 10 it stays false even where the attack default is true.
        bool fireAtWill;   // what the unit starts with
        // True just when move and patrol are both false. One of them being allowed is enough to
        // keep the unit from holding its spot, as the first three cases show.
        bool holdsSpot;    // neither move nor patrol: it holds its spawn point from its start step
    };
    const std::vector<Case> cases = {
        {28, true, true, true, true, false},     // GUR M4: armed, takes the attack default
        {28, false, true, false, false, false},  // the armed kind gets false
        {1, true, false, true, false, false},    // GUR Melee keeps its template's FireAtWill
        {1, false, false, false, false, true},
        {10, false, false, true, false, true},   // Zombie Shield
        {42, false, false, true, true, true},    // PSA MK-17
    };
    for (const Case& c : cases) {
        ControlWorld w;
        std::vector<bool>& d = w.data->TheBoolean;
        d[units::DataBool::NewBotMove] = c.move;
        d[units::DataBool::NewBotPatrol] = c.patrol;
        d[units::DataBool::NewBotAttack] = c.attack;
        w.ArmButton(c.button);
        w.Tap(5, 5);
        ASSERT_EQ(w.Units().size(), 1u);
        BotBase& bot = *w.Units()[0];
        // No frame has run since the tap, so the three flags below come from the placement itself.
        // Copied any later, they would miss the start step that decides from them whether the unit
        // holds its spot.
        EXPECT_FALSE(bot.Started());
        EXPECT_EQ(bot.Boolean[BotBool::MoveAllowed], c.move) << c.button;
        EXPECT_EQ(bot.Boolean[BotBool::PatrolAllowed], c.patrol) << c.button;
        EXPECT_EQ(bot.Boolean[BotBool::FireAtWill], c.fireAtWill) << c.button;
        // This frame runs the start step. After it ForceMoving shows whether the unit holds its
        // spawn point, and its faction's alive count, found by adding the faction's index to
        // AliveCount, is 1.
        w.Frames(1);
        EXPECT_EQ(bot.Boolean[BotBool::ForceMoving], c.holdsSpot) << c.button;
        EXPECT_EQ(w.data->TheInts[units::DataInt::AliveCount + units::Index(bot.Faction)], 1);
    }
}

TEST(InterfaceSounds, EachCallDropsItsOwnCopy) {
    ControlWorld w;
    auto* audio = control::FindUIAudio(w.scene);
    ASSERT_NE(audio, nullptr);
    // With the listener away from the origin, a copy created at the camera would show up in the
    // position check below.
    engine::Camera::Main(w.scene)->GetTransform().SetPosition({25.0f, 60.0f, -10.0f});  // the listener moved away
    // Two calls with no frame between them must leave two copies; a shared, restarted sound would
    // leave one.
    audio->PlaySureAudio();
    audio->PlaySureAudio();
    audio->PlayClickAudio();
    audio->PlaySelectAudio();
    audio->PlaySetAudio();
    audio->PlayEnterAudio();
    audio->PlayCancelAudio();
    EXPECT_EQ(w.Count("UIAudio.sure"), 2);
    for (const char* name : {"UIAudio.click", "UIAudio.select", "UIAudio.set", "UIAudio.enter", "UIAudio.cancel"})
        EXPECT_EQ(w.Count(name), 1) << name;
    int copies = 0;
    w.scene.ForEachObject([&](engine::GameObject& o) {
        // Skips objects that are not sound copies, judged by the name prefix at position 0.
        if (o.Name().rfind("UIAudio.", 0) != 0) return;
        ++copies;
        EXPECT_EQ(o.GetTransform().Position(), glm::vec3(0.0f)) << o.Name() << " plays at the world origin";
        EXPECT_EQ(o.GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << o.Name();
    });
    // Two sure sounds and one each of the five others make 7, so no copy under another UIAudio
    // name slipped in.
    EXPECT_EQ(copies, 7);
    w.Frames(1);
    EXPECT_EQ(w.Count("UIAudio.sure"), 2);  // nothing cuts an earlier copy
}
