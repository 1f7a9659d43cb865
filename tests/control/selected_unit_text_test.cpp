// The selected unit's description: the pieces by display kind and state, and
// the panel that follows the selection and drops it when the unit dies.
#include <gtest/gtest.h>

#include <functional>

#include "control_test_world.h"
#include "engine/ui/text.h"
#include "ui/bot_information_text.h"

namespace control_tests {
namespace {

namespace BotInt = units::BotInt;
using units::BotFaction;
using units::BotType;

// Checks the description as blocks joined by an empty line: title, health, then armor, shield or
// coffin strength, ammunition and malfunction where they apply. A row spawns its own unit,
// overwrites the values the text is built from and compares the result character by character,
// trailing empty line included.
TEST(SelectedUnitText, PiecesByKindAndState) {
    struct Case {
        BotFaction faction;
        BotType type;
        // toughness goes to the ShieldToughness slot for shields and coffins alike; the kind
        // decides whether the line reads SHIELD or COFFIN. For kinds without ammunition, rounds
        // stays 0 and the text has no AMMO line.
        int health, armor, toughness, rounds;
        bool jammed;
        const char* text;
    };
    // Zero is treated differently by line. Armor 0 and toughness 0 drop their line, while 0 rounds
    // keep it as "AMMO NULL". The pump shotguns M590 and M870 end at the ammunition and show no
    // malfunction even when jammed. The other guns here put an empty line after the ammunition, so
    // an unjammed VSS with 10 rounds ends in "AMMO 10\n\n" and a jammed MK18 goes on with "WEAPON
    // MALFUNCTION".
    const Case cases[] = {
        {BotFaction::GUR, BotType::MELEE, 100, 0, 0, 0, false, "GUR MELEE\n\nHEALTH 100"},
        {BotFaction::APR, BotType::MELEE, 90, 50, 0, 0, false, "APR MELEE\n\nHEALTH 90\n\nARMOR 50"},
        {BotFaction::PSA, BotType::SHIELD, 100, 20, 300, 0, false, "PSA SHIELD\n\nHEALTH 100\n\nARMOR 20\n\nSHIELD 300"},
        {BotFaction::PSA, BotType::SHIELD, 100, 20, 0, 0, false, "PSA SHIELD\n\nHEALTH 100\n\nARMOR 20"},
        {BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, 80, 0, 0, 0, false, "ZOMBIE\n\nHEALTH 80"},
        {BotFaction::ZOMBIE, BotType::ZOMBIESPEEDINESS, 60, 10, 0, 0, false, "SPEEDINESS ZOMBIE\n\nHEALTH 60\n\nARMOR 10"},
        {BotFaction::ZOMBIE, BotType::ZOMBIECOFFIN, 80, 0, 200, 0, false, "COFFIN ZOMBIE\n\nHEALTH 80\n\nCOFFIN 200"},
        {BotFaction::ZOMBIE, BotType::ZOMBIEBOOMERSHIELD, 50, 0, 120, 0, false,
         "BOOMER SHIELD ZOMBIE\n\nHEALTH 50\n\nSHIELD 120"},
        {BotFaction::ZOMBIE, BotType::ZOMBIEBOOMERCOFFIN, 50, 0, 0, 0, false, "BOOMER COFFIN ZOMBIE\n\nHEALTH 50"},
        {BotFaction::GUR, BotType::M590, 100, 0, 0, 0, true, "GUR M590\n\nHEALTH 100\n\nAMMO NULL"},
        {BotFaction::PSA, BotType::M590PSA, 100, 0, 0, 7, false, "PSA M590\n\nHEALTH 100\n\nAMMO 7"},
        {BotFaction::GUR, BotType::M870, 100, 0, 0, 3, true, "GUR M870\n\nHEALTH 100\n\nAMMO 3"},
        {BotFaction::PSA, BotType::MK18, 100, 0, 0, 12, true,
         "PSA MK-18 MOD.1\n\nHEALTH 100\n\nAMMO 12\n\nWEAPON MALFUNCTION"},
        {BotFaction::APR, BotType::AK12, 100, 30, 0, 0, true,
         "APR AK-12\n\nHEALTH 100\n\nARMOR 30\n\nAMMO NULL\n\nWEAPON MALFUNCTION"},
        {BotFaction::APR, BotType::VSS, 100, 0, 0, 10, false, "APR VSS\n\nHEALTH 100\n\nAMMO 10\n\n"},
        {BotFaction::PSA, BotType::M16PSA, 100, 0, 0, 30, false, "PSA M16A4\n\nHEALTH 100\n\nAMMO 30\n\n"},
        {BotFaction::PSA, BotType::GL40PSA, 100, 0, 0, 1, false, "PSA MK-13 EGLM\n\nHEALTH 100\n\nAMMO 1\n\n"},
        {BotFaction::GUR, BotType::MP5, 100, 0, 0, 30, false, "GUR MP5-T\n\nHEALTH 100\n\nAMMO 30\n\n"},
    };
    unit_tests::UnitTestWorld world;
    for (const Case& c : cases) {
        // A new unit for each row gets the kind's own display name from its spawn, so the title is
        // checked together with the numbers. Units of earlier rows stay in the world, which does
        // no harm because the text is built from the one unit passed in.
        BotBase& bot = world.Spawn(c.faction, c.type);
        bot.Ints[BotInt::Health] = c.health;
        bot.Ints[BotInt::Armor] = c.armor;
        bot.Ints[BotInt::ShieldToughness] = c.toughness;
        bot.Ints[BotInt::RoundsLoaded] = c.rounds;
        bot.Boolean[BotBool::Jammed] = c.jammed;
        // The result is optional: a missing description compares unequal to the expected text and
        // fails the row, so no separate check for a value is needed.
        EXPECT_EQ(ui::BotInformation(bot), c.text) << units::KindName(c.type);
    }
    // The description is chosen by Name, not by Type. This unit is a plain GUR melee, but its name
    // is set to the count of names, one past the last valid value, and the answer is no value at
    // all instead of an empty or partial text.
    BotBase& odd = world.Spawn(BotFaction::GUR, BotType::MELEE);
    odd.Name = static_cast<units::BotName>(BotBase::kNameCount);
    EXPECT_EQ(ui::BotInformation(odd), std::nullopt);
}

// Every armed display kind but the two pump shotguns: its own name, the ammunition
// line with the empty line after it and the malfunction line.
TEST(SelectedUnitText, EveryArmedDisplayKindShowsItsName) {
    using N = units::BotName;
    // The M16 and M16PSA names share the text "M16A4", so a shown name can't be turned back into a
    // single kind.
    const std::pair<N, const char*> names[] = {
        {N::MR133, "MR-133"},       {N::M12K, "M12K"},           {N::MP5, "MP5-T"},
        {N::MP7A1, "MP7A1"},        {N::MP7A2, "MP7A2"},         {N::P90, "P90"},
        {N::PP1901, "PP-19.01"},    {N::SR2M, "SR-2M"},          {N::GL40, "GL-40"},
        {N::GL40PSA, "MK-13 EGLM"}, {N::M16, "M16A4"},           {N::M4, "M4"},
        {N::M4GL, "M4 MOD.M203"},   {N::M16PSA, "M16A4"},        {N::MK18, "MK-18 MOD.1"},
        {N::AKM, "AKM"},            {N::AKMGL, "AKM GL"},        {N::AK12, "AK-12"},
        {N::AK12GL, "AK-12 GL"},    {N::AK105, "AK-105"},        {N::ASVAL, "AS-VAL"},
        {N::MK16, "MK-16"},         {N::MK16GL, "MK-16 EGLM"},   {N::MK17, "MK-17"},
        {N::M14, "M14"},            {N::MK14, "MK-14"},          {N::M17, "M17"},
        {N::M24, "M24"},            {N::M24PSA, "M24 MOD.1"},    {N::SV98, "SV-98"},
        {N::SVD, "SVD"},            {N::VSS, "VSS"},
    };
    unit_tests::UnitTestWorld world;
    // One unit serves for the whole table. Its faction stays APR and its type AK12 while Name
    // alone changes, so a PSA name such as GL40PSA is expected as "APR MK-13 EGLM".
    BotBase& bot = world.Spawn(BotFaction::APR, BotType::AK12);
    bot.Ints[BotInt::Health] = 100;
    bot.Ints[BotInt::Armor] = 0;
    // Rounds above zero and a jam together bring out both weapon lines in one text; with armor at
    // 0 nothing stands between health and ammunition.
    bot.Ints[BotInt::RoundsLoaded] = 5;
    bot.Boolean[BotBool::Jammed] = true;
    for (const auto& [name, shown] : names) {
        bot.Name = name;
        EXPECT_EQ(ui::BotInformation(bot),
                  std::string("APR ") + shown + "\n\nHEALTH 100\n\nAMMO 5\n\nWEAPON MALFUNCTION")
            << shown;
    }
}

// Adds to the control scene the two things the panel tests share: reading the description label
// and putting a unit into the selected state without going through a tap.
struct SelectionWorld : ControlWorld {
    // The label is looked up anew at each call. The scene must hold an object of this name with a
    // Text component, since neither result is tested before it is used.
    engine::ui::Text& Info() {
        return *scene.FindByName("Selected Unit Text")->GetComponent<engine::ui::Text>();
    }
    // What a tap on the unit does to the selection and the panels.
    void Select(BotBase& bot) {
        // The selection refers to the unit's scene object, not to its BotBase component, which is
        // why it can be compared and emptied apart from the unit's own state.
        controls->CurrentBot = &bot.Object();
        controls->Boolean[control::ControlFlag::Controlling] = true;
        bot.Boolean[BotBool::IsSelected] = true;
        // The three panels sit in consecutive slots from SelectedUnitPanels on; the tests below
        // use the last of them, offset 2, to tell whether the description is on screen.
        for (int k = 0; k < 3; ++k) control::SetShown(*data, DataUI::SelectedUnitPanels + k, true);
    }
};

// Takes one unit through selection, a change of kind and death, with a frame after each step
// because the label is refreshed by the frame and not by the change itself.
TEST(SelectedUnitPanel, FollowsTheUnitAndDropsTheSelectionWhenItDies) {
    SelectionWorld w;
    BotBase& bot = *w.scene.Instantiate(*unit_tests::UnitTestWorld::Template(BotFaction::PSA, BotType::SHIELD),
                                        glm::vec3(0.0f)).GetComponent<BotBase>();
    // This frame runs with a unit in the scene but no selection, so the empty text shows that a
    // unit's mere presence fills nothing.
    w.Frames(1);
    EXPECT_EQ(w.Info().text, "");
    w.Select(bot);
    w.Frames(1);
    // Compared with a description built now from the same unit, so the check holds whatever
    // health, armor and shield strength the template gives.
    EXPECT_EQ(w.Info().text, ui::BotInformation(bot));

    bot.DefaultShieldBroken();  // the kind becomes a knife fighter
    w.Frames(1);
    // rfind with start position 0 can match at the very beginning only, so this is a test for a
    // prefix. It leaves the health figure open and fixes just the new title and the line that
    // follows.
    EXPECT_EQ(w.Info().text.rfind("PSA MELEE\n\nHEALTH ", 0), 0u) << w.Info().text;

    // The object is taken before the fatal damage because the checks afterwards must not go
    // through the unit component, which may no longer be on a corpse.
    engine::GameObject& corpse = bot.Object();
    // The amount is far beyond the unit's health, so this single call kills it whatever the
    // template's values are.
    bot.Damage(100000, BotFaction::GUR);
    w.Frames(1);
    EXPECT_TRUE(corpse.IsAlive()) << "the corpse stays";
    EXPECT_EQ(w.Info().text, "");
    EXPECT_FALSE(w.controls->CurrentBot);
    EXPECT_FALSE(w.controls->Boolean[control::ControlFlag::Controlling]);
    EXPECT_FALSE(w.Shown(DataUI::SelectedUnitPanels + 2));
}


// While its panel is shown the text empties without a selection and when the selected object is gone.
TEST(SelectedUnitPanel, EmptiesWithoutASelectionAndWhenTheObjectIsGone) {
    // The two ways a selection can end without a death: the reference is cleared while the unit
    // lives on, or the unit is removed while it is still referred to.
    const std::pair<const char*, std::function<void(SelectionWorld&, BotBase&)>> ends[] = {
        {"selection empty", [](SelectionWorld& w, BotBase&) { w.controls->CurrentBot.reset(); }},
        {"object gone", [](SelectionWorld&, BotBase& bot) { bot.ForceRemove(); }},
    };
    // A new world for each ending keeps the removal or reset of one from reaching the next.
    for (const auto& [what, end] : ends) {
        SelectionWorld w;
        BotBase& bot = *w.scene.Instantiate(*unit_tests::UnitTestWorld::Template(BotFaction::GUR, BotType::M4),
                                            glm::vec3(0.0f)).GetComponent<BotBase>();
        w.Frames(1);
        w.Select(bot);
        w.Frames(1);
        // Without text at this point the final check for an empty label would pass even if the
        // ending had no effect.
        ASSERT_NE(w.Info().text, "") << what;
        w.controls->Boolean[control::ControlFlag::Controlling] = false;  // the panel alone sees the change
        end(w, bot);
        w.Frames(1);
        // The panel must still be shown here. If it were hidden, the empty text would say nothing
        // about how a visible panel reacts.
        ASSERT_TRUE(w.Shown(DataUI::SelectedUnitPanels + 2)) << what;
        EXPECT_EQ(w.Info().text, "") << what;
    }
}

}  // namespace
}  // namespace control_tests
