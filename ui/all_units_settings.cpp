/*
 * Carries out the orders and settings that a set of buttons gives to all units. A bulk order
 * collects the live units that pass the faction filter, applies one order to each, then plays a
 * sound and shows how many accepted it. The filter itself is a slot in the data system: the filter
 * button advances it, and the next bulk order reads it from there. The other buttons flip flags in
 * the data system and keep a state of their own, which their frame methods turn into label text
 * and colour.
 */
#include "ui/all_units_settings.h"

#include "control/ui_audio_play.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "ui/debug_text.h"
#include "units/bot_base.h"
#include "units/data_system.h"

namespace ui {
namespace {

namespace BotBool = units::BotBool;
namespace DataBool = units::DataBool;
using SetType = BotSetButton::SetType;

units::DataSystem* FindData(engine::Scene& scene) {
    return scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
}

void PlaySet(engine::Scene& scene) {
    control::PlaySet(scene);
}

void ShowTwoState(const engine::Ref<engine::ui::Text>& label, bool on, const std::array<std::string, 2>& texts,
                  const std::array<engine::Color, 2>& colors) {
    if (!label) return;
    label->text = texts[on ? 1 : 0];
    label->color = colors[on ? 1 : 0];
}

// Filter 0 passes everyone, and 1 to 4 pass the faction whose index is one lower, so filter 3
// keeps index 2. Another value passes nobody, which leaves the list empty.
bool PassesFilter(const units::BotBase& bot, int filter) {
    return filter == 0 || (filter >= 1 && filter <= 4 && units::Index(bot.Faction) == filter - 1);
}

// Whether the order applies to the unit, and if so applies it.
bool Apply(SetType type, units::BotBase& bot) {
    auto& b = bot.Boolean;
    switch (type) {
        case SetType::AllowPatrol: b[BotBool::PatrolAllowed] = true; return true;
        case SetType::StopPatrol: b[BotBool::PatrolAllowed] = false; return true;
        case SetType::AllowMove: b[BotBool::MoveAllowed] = true; return true;
        case SetType::StopMove: b[BotBool::MoveAllowed] = false; return true;
        case SetType::AllowAttack:
        case SetType::StopAttack:
            // A unit without a gun refuses both attack orders and stays out of the count: of five
            // listed units, two of them unarmed, three are reported.
            if (!b[BotBool::HasGun]) return false;
            b[BotBool::FireAtWill] = type == SetType::AllowAttack;
            return true;
        case SetType::ClearOrder: bot.ForceRemove(); return true;
        case SetType::SearchOrder: bot.InstantSearch(); return true;
        case SetType::TacticsReload:
            if (b[BotBool::WeaponBusy] || !b[BotBool::HasGun] || b[BotBool::KnifeInHand]) return false;
            bot.BotReload();  // counted even when the reload ends at once
            return true;
    }
    // Every listed order returns inside the switch, so only a value outside the enumeration gets
    // here and counts as refused.
    return false;
}

}  // namespace

std::vector<units::BotBase*> FilteredUnits(engine::Scene& scene, int FactionFilter) {
    std::vector<units::BotBase*> list;
    for (const auto& o : scene.FindAllWithTag("Bot")) {
        // The tag alone is not enough: a tagged object without a unit record is skipped.
        units::BotBase* bot = o ? o->GetComponent<units::BotBase>() : nullptr;
        if (bot && !bot->Boolean[BotBool::IsDead] && PassesFilter(*bot, FactionFilter)) list.push_back(bot);
    }
    return list;
}

// Counts acceptance, not change: a unit that may already patrol still counts when patrol is
// allowed again.
int ApplyBulkOrder(SetType type, const std::vector<units::BotBase*>& list) {
    int count = 0;
    for (units::BotBase* bot : list) count += Apply(type, *bot) ? 1 : 0;
    return count;
}

std::string BulkOrderMessage(int count) {
    return count >= 1 ? "已应用于 " + std::to_string(count) + " 单位" : "无单位符合条件";
}

void BotSetButton::OnStart() { TheDataSystem = FindData(GetScene()); }

void BotSetButton::BotSet() {
    if (!TheDataSystem) return;
    engine::Scene& scene = GetScene();
    // The list is complete before the first unit is touched, so a removal order reaches every listed unit.
    const auto list = FilteredUnits(scene, TheDataSystem->TheInts[units::DataInt::FactionFilter]);
    // With nobody listed there is neither sound nor message. If units are listed but all refuse,
    // both follow, with a count of 0.
    if (list.empty()) return;
    const int count = ApplyBulkOrder(TheType, list);
    control::PlaySure(scene);
    if (DebugText* line = TheText ? TheText->GetComponent<DebugText>() : nullptr) line->Show(BulkOrderMessage(count));
}

void FilterButton::OnStart() { TheDataSystem = FindData(GetScene()); }

void FilterButton::OnFrame(float) {
    if (!TheText || !TheDataSystem) return;
    const int filter = TheDataSystem->TheInts[units::DataInt::FactionFilter];
    // Both arrays hold five entries, so a value outside 0 to 4 leaves the label as it was instead
    // of reading past their ends.
    if (filter < 0 || filter > 4) return;
    TheText->text = ThatText[filter];
    TheText->fontSize = TheSizes[filter];
}

void FilterButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    if (!TheDataSystem) return;
    int& filter = TheDataSystem->TheInts[units::DataInt::FactionFilter];
    // The reference writes straight into the shared slot, which runs 0, 1, 2, 3, 4 and back to 0.
    filter = filter == 4 ? 0 : filter + 1;
}

void WeaponAllowButton::OnFrame(float) { ShowTwoState(TheText, TheBoolean, ThatText, TheColors); }

void WeaponAllowButton::OnPointerClick(const engine::PointerEvent&) {
    engine::Scene& scene = GetScene();
    units::DataSystem* data = FindData(scene);
    TheBoolean = !TheBoolean;
    if (data) data->TheBoolean[DataBool::AllowGuns] = TheBoolean;
    PlaySet(scene);
    // Comes after the slot has been written, so the new permission is already in place when the
    // call runs.
    if (data) data->AllowUseGun();
}

void ZombieArmorSetButton::OnStart() {
    TheDataSystem = FindData(GetScene());
    CurrentState = 0;
}

void ZombieArmorSetButton::OnFrame(float) {
    if (!TheText || CurrentState < 0 || CurrentState > 3) return;
    TheText->text = ThatText[CurrentState];
    TheText->color = TheColors[CurrentState];
}

// The level flags accumulate and clear together only on the way back to level 0.
void ZombieArmorSetButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    CurrentState = CurrentState >= 3 ? 0 : CurrentState + 1;
    if (!TheDataSystem) return;
    auto& flags = TheDataSystem->TheBoolean;
    if (CurrentState == 0) {
        for (int level = 0; level < 3; ++level) flags[DataBool::ZombieArmorLevel + level] = false;
        return;
    }
    // The three flags sit in consecutive slots: level 1 sets the first, level 2 adds the second,
    // and at level 3 all are on.
    flags[DataBool::ZombieArmorLevel + CurrentState - 1] = true;
}

void NewSpawnSetButton::OnStart() {
    TheDataSystem = FindData(GetScene());
    TheBoolean = true;
}

void NewSpawnSetButton::OnFrame(float) { ShowTwoState(TheText, TheBoolean, ThatText, TheColors); }

void NewSpawnSetButton::OnPointerClick(const engine::PointerEvent&) {
    PlaySet(GetScene());
    if (TheDataSystem) {
        // Indexed by the button's type, so the order must stay that of ButtonType: patrol, move,
        // attack.
        static constexpr int kSlots[] = {DataBool::NewBotPatrol, DataBool::NewBotMove, DataBool::NewBotAttack};
        std::vector<bool>& flags = TheDataSystem->TheBoolean;
        const int slot = kSlots[static_cast<int>(Type)];
        flags[slot] = !flags[slot];
    }
    TheBoolean = !TheBoolean;
}

}  // namespace ui
