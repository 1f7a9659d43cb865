/*
 * Turns taps and shortcut keys into changes of the selection controller or of the selected unit.
 * Where a button has a key, its OnFrame polls it and calls the same Tap as a pointer click, so
 * both routes share sound, checks and effect. Labels and images are redrawn from the flags every
 * frame, not from state kept in the button. The two order modes exclude each other and go through
 * SwitchOrderMode, which keeps the map's input layer and the indicators in step with them.
 */
#include "ui/order_buttons.h"

#include "control/control_system.h"
#include "control/service_tags.h"
#include "control/ui_audio_play.h"
#include "control/ui_objects.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "units/bot_base.h"
#include "units/kind_groups.h"
#include "units/lock_icon.h"

namespace ui {
namespace {

using control::ControlFlag::AttackOrderMode;
using control::ControlFlag::Controlling;
using control::ControlFlag::FollowBot;
using control::ControlFlag::MoveOrderMode;
namespace BotBool = units::BotBool;
namespace DataUI = units::DataUI;

control::ControlSystem* FindControl(const engine::Component& c) {
    return c.GetScene().FindComponentWithTag<control::ControlSystem>(control::kControlSystemTag);
}

bool Pressed(const engine::Component& c, engine::Key key) { return c.GetScene().GetInput().KeyPressed(key); }

void ColourByMode(engine::GameObject* sprites, bool on) {
    engine::ui::Image* image = sprites ? sprites->GetComponent<engine::ui::Image>() : nullptr;
    if (image) image->color = on ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void ShowLabel(engine::GameObject* text, const std::array<std::string, 2>& labels, bool on) {
    engine::ui::Text* t = text ? text->GetComponent<engine::ui::Text>() : nullptr;
    if (t) t->text = labels[on ? 1 : 0];
}

// Switches one order mode; switching it on switches the other off. The map
// layer catches taps exactly while a mode is on.
void SwitchOrderMode(control::ControlSystem& control, int mode, int modeIndicator, int other, int otherIndicator) {
    units::DataSystem* data = control.TheDataSystem.get();
    // With attack mode on, a tap on move gives true: move is set, attack cleared, catching stays
    // on and the indicators swap. A second tap gives false: move, its indicator and the catching
    // go off, and the other mode is not touched.
    const bool on = !control.Boolean[mode];
    control.Boolean[mode] = on;
    if (on) control.Boolean[other] = false;
    // Without the registry the mode flags still switch; only the catching and the indicators are
    // left as they were.
    if (!data) return;
    control::SetInputLayerCatching(*data, on);
    control::SetShown(*data, modeIndicator, on);
    if (on) control::SetShown(*data, otherIndicator, false);
}

}  // namespace

void OrderButton::OnStart() { TheControlSystem = FindControl(*this); }

// ---------------------------------------------------------------- order modes

void OrderMoveButton::OnFrame(float) {
    if (!TheControlSystem) return;
    ColourByMode(TheSprites.get(), TheControlSystem->Boolean[MoveOrderMode]);
    // The colour is set before the key is read, so a key press shows on the image one frame later.
    if (Pressed(*this, engine::Key::Num1)) Tap();
}

void OrderMoveButton::Tap() {
    control::PlaySet(GetScene());
    if (!TheControlSystem) return;
    SwitchOrderMode(*TheControlSystem, MoveOrderMode, DataUI::MoveModeIndicator, AttackOrderMode,
                    DataUI::AttackModeIndicator);
}

void OrderAttackButton::OnFrame(float) {
    if (!TheControlSystem) return;
    ColourByMode(TheSprites.get(), TheControlSystem->Boolean[AttackOrderMode]);
    if (Pressed(*this, engine::Key::Num2)) Tap();
}

// The mode starts with the gun.
void OrderAttackButton::Tap() {
    control::PlaySet(GetScene());
    if (!TheControlSystem) return;
    SwitchOrderMode(*TheControlSystem, AttackOrderMode, DataUI::AttackModeIndicator, MoveOrderMode,
                    DataUI::MoveModeIndicator);
    // The mode is read after the switch, so the grenade flag is cleared only when this tap turned
    // attack mode on, and only for a launcher rifle. Leaving the mode keeps the unit's weapon
    // choice.
    units::BotBase* bot = TheControlSystem->SelectedRecord();
    if (TheControlSystem->Boolean[AttackOrderMode] && bot && units::IsLauncherRifle(bot->Type))
        bot->Boolean[BotBool::GrenadeMode] = false;
}

// ---------------------------------------------------------------- follow, reload, grenade mode

void BotFollowButton::OnFrame(float) {
    // Without a CurrentBot the key is ignored and the label keeps its last text.
    if (!TheControlSystem || !TheControlSystem->CurrentBot) return;
    // The key comes before the label here, so the text already shows the new state in this frame.
    if (Pressed(*this, engine::Key::Num3)) Tap();
    ShowLabel(TheText.get(), ThatText, TheControlSystem->Boolean[FollowBot]);
}

void BotFollowButton::Tap() {
    control::PlaySet(GetScene());
    if (TheControlSystem) TheControlSystem->Boolean[FollowBot] = !TheControlSystem->Boolean[FollowBot];
}

void ReloadButton::OnFrame(float) {
    if (Pressed(*this, engine::Key::R)) Tap();
}

// The click sounds whether or not the unit can reload.
void ReloadButton::Tap() {
    control::PlayClick(GetScene());
    if (TheControlSystem) TheControlSystem->SendReloadOrder();
}

void GrenadeModeSetButton::OnFrame(float) {
    if (Pressed(*this, engine::Key::G)) Tap();
}

void GrenadeModeSetButton::Tap() {
    if (TheControlSystem) TheControlSystem->GrenadeModeSet();
}

// ---------------------------------------------------------------- permissions

int BotLogicControlButton::FlagSlot() const {
    // The label and the tap both take their slot from here, so the text always describes the flag
    // that the tap flips.
    switch (Type) {
        case ButtonType::Patrol: return BotBool::PatrolAllowed;
        case ButtonType::Move: return BotBool::MoveAllowed;
        case ButtonType::Attack: return BotBool::FireAtWill;
        case ButtonType::LethalWeapon: return BotBool::GunMode;
    }
    // Reached only by a Type outside the four enumerators.
    return BotBool::PatrolAllowed;
}

void BotLogicControlButton::OnFrame(float) {
    if (!TheControlSystem || !TheControlSystem->Boolean[Controlling]) return;
    if (const units::BotBase* bot = TheControlSystem->SelectedRecord())
        ShowLabel(TheText.get(), ThatText, bot->Boolean[FlagSlot()]);
}

// A unit on a forced move walks on; any other stops at once.
void BotLogicControlButton::Tap() {
    control::PlaySet(GetScene());
    if (!TheControlSystem || !TheControlSystem->Boolean[Controlling]) return;
    units::BotBase* bot = TheControlSystem->SelectedRecord();
    if (!bot) return;
    const int slot = FlagSlot();
    bot->Boolean[slot] = !bot->Boolean[slot];
    // Switching either walking permission, on or off, can drop the current path; the attack and
    // weapon switches leave it.
    const bool walking = Type == ButtonType::Patrol || Type == ButtonType::Move;
    if (walking && !bot->Boolean[BotBool::ForceMoving]) bot->ResetPath();
}

// ---------------------------------------------------------------- delete

void DeleteButton::Tap() {
    // The icons go and the sound plays before the lookup, so both happen even with no controller
    // in the scene.
    units::RemoveLockIcons(GetScene());
    control::PlaySure(GetScene());
    if (control::ControlSystem* control = FindControl(*this)) control->DeleteBot();
}

}  // namespace ui
