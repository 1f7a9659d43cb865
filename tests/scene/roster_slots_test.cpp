// Which unit each placement button arms and each wave slot sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/unit_roster.h"

using namespace scene;
using units::BotFaction;
using units::BotType;

namespace {

// The first word of a button's name is the faction of the unit it arms.
BotFaction FactionOfName(const std::string& name) {
    const std::string word = name.substr(0, name.find(' '));
    if (word == "GUR") return BotFaction::GUR;
    if (word == "APR") return BotFaction::APR;
    if (word == "PSA") return BotFaction::PSA;
    EXPECT_EQ(word, "Zombie") << name;
    return BotFaction::ZOMBIE;
}

}  // namespace

TEST(UnitRoster, EachButtonArmsTheFactionAndKindItsNameGives) {
    struct Button {
        const char* name;
        BotType kind;
    };
    // Button k at k - 1; where one weapon has twin kinds, the twin the templates choose.
    const Button buttons[kSpawnButtonCount] = {
        {"GUR Melee", BotType::MELEE},
        {"APR Melee", BotType::MELEE},
        {"PSA Melee", BotType::MELEE},
        {"GUR Shield", BotType::SHIELD},
        {"APR Shield", BotType::SHIELD},
        {"PSA Shield", BotType::SHIELD},
        {"Zombie Normal", BotType::ZOMBIENORMAL},
        {"Zombie Speediness", BotType::ZOMBIESPEEDINESS},
        {"Zombie Boomer", BotType::ZOMBIEBOOMER},
        {"Zombie Shield", BotType::ZOMBIESHIELD},
        {"Zombie Coffin", BotType::ZOMBIECOFFIN},
        {"GUR M590", BotType::M590},
        {"GUR M870", BotType::M870},
        {"APR MR-133", BotType::MR133},
        {"APR M12K", BotType::M12K},
        {"PSA M590", BotType::M590PSA},
        {"GUR MP5", BotType::MP5},
        {"GUR MP7", BotType::MP7A1},
        {"PSA MP7", BotType::MP7A2},
        {"GUR P90", BotType::P90},
        {"Zombie Boomer Shield", BotType::ZOMBIEBOOMERSHIELD},
        {"Zombie Boomer Coffin", BotType::ZOMBIEBOOMERCOFFIN},
        {"APR PP-19-01", BotType::PP1901},
        {"APR SR-2M", BotType::SR2M},
        {"GUR GL-40", BotType::GL40},
        {"PSA GL-40", BotType::GL40PSA},
        {"GUR M16", BotType::M16},
        {"GUR M4", BotType::M4},
        {"GUR M4 GL", BotType::M4GL},
        {"PSA M16", BotType::M16PSA},
        {"PSA MK-18", BotType::MK18},
        {"APR M16", BotType::M16},
        {"APR M4", BotType::M4},
        {"APR AKM", BotType::AKM},
        {"APR AKM GL", BotType::AKMGL},
        {"APR AK-12", BotType::AK12},
        {"APR AK-12 GL", BotType::AK12GL},
        {"APR AK-105", BotType::AK105},
        {"APR AS-VAL", BotType::ASVAL},
        {"PSA MK-16", BotType::MK16},
        {"PSA MK-16 GL", BotType::MK16GL},
        {"PSA MK-17", BotType::MK17},
        {"GUR M14", BotType::M14},
        {"PSA MK-14", BotType::MK14},
        {"GUR M17", BotType::M17},
        {"GUR M24", BotType::M24},
        {"PSA M24", BotType::M24PSA},
        {"APR SV-98", BotType::SV98},
        {"APR SVD", BotType::SVD},
        {"APR VSS", BotType::VSS},
    };
    const auto roster = SpawnButtons();
    ASSERT_EQ(roster.size(), static_cast<size_t>(kSpawnButtonCount));
    for (int k = 0; k < kSpawnButtonCount; ++k) {
        const RosterEntry& e = roster[k];
        EXPECT_EQ(std::string(e.buttonName), buttons[k].name) << "button " << k + 1;
        EXPECT_EQ(e.faction, FactionOfName(buttons[k].name)) << buttons[k].name;
        EXPECT_EQ(e.type, buttons[k].kind) << buttons[k].name;
    }
}

TEST(UnitRoster, EveryWaveSlotHoldsTheButtonTheDrawExpects) {
    // Runs of wave slots and the buttons (1..50) whose templates they hold. The
    // order inside a run sets the odds of the list draws: GUR submachine guns
    // MP5 : MP7A1 : P90 = 3 : 2 : 1 over slots 16, 16, 16, 17, 17, 18, APR rifles
    // over 33, 34, 34, 37, 37, 38 and APR snipers over 47, 47, 48, 48, 49.
    struct Run {
        int firstSlot;
        std::vector<int> buttons;
    };
    const Run runs[] = {
        {0, {1, 4, 2, 5, 3, 6}},
        {6, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {16, {17, 18, 20, 19}},
        {20, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}},
        {34, {36, 35, 37, 38, 39}},
        {39, {40, 41}},
        {41, {43, 45, 42, 44}},
        {45, {46, 47, 48, 49, 50}},
    };
    int slot = 0;
    for (const Run& run : runs) {
        ASSERT_EQ(run.firstSlot, slot);
        for (int button : run.buttons) {
            EXPECT_EQ(WaveSlotButtons()[slot], button) << "wave slot " << slot;
            ++slot;
        }
    }
    EXPECT_EQ(slot, kWaveSlotCount);
}
