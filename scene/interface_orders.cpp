/*
 * Builds the controls a player uses to order units and move the camera, all as children of one
 * canvas. Small helpers make a hidden panel and place buttons in its columns; each builder then
 * attaches the component that gives a button its behaviour and sets that component's texts and
 * targets. Objects that other code has to reach are entered by slot in the data system's
 * TheUIObjects, while the camera buttons and the main button are not entered. The three unit
 * panels and the mode indicators start inactive.
 */
#include "scene/interface_orders.h"

#include <array>
#include <string>

#include "control/close_button.h"
#include "control/keyboard_move.h"
#include "control/move_button.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/interface_parts.h"
#include "ui/move_pad_button.h"
#include "ui/order_buttons.h"
#include "units/data_system.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;
namespace DataUI = units::DataUI;
using Permission = ui::BotLogicControlButton::ButtonType;

constexpr glm::vec2 kOrderButton{200.0f, 64.0f};
constexpr float kGap = 8.0f;
constexpr float kPad = 12.0f;
constexpr Color kOrderColor{0.2f, 0.24f, 0.3f, 1.0f};
constexpr Color kModeOff{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kDeleteColor{0.45f, 0.12f, 0.12f, 1.0f};
// The shell's page bar takes the bottom band up to here; it grows leftwards
// as pages register.
constexpr float kAbovePageBar = 92.0f;

// Keeps a bare pointer and takes no ownership, so the object has to outlive its use through the
// slot. A second entry under the same slot replaces the first.
void Enter(units::DataSystem& data, int slot, GameObject& o) { data.TheUIObjects[slot] = &o; }

GameObject& HiddenPanel(engine::Scene& s, units::DataSystem& data, int slot, const char* name, GameObject& canvas,
                        glm::vec2 anchor, glm::vec2 position, int buttons) {
    // Padding on both sides, the buttons, and one gap fewer than there are buttons. Three buttons
    // give 24 + 600 + 16 = 640 wide, four give 24 + 800 + 24 = 848; the height is 88 for any
    // count.
    const glm::vec2 size{2 * kPad + buttons * kOrderButton.x + (buttons - 1) * kGap, 2 * kPad + kOrderButton.y};
    GameObject& panel = AddElement(s, name, canvas, anchor, position, size);
    AddImage(panel, kPanelColor, true);
    panel.SetActive(false);
    Enter(data, slot, panel);
    return panel;
}

GameObject& PanelButton(engine::Scene& s, GameObject& panel, int column, const std::string& name, Color color,
                        const std::string& caption) {
    // Columns count from 0 and step by 208: column 2 starts at 12 + 416 = 428 and ends at 628,
    // which leaves the 12 of padding in a panel made for three. A column at or past the count
    // given to HiddenPanel would land outside the panel.
    const glm::vec2 at{kPad + column * (kOrderButton.x + kGap), -kPad};
    return AddButton(s, name, panel, kTopLeft, at, kOrderButton, color, caption);
}

void AddIndicators(engine::Scene& s, units::DataSystem& data, GameObject& canvas) {
    struct Indicator {
        int slot;
        const char* name;
        const char* text;
    };
    static const Indicator indicators[] = {
        {DataUI::MoveModeIndicator, "Move Mode Indicator", "移动指令：点击地图，单位前往该点"},
        {DataUI::AttackModeIndicator, "Attack Mode Indicator",
         "射击指令：按住或拖动地图，单位向该点射击"},
        {DataUI::DirectDriveIndicator, "Direct Drive Indicator", "直接操控：W A S D 或摇杆推动单位"},
        {DataUI::GrenadeModeIndicator, "Grenade Mode Indicator", "榴弹模式"},
    };
    // Offsets run downwards from the top edge: -168, -226, -284 and -342. The step of 58 leaves 6
    // between strips 52 high, so each indicator has its own place and several can show at once.
    float y = -168.0f;
    for (const Indicator& i : indicators) {
        GameObject& o = AddElement(s, i.name, canvas, kTopCentre, {0.0f, y}, {760.0f, 52.0f});
        // The strip does not catch taps, so it does not block orders given on the map beneath it.
        AddImage(o, kPanelColor, false);
        AddLabel(s, o, i.text, 26.0f);
        o.SetActive(false);
        Enter(data, i.slot, o);
        y -= 58.0f;
    }
}

void AddOrderPanel(engine::Scene& s, units::DataSystem& data, GameObject& canvas) {
    // The offset is 88 more than the permission panel's, exactly one panel height, so the two rows
    // meet without overlapping. The gun panel adds another 88. A change to the button height or
    // the padding has to be carried into these offsets.
    GameObject& panel = HiddenPanel(s, data, DataUI::SelectedUnitPanels, "Selected Unit Panel 1", canvas,
                                    kBottomCentre, {0.0f, kAbovePageBar + 88.0f}, 3);
    GameObject& move = PanelButton(s, panel, 0, "Order Move Button", kModeOff, "移动 (1)");
    auto& moveOrder = move.AddComponent<ui::OrderMoveButton>();
    // The component is given its own button object, the one that carries the image coloured
    // kModeOff at the start.
    moveOrder.TheSprites = &move;
    GameObject& follow = PanelButton(s, panel, 1, "Follow Button", kOrderColor, "");
    auto& following = follow.AddComponent<ui::BotFollowButton>();
    // AddButton names the caption's object "Label", and this lookup depends on that name. The
    // caption is left empty because the component holds both wordings, off at index 0 and on at
    // index 1.
    following.TheText = follow.FindChild("Label");
    following.ThatText = {"跟随 (3): 关", "跟随 (3): 开"};
    PanelButton(s, panel, 2, "Delete Button", kDeleteColor, "删除").AddComponent<ui::DeleteButton>();
}

void AddPermissionPanel(engine::Scene& s, units::DataSystem& data, GameObject& canvas) {
    struct Switch {
        Permission type;
        const char* name;
        std::array<std::string, 2> labels;
    };
    static const Switch switches[] = {
        {Permission::Patrol, "Patrol Permission Button", {"巡逻: 关", "巡逻: 开"}},
        {Permission::Move, "Move Permission Button", {"自主移动: 关", "自主移动: 开"}},
        {Permission::Attack, "Attack Permission Button", {"自由射击: 关", "自由射击: 开"}},
        {Permission::LethalWeapon, "Gun Permission Button", {"使用枪械: 关", "使用枪械: 开"}},
    };
    // The permission panel takes the slot right after the order panel's, so the slot following
    // SelectedUnitPanels has to stay reserved for it.
    GameObject& panel = HiddenPanel(s, data, DataUI::SelectedUnitPanels + 1, "Selected Unit Panel 2", canvas,
                                    kBottomCentre, {0.0f, kAbovePageBar}, 4);
    // The 4 here, the 4 passed to HiddenPanel and the number of rows in the table go together; a
    // new switch needs all three changed.
    for (int k = 0; k < 4; ++k) {
        const Switch& sw = switches[k];
        GameObject& button = PanelButton(s, panel, k, sw.name, kOrderColor, "");
        auto& logic = button.AddComponent<ui::BotLogicControlButton>();
        logic.Type = sw.type;
        logic.TheText = button.FindChild("Label");
        logic.ThatText = sw.labels;
    }
}

void AddGunPanel(engine::Scene& s, units::DataSystem& data, GameObject& canvas) {
    GameObject& panel = HiddenPanel(s, data, DataUI::SelectedUnitGunPanel, "Selected Unit Gun Panel", canvas,
                                    kBottomCentre, {0.0f, kAbovePageBar + 176.0f}, 3);
    GameObject& attack = PanelButton(s, panel, 0, "Order Attack Button", kModeOff, "射击 (2)");
    attack.AddComponent<ui::OrderAttackButton>().TheSprites = &attack;
    PanelButton(s, panel, 1, "Reload Button", kOrderColor, "换弹 (R)").AddComponent<ui::ReloadButton>();
    PanelButton(s, panel, 2, "Grenade Mode Button", kOrderColor, "榴弹 (G)").AddComponent<ui::GrenadeModeSetButton>();
}

// The camera controls keep to a narrow column at the left edge under the unit
// panel: the right side holds the readouts, and the screenshots' scripts place
// units on the map right of this column. The knob is anchored at the centre of
// its base, where the base's pivot is, and travels 120 units beyond it.
void AddJoystick(engine::Scene& s, units::DataSystem& data, GameObject& canvas) {
    GameObject& base = AddElement(s, "Move Joystick Base", canvas, kBottomLeft, {12.0f, 12.0f}, {150.0f, 150.0f});
    AddImage(base, {0.1f, 0.12f, 0.14f, 0.45f}, false);
    // A zero-sized parent at the middle of the base makes the knob's rest position (0, 0), so its
    // offset can be read directly as the deflection.
    GameObject& centre = AddElement(s, "Move Joystick Area", base, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    GameObject& knob = AddElement(s, "Move Joystick", centre, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    AddImage(knob, {0.85f, 0.88f, 0.9f, 0.8f}, true);
    knob.AddComponent<control::MoveButton>();
    // The slot holds the knob, not the base; the knob is also the only part of the joystick that
    // catches taps.
    Enter(data, DataUI::MoveJoystick, knob);
}

void AddCameraButtons(engine::Scene& s, GameObject& canvas) {
    using M = control::KeyBoardMove;
    struct Pad {
        const char* name;
        const char* caption;
        ui::MovePadButton::Operation press, release;
    };
    // Press and release are member function pointers of the keyboard mover, so a pad drives the
    // same methods. Zoom opens on press and closes on release; fast move acts on press alone,
    // hence the null release.
    static const Pad pads[] = {
        {"Zoom Out Button", "缩小 (E)", &M::OpenUp, &M::CloseUp},
        {"Zoom In Button", "放大 (Q)", &M::OpenDown, &M::CloseDown},
        {"Fast Move Button", "快速 (Shift)", &M::SetFastMove, nullptr},
    };
    // Starts 12 above the joystick base, which ends at 12 + 150 = 162. The buttons sit at 174, 238
    // and 302, with 8 between them.
    float y = 174.0f;
    for (const Pad& p : pads) {
        GameObject& b = AddButton(s, p.name, canvas, kBottomLeft, {12.0f, y}, {150.0f, 56.0f}, kOrderColor,
                                  p.caption, 22.0f);
        auto& pad = b.AddComponent<ui::MovePadButton>();
        pad.OnPress = p.press;
        pad.OnRelease = p.release;
        y += 64.0f;
    }
}

}  // namespace

void BuildOrderPanels(engine::Scene& s, units::DataSystem& data, GameObject& canvas) {
    AddIndicators(s, data, canvas);
    AddOrderPanel(s, data, canvas);
    AddPermissionPanel(s, data, canvas);
    AddGunPanel(s, data, canvas);
    AddJoystick(s, data, canvas);
    AddCameraButtons(s, canvas);
    AddButton(s, "Main Control Button", canvas, kTopRight, {-16.0f, -88.0f}, {200.0f, 64.0f}, {0.3f, 0.3f, 0.34f, 1.0f},
              "结束全部操作")
        .AddComponent<control::MainControlButton>();
}

}  // namespace scene
