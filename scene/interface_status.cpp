/*
 * Builds the battle's permanent readouts: the sun's tint, the clock bar, the pause sign, the
 * faction counts and the selected unit's panel. The functions here only place elements and attach
 * scripts; the texts that change are created empty and left to the scripts on them. The pause
 * button and the pause sign both look up the frozen system while being built, so it has to exist
 * before BuildBattleReadouts runs. The selected unit's panel is handed on through the data
 * system's object list.
 */
#include <string>

#include <fmt/core.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/assets/sprite_library.h"
#include "scene/interface_parts.h"
#include "scene/interface_stats.h"
#include "ui/bot_information_text.h"
#include "ui/button.h"
#include "ui/clock_panel.h"
#include "ui/statistics_texts.h"
#include "units/data_system.h"
#include "units/frozen_system.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::TextAlign;

// SunButton receives these two as a pair, stopped first and running second.
constexpr Color kClockRunning{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClockStopped{1.0f, 0.35f, 0.3f, 1.0f};
constexpr Color kButtonColor{0.25f, 0.3f, 0.36f, 1.0f};

// Under every panel: its own canvas drawn first, catching no taps.
void AddSunTint(engine::Scene& s) {
    GameObject& canvas = s.CreateObject("Sun Tint Canvas");
    // Below the shell's page canvas, which uses 1, and below any canvas left at 0.
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = -1;
    GameObject& tint = s.CreateObject("Sun Tint", &canvas);
    tint.AddComponent<engine::ui::RectTransform>().Stretch();
    AddImage(tint, Color(0.0f), false);
    tint.AddComponent<ui::SunTint>();
}

// Only the button's own image catches taps; the picture on top does not, so it cannot take them
// from the button. The 48-unit picture sits centred in the 64-unit square, leaving 8 on each side.
// The caller adds the script.
GameObject& AddIconButton(engine::Scene& s, const std::string& name, GameObject& parent, glm::vec2 position,
                          const char* icon) {
    GameObject& b = AddElement(s, name, parent, kTopLeft, position, {64.0f, 64.0f});
    AddImage(b, kButtonColor, true);
    GameObject& picture = AddElement(s, "Icon", b, kCentre, {0.0f, 0.0f}, {48.0f, 48.0f});
    AddImage(picture, kWhite, false).sprite = assets::FindSprite(icon);
    return b;
}

// Pause, the clock (its button's label is the time) and the day, under the clear-all and main buttons.
void AddClockBar(engine::Scene& s, GameObject& canvas) {
    // The parts fill the 360 by 80 bar with gaps of 8: pause from 8 to 72, clock from 80 to 230,
    // day from 238 to 352. Changing one width means moving whatever stands to its right.
    GameObject& bar = AddElement(s, "Clock Bar", canvas, kTopRight, {-16.0f, -168.0f}, {360.0f, 80.0f});
    AddImage(bar, kPanelColor, true);
    // The pause switch's toggle, bound here; it plays no sound.
    auto& pause = AddIconButton(s, "Pause Button", bar, {8.0f, -8.0f}, "icon.pause").AddComponent<ui::Button>();
    // Looked up once, now. Without a frozen system the button is still shown, but nothing is bound
    // to it.
    if (auto* frozen = s.FindComponentWithTag<units::FrozenSystem>(units::kFrozenSystemTag))
        pause.onClick = {ui::Bind(*frozen, &units::FrozenSystem::SetFrozen)};

    GameObject& clock = AddElement(s, "Sun Button", bar, kTopLeft, {80.0f, -8.0f}, {150.0f, 64.0f});
    AddImage(clock, kButtonColor, true);
    engine::ui::Text& time = AddLabel(s, clock, "", 34.0f);
    time.Object().AddComponent<ui::TextGetGameTime>().TheType = ui::TextGetGameTime::TextType::Time;
    auto& button = clock.AddComponent<ui::SunButton>();
    button.TheText = &time;
    button.TheColor = {kClockStopped, kClockRunning};

    GameObject& day = AddElement(s, "Day", bar, kTopLeft, {238.0f, -8.0f}, {114.0f, 64.0f});
    // Three labels cover the same element and are kept apart by alignment alone: one character at
    // the left, one at the right, and the number in the middle, where AddLabel centres it.
    AddLabel(s, day, "第", 24.0f).alignment = TextAlign::MiddleLeft;
    AddLabel(s, day, "天", 24.0f).alignment = TextAlign::MiddleRight;
    engine::ui::Text& number = AddLabel(s, day, "", 34.0f);
    number.Object().AddComponent<ui::TextGetGameTime>().TheType = ui::TextGetGameTime::TextType::Day;
}

// Starts hidden and is then handed to the frozen system as its FrozenIcon. If that system is not
// found, nothing here will show the sign.
void AddPauseIcon(engine::Scene& s, GameObject& canvas) {
    GameObject& icon = AddElement(s, "Frozen Icon", canvas, kTopCentre, {0.0f, -170.0f}, {260.0f, 72.0f});
    AddImage(icon, kPanelColor, false);
    GameObject& picture = AddElement(s, "Icon", icon, kTopLeft, {12.0f, -12.0f}, {48.0f, 48.0f});
    AddImage(picture, kWhite, false).sprite = assets::FindSprite("icon.frozen");
    GameObject& words = AddElement(s, "Words", icon, kTopLeft, {68.0f, -8.0f}, {180.0f, 56.0f});
    AddLabel(s, words, "已暂停", 32.0f);
    icon.SetActive(false);
    if (auto* pause = s.FindComponentWithTag<units::FrozenSystem>(units::kFrozenSystemTag)) pause->FrozenIcon = &icon;
}

void AddFactionCounts(engine::Scene& s, GameObject& canvas) {
    constexpr float kRow = 84.0f;
    // Four rows of 84 with 8 above and below make 352. The clock bar ends at -168 - 80 = -248, so
    // this panel starts 8 below it; a taller bar means moving this down.
    GameObject& panel = AddElement(s, "Faction Counts", canvas, kTopRight, {-16.0f, -256.0f}, {360.0f, 4 * kRow + 16});
    AddImage(panel, kPanelColor, false);
    for (int f = 0; f < 4; ++f) {
        GameObject& row = AddElement(s, fmt::format("Faction Count {}", f), panel, kTopLeft,
                                     {12.0f, -8.0f - f * kRow}, {336.0f, kRow});
        engine::ui::Text& text = AddLabel(s, row, "", 24.0f);
        text.alignment = TextAlign::UpperLeft;
        // The row number is cast to the script's TextType, so the rows follow the order of that
        // enum.
        text.Object().AddComponent<ui::FactionCountShowText>().Type =
            static_cast<ui::FactionCountShowText::TextType>(f);
    }
}

// A selected-unit panel carries the description: the tap that selects a unit
// shows it, and only ending the selection hides it, so the description runs,
// and drops a dead unit's selection, whenever a unit is selected.
void AddSelectedUnitPanel(engine::Scene& s, GameObject& canvas, units::DataSystem& data) {
    GameObject& panel = AddElement(s, "Selected Unit Panel 3", canvas, kBottomRight, {-16.0f, 96.0f}, {360.0f, 300.0f});
    AddImage(panel, kPanelColor, true);
    GameObject& info = AddElement(s, "Selected Unit Text", panel, kTopLeft, {16.0f, -14.0f}, {328.0f, 272.0f});
    // The text sits on the element itself, not on a "Label" child, because AddLabel centres its
    // text and this one starts at the upper left. The script is added to the same object.
    auto& text = info.AddComponent<engine::ui::Text>();
    text.fontSize = 26.0f;
    text.color = kWhite;
    text.alignment = TextAlign::UpperLeft;
    info.AddComponent<ui::BotInformationText>();
    panel.SetActive(false);
    // Offset 2 is the third panel slot, counted from 0, which matches the 3 in the object's name.
    data.TheUIObjects[units::DataUI::SelectedUnitPanels + 2] = &panel;
}

}  // namespace

void BuildBattleReadouts(engine::Scene& s, GameObject& canvas, units::DataSystem& data) {
    AddSunTint(s);
    AddClockBar(s, canvas);
    AddPauseIcon(s, canvas);
    AddFactionCounts(s, canvas);
    AddSelectedUnitPanel(s, canvas, data);
}

}  // namespace scene
