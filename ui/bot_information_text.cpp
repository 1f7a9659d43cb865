/*
 * Writes the description of the selected unit as one block of text. The index of the unit's
 * display kind picks a row in a constant table, and that row decides the words, whether the
 * faction comes first and which lines follow the health. Each frame the component takes the
 * current unit from the control system and puts its text on the label. With no unit the label is
 * emptied, and a unit object without a record also ends the control.
 */
#include "ui/bot_information_text.h"

#include <array>

#include "control/control_system.h"
#include "control/service_tags.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/bot_base.h"

namespace ui {
namespace {

using units::BotBase;
namespace BotInt = units::BotInt;

// How a display kind is written: its words, whether the faction leads them and
// which optional lines follow the health.
enum class Lines { Armor, ArmorShield, ArmorCoffin, PumpAmmo, GunAmmo };

// Rows are matched to kinds by position alone, so one inserted in the middle shifts the words of
// every later kind. Too few rows would still compile and leave null words at the end.
struct KindText {
    const char* words;
    bool faction;
    Lines lines;
};

// By BotName; the pump shotguns M590 and M870 show no malfunction line.
constexpr std::array<KindText, BotBase::kNameCount> kKinds = {{
    {"MELEE", true, Lines::Armor},
    {"SHIELD", true, Lines::ArmorShield},
    {"ZOMBIE", false, Lines::Armor},
    {"SPEEDINESS ZOMBIE", false, Lines::Armor},
    {"BOOMER ZOMBIE", false, Lines::Armor},
    {"SHIELD ZOMBIE", false, Lines::ArmorShield},
    {"COFFIN ZOMBIE", false, Lines::ArmorCoffin},
    {"M590", true, Lines::PumpAmmo},
    {"M870", true, Lines::PumpAmmo},
    {"MR-133", true, Lines::GunAmmo},
    {"M12K", true, Lines::GunAmmo},
    {"MP5-T", true, Lines::GunAmmo},
    {"MP7A1", true, Lines::GunAmmo},
    {"MP7A2", true, Lines::GunAmmo},
    {"P90", true, Lines::GunAmmo},
    {"BOOMER SHIELD ZOMBIE", false, Lines::ArmorShield},
    {"BOOMER COFFIN ZOMBIE", false, Lines::ArmorCoffin},
    {"PP-19.01", true, Lines::GunAmmo},
    {"SR-2M", true, Lines::GunAmmo},
    {"GL-40", true, Lines::GunAmmo},
    {"MK-13 EGLM", true, Lines::GunAmmo},
    {"M16A4", true, Lines::GunAmmo},
    {"M4", true, Lines::GunAmmo},
    {"M4 MOD.M203", true, Lines::GunAmmo},
    {"M16A4", true, Lines::GunAmmo},
    {"MK-18 MOD.1", true, Lines::GunAmmo},
    {"AKM", true, Lines::GunAmmo},
    {"AKM GL", true, Lines::GunAmmo},
    {"AK-12", true, Lines::GunAmmo},
    {"AK-12 GL", true, Lines::GunAmmo},
    {"AK-105", true, Lines::GunAmmo},
    {"AS-VAL", true, Lines::GunAmmo},
    {"MK-16", true, Lines::GunAmmo},
    {"MK-16 EGLM", true, Lines::GunAmmo},
    {"MK-17", true, Lines::GunAmmo},
    {"M14", true, Lines::GunAmmo},
    {"MK-14", true, Lines::GunAmmo},
    {"M17", true, Lines::GunAmmo},
    {"M24", true, Lines::GunAmmo},
    {"M24 MOD.1", true, Lines::GunAmmo},
    {"SV-98", true, Lines::GunAmmo},
    {"SVD", true, Lines::GunAmmo},
    {"VSS", true, Lines::GunAmmo},
}};

void AddIfAbove0(std::string& out, const char* label, int value) {
    if (value > 0) out += std::string("\n\n") + label + " " + std::to_string(value);
}

// Unlike armour, an empty magazine keeps its line: 0 rounds reads "AMMO NULL", 12 reads "AMMO 12".
std::string Ammo(int rounds) { return rounds > 0 ? "\n\nAMMO " + std::to_string(rounds) : "\n\nAMMO NULL"; }

}  // namespace

// An MP7A1 with health 100, armour 0 and 30 rounds gives the faction and "MP7A1", then "HEALTH
// 100" and "AMMO 30", with blank lines between them and no armour line.
std::optional<std::string> BotInformation(const BotBase& bot) {
    const int name = units::Index(bot.Name);
    if (name < 0 || name >= BotBase::kNameCount) return std::nullopt;
    const KindText& kind = kKinds[name];
    std::string out;
    if (kind.faction) out += std::string(units::FactionName(bot.Faction)) + " ";
    out += kind.words;
    out += "\n\nHEALTH " + std::to_string(bot.Ints[BotInt::Health]);
    AddIfAbove0(out, "ARMOR", bot.Ints[BotInt::Armor]);
    // One slot serves both shield and coffin; the row only chooses the label it is shown under.
    const int toughness = bot.Ints[BotInt::ShieldToughness];
    const int rounds = bot.Ints[BotInt::RoundsLoaded];
    switch (kind.lines) {
        case Lines::Armor: break;
        case Lines::ArmorShield: AddIfAbove0(out, "SHIELD", toughness); break;
        case Lines::ArmorCoffin: AddIfAbove0(out, "COFFIN", toughness); break;
        case Lines::PumpAmmo: out += Ammo(rounds); break;
        case Lines::GunAmmo:
            out += Ammo(rounds) + "\n\n";
            if (bot.Boolean[units::BotBool::Jammed]) out += "WEAPON MALFUNCTION";
            break;
    }
    return out;
}

void BotInformationText::OnStart() {
    TheText = GetComponent<engine::ui::Text>();
    TheControlSystem = GetScene().FindComponentWithTag<control::ControlSystem>(control::kControlSystemTag);
}

void BotInformationText::OnFrame(float) {
    if (!TheText || !TheControlSystem) return;
    // Read again every frame, so a changed selection shows without any notice to this component.
    TargetBot = TheControlSystem->CurrentBot;
    engine::GameObject* target = TargetBot.get();
    if (!target) {
        TheText->text.clear();
        return;
    }
    const BotBase* bot = target->GetComponent<BotBase>();
    if (!bot) {
        // Cleared before control is cancelled, so the last description does not stay on the label.
        TheText->text.clear();
        TheControlSystem->CancelControl();
        return;
    }
    // A kind outside the table yields no text, and the label then keeps what it showed before.
    if (auto text = BotInformation(*bot)) TheText->text = std::move(*text);
}

}  // namespace ui
