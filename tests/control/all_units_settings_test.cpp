// The settings for all units through their buttons: each bulk order's count
// and message under the faction filter, the empty filter, the gun permission,
// the zombie armour levels and the defaults for units placed by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "control_test_world.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "ui/all_units_settings.h"

namespace control_tests {
namespace {

using units::BotFaction;
using units::BotType;
namespace DataBool = units::DataBool;

// The tests click a button by its object name and read the effect back from the data, the units,
// the message line or the count of played sounds. The constructor opens the settings page and runs
// one frame, so a test can click at once.
struct SettingsWorld : ControlWorld {
    SettingsWorld() {
        Click("Settings Page Opener");
        Frames(1);
    }
    BotBase& Spawn(BotFaction f, BotType t, float x) {
        return *scene.Instantiate(*unit_tests::UnitTestWorld::Template(f, t), {x, 0.0f, 25.0f})
                    .GetComponent<BotBase>();
    }
    // 3 APR and 5 GUR units and 2 zombies with their weapons readied, holding
    // their fire, every permission on.
    void Army() {
        // Units().size() is read before the spawn, so on an empty map the units stand 10 apart,
        // from -45 to 45. The large delay outlasts these tests and keeps the units from acting by
        // themselves.
        for (auto [f, t] : {std::pair{BotFaction::APR, BotType::MELEE}, {BotFaction::APR, BotType::AK12},
                            {BotFaction::APR, BotType::M590}, {BotFaction::GUR, BotType::MELEE},
                            {BotFaction::GUR, BotType::MELEE}, {BotFaction::GUR, BotType::M4},
                            {BotFaction::GUR, BotType::SHIELD}, {BotFaction::GUR, BotType::MP5},
                            {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL}, {BotFaction::ZOMBIE, BotType::ZOMBIECOFFIN}})
            Spawn(f, t, -45.0f + 10.0f * static_cast<float>(Units().size())).Floats[units::BotFloat::ThinkDelay] =
                1000.0f;
        Frames(180);
        // Set after the frames, once the units have started, so that their start cannot put other
        // values over these.
        for (BotBase* b : Units())
            for (int slot : {BotBool::MoveAllowed, BotBool::PatrolAllowed, BotBool::FireAtWill}) b->Boolean[slot] = true;
    }
    // Goes past the filter button. 0 stands for all factions; otherwise the value is the faction's
    // index plus one, so 1 is GUR and 4 is ZOMBIE.
    void Filter(int value) { data->TheInts[units::DataInt::FactionFilter] = value; }
    std::string Message() {
        return scene.FindByName("Message Line")->GetComponent<engine::ui::Text>()->text;
    }
    engine::ui::Text& LabelText(const std::string& button) {
        return *scene.FindByName(button)->Children()[0]->GetComponent<engine::ui::Text>();
    }
    std::string Label(const std::string& button) { return LabelText(button).text; }
    // The count runs from the creation of the world, so a test compares it with the value before a
    // click or starts from a new world.
    int Sures() const { return Count("UIAudio.sure"); }
    int Sets() const { return Count("UIAudio.set"); }
};

// The name carries the enum's number, so renumbering SetType changes which button a test clicks.
std::string OrderButton(ui::BotSetButton::SetType t) { return "Bulk Order " + std::to_string(static_cast<int>(t)); }

TEST(BulkOrders, CountTheUnitsReachedUnderTheFilter) {
    using T = ui::BotSetButton::SetType;
    using Check = std::function<bool(const BotBase&)>;
    struct Case {
        int filter;
        T order;
        const char* message;
        Check reached;  // true for every unit the order should have changed
    };
    auto flag = [](int slot, bool v) { return [=](const BotBase& b) { return b.Boolean[slot] == v; }; };
    // The counts follow from Army(): 3 APR units, 3 + 5 + 2 = 10 in total, and of the 5 GUR units
    // just the M4 and the MP5 have a gun, which gives 2. A reload reaches the AK12, M590, M4 and
    // MP5, so 4. Zombies have no gun, so an attack order on them matches no unit.
    const Case cases[] = {
        {2, T::StopMove, "已应用于 3 单位", flag(BotBool::MoveAllowed, false)},
        {0, T::StopPatrol, "已应用于 10 单位", flag(BotBool::PatrolAllowed, false)},
        {1, T::StopAttack, "已应用于 2 单位", flag(BotBool::FireAtWill, false)},
        {4, T::AllowAttack, "无单位符合条件", nullptr},
        {0, T::SearchOrder, "已应用于 10 单位", nullptr},
        // The full pump shotgun's reload ends at once and still counts.
        {0, T::TacticsReload, "已应用于 4 单位", nullptr},
    };
    for (const Case& c : cases) {
        // A new world per row: flags cleared by one order would otherwise hide what the next one
        // does, and the sound count would not be 1.
        SettingsWorld w;
        w.Army();
        w.Filter(c.filter);
        w.Click(OrderButton(c.order));
        EXPECT_EQ(w.Message(), c.message) << OrderButton(c.order);
        // The sound is also expected in the row that matches no unit; silence is kept for a filter
        // that no unit passes.
        EXPECT_EQ(w.Sures(), 1) << OrderButton(c.order);
        if (!c.reached) continue;
        for (BotBase* b : w.Units()) {
            const bool passes = c.filter == 0 || units::Index(b->Faction) == c.filter - 1;
            const bool armedOnly = c.order == T::StopAttack;
            // Units left out must fail the check, which means their flag is still true from
            // Army(). With filter 1, GUR has index 0 and passes, yet StopAttack still skips its
            // two knives and its shield for want of a gun.
            if (passes && (!armedOnly || b->Boolean[BotBool::HasGun]))
                EXPECT_TRUE(c.reached(*b)) << OrderButton(c.order) << " " << units::KindName(b->Type);
            else
                EXPECT_FALSE(c.reached(*b)) << OrderButton(c.order) << " " << units::KindName(b->Type);
        }
    }
}

TEST(BulkOrders, AReloadSkipsBusyUnitsAndKnivesAndClearingRemovesEveryListedUnit) {
    using T = ui::BotSetButton::SetType;
    SettingsWorld w;
    w.Army();
    // Of the four guns this takes out the busy M4 and the MP5 with a knife in hand, leaving the
    // AK12 and the M590.
    for (BotBase* b : w.Units()) {
        if (b->Type == BotType::M4) b->Boolean[BotBool::WeaponBusy] = true;
        if (b->Type == BotType::MP5) b->Boolean[BotBool::KnifeInHand] = true;
    }
    w.Click(OrderButton(T::TacticsReload));
    EXPECT_EQ(w.Message(), "已应用于 2 单位");

    // A frame after its death the unit is off the list, so clearing reaches 10 - 1 = 9, and the
    // corpse, which has another tag, is not removed.
    BotBase& dying = *w.Units().front();
    dying.Damage(100000, BotFaction::ZOMBIE);
    w.Frames(1);
    w.Click(OrderButton(T::ClearOrder));
    EXPECT_EQ(w.Message(), "已应用于 9 单位");
    w.Frames(1);
    EXPECT_TRUE(w.Units().empty());
    EXPECT_EQ(w.scene.FindAllWithTag("Bot Death").size(), 1u) << "the corpse stays";
}

// Unlike the selected unit's own switches, the bulk stops only clear the permission.
TEST(BulkOrders, StopMoveAndStopPatrolLeaveWalkingUnitsOnTheirPaths) {
    using T = ui::BotSetButton::SetType;
    SettingsWorld w;
    w.Army();
    // The counts are matched by position afterwards, so the list must keep its length and order
    // between the two readings.
    std::vector<int> resets;
    for (BotBase* b : w.Units()) resets.push_back(unit_tests::UnitTestWorld::Mover(*b).pathResets);
    w.Click(OrderButton(T::StopMove));
    w.Click(OrderButton(T::StopPatrol));
    ASSERT_EQ(w.Units().size(), resets.size());
    for (size_t i = 0; i < resets.size(); ++i)
        EXPECT_EQ(unit_tests::UnitTestWorld::Mover(*w.Units()[i]).pathResets, resets[i])
            << units::KindName(w.Units()[i]->Type);
}

// The search order looks 500 units far, well past any unit's sight.
TEST(BulkOrders, ASearchOrderFindsHostileUnitsFarBeyondSight) {
    using T = ui::BotSetButton::SetType;
    SettingsWorld w;
    BotBase& gur = w.Spawn(BotFaction::GUR, BotType::M4, -150.0f);
    BotBase& apr = w.Spawn(BotFaction::APR, BotType::AKM, 150.0f);
    for (BotBase* b : {&gur, &apr}) {
        b->Object().AddComponent<engine::SphereCollider>().radius = 1.0f;
        // The large timer holds back the units' own search, so a target can come from the order
        // alone.
        b->Floats[units::BotFloat::SearchTimer] = 1000.0f;
    }
    w.Frames(1);
    // The units stand 300 apart. If sight reached that far, finding the target would prove nothing
    // about the order's longer range.
    ASSERT_GT(300.0f, gur.Floats[units::BotFloat::SightRange]);
    w.Filter(1);
    w.Click(OrderButton(T::SearchOrder));
    EXPECT_EQ(w.Message(), "已应用于 1 单位");
    EXPECT_EQ(gur.Objects[units::BotObject::TargetObject].get(), &apr.Object());
    EXPECT_TRUE(gur.Boolean[BotBool::HasTarget]);
    EXPECT_FALSE(apr.Boolean[BotBool::HasTarget]) << "APR is not in the filter";
}

TEST(BulkOrders, NoUnitOfTheFactionMeansNoSoundAndNoMessage) {
    using T = ui::BotSetButton::SetType;
    SettingsWorld w;
    w.Click(OrderButton(T::AllowMove));  // no unit at all
    w.Army();
    w.Filter(3);  // PSA: none on the map
    w.Click(OrderButton(T::AllowMove));
    EXPECT_EQ(w.Message(), "");
    EXPECT_EQ(w.Sures(), 0);
}

TEST(BulkOrders, OnlyKnivesAndZombiesGiveNoUnitMatched) {
    using T = ui::BotSetButton::SetType;
    SettingsWorld w;
    // Here units pass the filter but have no gun, which gives a message, unlike the silence when
    // no unit passes.
    w.Spawn(BotFaction::GUR, BotType::MELEE, 0.0f);
    w.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, 20.0f);
    w.Frames(1);
    w.Click(OrderButton(T::AllowAttack));
    EXPECT_EQ(w.Message(), "无单位符合条件");
    // At 60 frames a second, half a second is 30 frames; one more takes the run past it.
    w.Frames(31);
    EXPECT_EQ(w.Message(), "") << "the line empties after half a second";
}

TEST(SettingsButtons, FilterArmourGunsAndNewUnitDefaults) {
    SettingsWorld w;
    const char* filters[] = {"对象：GUR", "对象：APR", "对象：PSA", "对象：ZOMBIE", "对象：全部单位"};
    // Distinct sizes let the font size show which entry the button took.
    w.scene.FindByName("Faction Filter")->GetComponent<ui::FilterButton>()->TheSizes = {20, 21, 22, 23, 24};
    for (int k = 0; k < 5; ++k) {
        const int sets = w.Sets();
        w.Click("Faction Filter");
        EXPECT_EQ(w.Sets(), sets + 1) << "the filter sounds";
        w.Frames(1);
        // The filter starts at 0, so five clicks give 1, 2, 3, 4 and back to 0. That is why
        // filters[] begins with GUR and ends with the label for all units.
        EXPECT_EQ(w.data->TheInts[units::DataInt::FactionFilter], (k + 1) % 5);
        EXPECT_EQ(w.Label("Faction Filter"), filters[k]);
        EXPECT_EQ(w.LabelText("Faction Filter").fontSize, 20 + (k + 1) % 5) << filters[k];
    }

    // Each of the first three clicks adds a level and keeps the lower ones; the fourth clears all
    // three flags.
    const std::array<bool, 3> levels[] = {{true, false, false}, {true, true, false}, {true, true, true},
                                          {false, false, false}};
    const auto& armour = *w.scene.FindByName("Zombie Armor")->GetComponent<ui::ZombieArmorSetButton>();
    for (const auto& expected : levels) {
        const int sets = w.Sets();
        w.Click("Zombie Armor");
        EXPECT_EQ(w.Sets(), sets + 1) << "the armour button sounds";
        for (int l = 0; l < 3; ++l) EXPECT_EQ(w.data->TheBoolean[DataBool::ZombieArmorLevel + l], expected[l]);
        w.Frames(1);
        EXPECT_EQ(w.LabelText("Zombie Armor").color, armour.TheColors[armour.CurrentState]);
        EXPECT_EQ(w.Label("Zombie Armor"), armour.ThatText[armour.CurrentState]);
    }
    w.Frames(1);
    EXPECT_EQ(w.Label("Zombie Armor"), "僵尸护甲：无");

    BotBase& rifle = w.Spawn(BotFaction::GUR, BotType::M4, 0.0f);
    w.Frames(180);
    // If the gun were not out by now, the later check that GunMode is off would pass without the
    // switch doing a thing.
    ASSERT_TRUE(rifle.Boolean[BotBool::GunMode]);
    const int sets = w.Sets();
    w.Click("Allow Guns");
    EXPECT_EQ(w.Sets(), sets + 1) << "the gun switch sounds";
    w.Frames(1);
    EXPECT_FALSE(w.data->TheBoolean[DataBool::AllowGuns]);
    EXPECT_FALSE(rifle.Boolean[BotBool::GunMode]);
    EXPECT_EQ(w.Label("Allow Guns"), "枪械：禁用");
    EXPECT_EQ(w.LabelText("Allow Guns").color,
              w.scene.FindByName("Allow Guns")->GetComponent<ui::WeaponAllowButton>()->TheColors[0]);
    w.Click("Allow Guns");
    EXPECT_TRUE(rifle.Boolean[BotBool::GunMode]) << "restored at once";

    // The index k ties the flag, the label and the button named New Unit k together, so the lists
    // must keep the same order. The defaults start on, since one click has to turn them off.
    const int flags[] = {DataBool::NewBotPatrol, DataBool::NewBotMove, DataBool::NewBotAttack};
    const char* off[] = {"新单位巡逻：关闭", "新单位移动：关闭", "新单位开火：关闭"};
    for (int k = 0; k < 3; ++k) {
        const std::string name = "New Unit " + std::to_string(k);
        const int before = w.Sets();
        w.Click(name);
        EXPECT_EQ(w.Sets(), before + 1) << name << " sounds";
        w.Frames(1);
        EXPECT_FALSE(w.data->TheBoolean[flags[k]]) << name;
        EXPECT_EQ(w.Label(name), off[k]);
        EXPECT_EQ(w.LabelText(name).color, w.scene.FindByName(name)->GetComponent<ui::NewSpawnSetButton>()->TheColors[0]);
    }
}


// A unit that is dead but still tagged "Bot" is no unit for a bulk order.
TEST(BulkOrders, DeadUnitsStillTaggedAsUnitsAreLeftOut) {
    using T = ui::BotSetButton::SetType;
    SettingsWorld w;
    BotBase& alive = w.Spawn(BotFaction::GUR, BotType::MELEE, -20.0f);
    BotBase& dead = w.Spawn(BotFaction::GUR, BotType::MELEE, 0.0f);
    BotBase& deadAPR = w.Spawn(BotFaction::APR, BotType::MELEE, 20.0f);
    for (BotBase* b : {&alive, &dead, &deadAPR}) b->Boolean[BotBool::MoveAllowed] = true;
    // Setting the flag by hand, instead of dealing damage, leaves the unit in place with its tag,
    // which is the state under test.
    dead.Boolean[BotBool::IsDead] = true;
    deadAPR.Boolean[BotBool::IsDead] = true;

    w.Filter(1);  // GUR
    w.Click(OrderButton(T::StopMove));
    EXPECT_EQ(w.Message(), "已应用于 1 单位");
    EXPECT_FALSE(alive.Boolean[BotBool::MoveAllowed]);
    EXPECT_TRUE(dead.Boolean[BotBool::MoveAllowed]);
    EXPECT_EQ(w.Sures(), 1);

    // Only dead units of the faction: nothing is said and nothing sounds.
    w.Frames(60);  // the first message has gone
    ASSERT_EQ(w.Message(), "");
    const int sures = w.Sures();
    // The sole APR unit is dead, so the result is the same as for a faction without units:
    // silence, not the message that no unit matched.
    w.Filter(2);  // APR
    w.Click(OrderButton(T::StopMove));
    EXPECT_EQ(w.Message(), "");
    EXPECT_EQ(w.Sures(), sures);
    EXPECT_TRUE(deadAPR.Boolean[BotBool::MoveAllowed]);
}

}  // namespace
}  // namespace control_tests
