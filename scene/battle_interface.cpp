/*
 * Builds the battle canvas and enters the objects that other code must find in the registry's
 * interface slots. Creation order matters: the map's input layer comes first and so lies beneath
 * the panels, and the order, readout, settings and battle pages follow last from their own
 * builders. The unit panel spreads the arming operations over pages, with a row of tabs along its
 * top to turn them.
 */
#include "scene/battle_interface.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "control/clear_button.h"
#include "control/close_button.h"
#include "control/input_panel.h"
#include "control/spawn_system.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/assets/sprite_library.h"
#include "scene/interface_orders.h"
#include "scene/interface_parts.h"
#include "scene/interface_settings.h"
#include "scene/interface_stats.h"
#include "ui/page_switch_button.h"
#include "ui/spawn_select_button.h"
#include "units/data_system.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;
namespace DataUI = units::DataUI;

constexpr glm::vec2 kUnitButtonSize{210.0f, 60.0f};
constexpr float kGap = 8.0f;
constexpr float kPad = 12.0f;
constexpr float kTabHeight = 56.0f;
constexpr int kColumns = 2;

// A caption longer than this breaks after its faction word, in a smaller font.
constexpr size_t kOneLineCaption = 16;
constexpr float kTwoLineFont = 21.0f;
constexpr Color kTabColor{0.25f, 0.3f, 0.36f, 1.0f};

struct Caption {
    std::string text;
    float fontSize;
};

// "Zombie Boomer Shield" does not fit a unit button on one line.
Caption UnitCaption(const std::string& name) {
    const size_t space = name.find(' ');
    // A long name without a space also stays on one line, as there is nowhere to break it. "Zombie
    // Boomer Shield" has 20 characters, more than 16, so its first space becomes a line break and
    // "Boomer Shield" moves to the second line.
    if (name.size() <= kOneLineCaption || space == std::string::npos) return {name, kButtonFont};
    std::string text = name;
    text[space] = '\n';
    return {text, kTwoLineFont};
}

GameObject& AddInputLayer(engine::Scene& s, GameObject& canvas) {
    GameObject& layer = s.CreateObject("Input Layer", &canvas);
    layer.AddComponent<engine::ui::RectTransform>().Stretch();
    AddImage(layer, Color(0.0f), false);  // invisible; catches taps only while a mode needs the map
    layer.AddComponent<control::InputPanel>();
    return layer;
}

// Fills rows from left to right, below the tabs. The y value is negative because positions are
// measured from the panel's top left corner with y up. Index 3 is row 1, column 1: x = 12 + 218 =
// 230 and y = -(12 + 56 + 8 + 68) = -144.
glm::vec2 UnitButtonPosition(int indexOnPage) {
    const int row = indexOnPage / kColumns;
    const int column = indexOnPage % kColumns;
    return {kPad + column * (kUnitButtonSize.x + kGap), -(kPad + kTabHeight + kGap + row * (kUnitButtonSize.y + kGap))};
}

void AddUnitPanel(engine::Scene& s, GameObject& canvas) {
    const int count = control::kUnitButtonCount;
    // Rounded up so that a partly filled last page still counts: 50 buttons at 18 a page give 67 /
    // 18 = 3 pages.
    const int pageCount = (count + kUnitButtonsPerPage - 1) / kUnitButtonsPerPage;
    const int rows = (kUnitButtonsPerPage + kColumns - 1) / kColumns;
    // The panel is sized for a full page, whatever the last page holds. Nine rows of two give 452
    // by 692; the trailing kGap is taken off because no gap follows the bottom row.
    const glm::vec2 size{2 * kPad + kColumns * kUnitButtonSize.x + (kColumns - 1) * kGap,
                         2 * kPad + kTabHeight + kGap + rows * (kUnitButtonSize.y + kGap) - kGap};
    GameObject& panel = AddElement(s, "Unit Panel", canvas, kTopLeft, {16.0f, -16.0f}, size);
    AddImage(panel, kPanelColor, true);

    std::vector<engine::Ref<GameObject>> pages;
    for (int p = 0; p < pageCount; ++p) {
        GameObject& page = s.CreateObject(fmt::format("Unit Page {}", p + 1), &panel);
        page.AddComponent<engine::ui::RectTransform>().Stretch();
        // Page 0 starts as the visible one; the others exist but stay inactive until a tab turns
        // to them.
        page.SetActive(p == 0);
        pages.emplace_back(&page);
    }
    const float tabWidth = (size.x - 2 * kPad - (pageCount - 1) * kGap) / pageCount;
    for (int p = 0; p < pageCount; ++p) {
        GameObject& tab = AddButton(s, fmt::format("Unit Page Tab {}", p + 1), panel, kTopLeft,
                                    {kPad + p * (tabWidth + kGap), -kPad}, {tabWidth, kTabHeight}, kTabColor,
                                    fmt::format("{} / {}", p + 1, pageCount));
        auto& turn = tab.AddComponent<ui::PageSwitchButton>();
        // Each tab needs the complete page list as well as its own index, which is why the pages
        // are made in a loop of their own before the tabs.
        turn.pages = pages;
        turn.target = p;
    }
    const auto& operations = control::ArmingOperations();
    // Operation order decides the place: k = 20 lands on the second page (20 / 18 = 1) in slot 2,
    // the left button of the second row. The object and its colour use the unbroken name; the line
    // break goes into the caption alone.
    for (int k = 0; k < count; ++k) {
        const std::string name = operations[k].name;
        const Caption caption = UnitCaption(name);
        GameObject& button = AddButton(s, name, *pages[k / kUnitButtonsPerPage], kTopLeft,
                                       UnitButtonPosition(k % kUnitButtonsPerPage), kUnitButtonSize,
                                       FactionColor(name), caption.text, caption.fontSize);
        button.AddComponent<ui::SpawnSelectButton>();
    }
}

}  // namespace

void BuildBattleInterface(engine::Scene& s, units::DataSystem& data) {
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    Enter(data, DataUI::InputLayer, AddInputLayer(s, canvas));
    AddUnitPanel(s, canvas);

    GameObject& clear = AddButton(s, "Clear Button", canvas, kTopRight, {-16.0f, -16.0f}, {200.0f, 64.0f},
                                  {0.45f, 0.12f, 0.12f, 1.0f}, "清除全部");
    clear.AddComponent<control::ClearButton>();

    GameObject& mode = AddElement(s, "Spawn Mode Panel", canvas, kTopCentre, {0.0f, -16.0f}, {820.0f, 64.0f});
    AddImage(mode, kPanelColor, true);
    AddLabel(s, mode, "部署模式：点击地图放置单位，按住左 Shift 一次放置四个", 28.0f);
    // Hidden at the start but still entered in the registry, so that code can show it later
    // through its slot. The close button below is handled the same way.
    mode.SetActive(false);
    Enter(data, DataUI::SpawnModePanel, mode);

    GameObject& close = AddButton(s, "Mode Close Button", canvas, kTopCentre, {0.0f, -92.0f}, {200.0f, 64.0f},
                                  {0.3f, 0.3f, 0.34f, 1.0f}, "关闭");
    close.AddComponent<control::CloseButton>();
    close.SetActive(false);
    Enter(data, DataUI::ModeCloseButton, close);

    BuildOrderPanels(s, data, canvas);

    BuildBattleReadouts(s, canvas, data);  // under every page
    BuildSettingsPages(s, canvas, data);
    BuildBattlePages(s, canvas, data);
}

}  // namespace scene
