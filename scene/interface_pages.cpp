/*
 * Builds the battle interface's three pages, for statistics, faction hostility and settings for
 * all units, together with the line that shows messages. The page frames come first, then each
 * page is filled with texts or a grid of switches whose components are wired to the data system,
 * to their labels or to the message line. Once filled, the pages are handed to the shell with the
 * captions of their openers. The tables of pairs, orders and texts are matched by index, so their
 * order carries meaning.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "control/ui_audio_play.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "scene/interface_parts.h"
#include "scene/interface_shell.h"
#include "scene/interface_stats.h"
#include "ui/all_units_settings.h"
#include "ui/button.h"
#include "ui/debug_text.h"
#include "ui/statistics_texts.h"
#include "ui/switch_labels.h"
#include "units/data_system.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::TextAlign;

// Right of the unit panel, left of the faction counts, on the reference screen.
constexpr glm::vec2 kPageSize{980.0f, 680.0f};
constexpr glm::vec2 kPageOffset{80.0f, 20.0f};
constexpr glm::vec2 kSwitchSize{300.0f, 64.0f};
constexpr float kTableFont = 24.0f;

constexpr Color kOnColor{0.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kOffColor{1.0f, 0.4f, 0.35f, 1.0f};
constexpr Color kHostileColor{1.0f, 0.35f, 0.3f, 1.0f};
constexpr Color kPeacefulColor{0.55f, 0.9f, 0.55f, 1.0f};
constexpr Color kButtonColor{0.2f, 0.24f, 0.3f, 1.0f};
constexpr Color kMessageColor{1.0f, 0.9f, 0.35f, 1.0f};

struct Page {
    const char* name;
    const char* opener;  // its caption on the page bar
    const char* title;
};
// BuildBattlePages picks what to fill by index, so reordering these rows would put the statistics,
// hostility or settings content under another page's title.
constexpr std::array<Page, 3> kPages = {{
    {"Statistics", "统计", "战场统计"},
    {"Hostility", "敌对关系", "阵营敌对关系"},
    {"Settings", "全体设置", "全体单位设置"},
}};

GameObject& AddPage(engine::Scene& s, GameObject& canvas, const Page& page) {
    GameObject& p = AddElement(s, fmt::format("{} Page", page.name), canvas, kCentre, kPageOffset, kPageSize);
    // The background catches taps, so a tap between the controls stops at the page and does not
    // reach the map.
    AddImage(p, kPanelColor, true);
    GameObject& title = AddElement(s, "Title", p, kTopLeft, {24.0f, -16.0f}, {600.0f, 56.0f});
    AddLabel(s, title, page.title, 34.0f).alignment = TextAlign::MiddleLeft;
    return p;
}

engine::ui::Text& AddTableText(engine::Scene& s, GameObject& page, const std::string& name, float x, float width,
                               std::string text) {
    // The column starts 96 below the page's top, clear of the title, and is 680 - 120 = 560 high,
    // which leaves 24 free at the bottom.
    GameObject& column = AddElement(s, name, page, kTopLeft, {x, -96.0f}, {width, kPageSize.y - 120.0f});
    auto& t = column.AddComponent<engine::ui::Text>();
    t.text = std::move(text);
    t.fontSize = kTableFont;
    t.color = kWhite;
    t.alignment = TextAlign::UpperCenter;
    return t;
}

void FillStatistics(engine::Scene& s, GameObject& page) {
    // The captions stand on every second line from the third to the nineteenth. They line up with
    // the number columns only while both share the font size and top edge set by AddTableText and
    // the columns' text keeps the same line pattern.
    AddTableText(s, page, "Statistics Rows", 24.0f, 260.0f,
                 "\n\n当前存活\n\n击杀\n\n阵亡\n\n被 GUR 击杀\n\n被 APR 击杀\n\n被 PSA 击杀\n\n被 ZOMBIE 击杀\n\n"
                 "造成伤害\n\n全体阵亡")
        .alignment = TextAlign::UpperLeft;
    // Columns start at 290, 455, 620 and 785, and the last ends at 945 on a page 980 wide. The
    // index is cast straight to TextType, so the values 0 to 3 of that enumeration decide which
    // column shows what.
    for (int f = 0; f < 4; ++f) {
        engine::ui::Text& column =
            AddTableText(s, page, fmt::format("Statistics Column {}", f), 290.0f + f * 165.0f, 160.0f, "");
        column.Object().AddComponent<ui::TextStatisticsData>().TheType =
            static_cast<ui::TextStatisticsData::TextType>(f);
    }
}

// A button with its label as the switch's two-state text.
template <class Switch>
Switch& AddSwitch(engine::Scene& s, GameObject& page, const std::string& name, glm::vec2 position,
                  engine::ui::Text*& label) {
    // The label goes back through the reference parameter and the component through the return
    // value. Callers reuse one label variable, so they have to store the pointer before the next
    // call overwrites it. The label starts empty; its wording comes from the component attached by
    // the caller.
    GameObject& b = AddElement(s, name, page, kTopLeft, position, kSwitchSize);
    AddImage(b, kButtonColor, true);
    label = &AddLabel(s, b, "", kTableFont);
    return b.AddComponent<Switch>();
}

glm::vec2 GridPosition(int index, int columns) {
    // Fills row by row from the top left. With three columns, index 4 is column 1 of row 1: x = 24
    // + 316 = 340, y = -96 - 80 = -176. Three columns end at 956, which leaves the same margin of
    // 24 on the right.
    return {24.0f + (index % columns) * (kSwitchSize.x + 16.0f), -96.0f - (index / columns) * (kSwitchSize.y + 16.0f)};
}

// The "set" sound, its player looked up at the moment of the tap.
std::function<void()> SetSound(engine::Scene& scene) {
    // The scene is captured by reference, so it has to outlive every button that holds this
    // function.
    return [&scene] {
        control::PlaySet(scene);
    };
}

// Each switch flips the registry's hostility of one ordered pair and its own label.
void FillHostility(engine::Scene& s, GameObject& page, units::DataSystem& data) {
    // The pairs, the setters below and the DataBool flags from GURHostileToAPR onwards share one
    // order. Index 3 means APR towards PSA in all three; moving an entry in one list alone would
    // make a button show one pair and change another.
    constexpr std::array<std::pair<const char*, const char*>, 6> kPairs = {{
        {"GUR", "APR"}, {"GUR", "PSA"}, {"APR", "GUR"}, {"APR", "PSA"}, {"PSA", "GUR"}, {"PSA", "APR"},
    }};
    using D = units::DataSystem;
    const std::array<void (D::*)(), 6> kToggles = {&D::SetGURHostileToAPR, &D::SetGURHostileToPSA,
                                                    &D::SetAPRHostileToGUR, &D::SetAPRHostileToPSA,
                                                    &D::SetPSAHostileToGUR, &D::SetPSAHostileToAPR};
    for (int k = 0; k < 6; ++k) {
        const auto [from, to] = kPairs[k];
        engine::ui::Text* text = nullptr;
        auto& button = AddSwitch<ui::Button>(s, page, fmt::format("Hostile {} To {}", from, to), GridPosition(k, 2),
                                             text);
        auto& label = text->Object().AddComponent<ui::TextHostileButton>();
        label.TheStrings = {fmt::format("{} 对 {}：不敌对", from, to), fmt::format("{} 对 {}：敌对", from, to)};
        label.TheColors = {kPeacefulColor, kHostileColor};
        label.TheBool = data.TheBoolean[units::DataBool::GURHostileToAPR + k];  // the switch's start value
        // The setter changes the registry and SetBool changes the label. Both hang on the same
        // tap, and that keeps the wording in step with the flag.
        button.onClick = {SetSound(s), ui::Bind(data, kToggles[k]), ui::Bind(label, &ui::TextHostileButton::SetBool)};
    }
}

void FillSettings(engine::Scene& s, GameObject& page, GameObject& message) {
    using SetType = ui::BotSetButton::SetType;
    constexpr std::array<std::pair<SetType, const char*>, 9> kOrders = {{
        {SetType::AllowPatrol, "允许巡逻"}, {SetType::StopPatrol, "禁止巡逻"},   {SetType::AllowMove, "允许移动"},
        {SetType::StopMove, "禁止移动"},    {SetType::AllowAttack, "允许开火"},  {SetType::StopAttack, "禁止开火"},
        {SetType::ClearOrder, "清除单位"},  {SetType::SearchOrder, "立即索敌"}, {SetType::TacticsReload, "战术换弹"},
    }};
    for (int k = 0; k < 9; ++k) {
        GameObject& b = AddButton(s, fmt::format("Bulk Order {}", k), page, kTopLeft, GridPosition(k, 3), kSwitchSize,
                                  kButtonColor, kOrders[k].second);
        auto& order = b.AddComponent<ui::BotSetButton>();
        order.TheType = kOrders[k].first;
        // These orders are given the shared message line instead of their own label, whose caption
        // stays fixed.
        order.TheText = &message;
    }
    // The nine bulk orders fill cells 0 to 8, so the switches go on from cell 9. Six more end at
    // cell 14, the last of the fifth row.
    int slot = 9;
    engine::ui::Text* label = nullptr;
    auto& filter = AddSwitch<ui::FilterButton>(s, page, "Faction Filter", GridPosition(slot++, 3), label);
    filter.TheText = label;
    filter.ThatText = {"对象：全部单位", "对象：GUR", "对象：APR", "对象：PSA", "对象：ZOMBIE"};
    // One font size for each of the five wordings; a new filter choice needs an entry in both
    // lists.
    filter.TheSizes = {kTableFont, kTableFont, kTableFont, kTableFont, kTableFont};

    auto& guns = AddSwitch<ui::WeaponAllowButton>(s, page, "Allow Guns", GridPosition(slot++, 3), label);
    guns.TheText = label;
    guns.ThatText = {"枪械：禁用", "枪械：允许"};
    guns.TheColors = {kOffColor, kOnColor};

    auto& armor = AddSwitch<ui::ZombieArmorSetButton>(s, page, "Zombie Armor", GridPosition(slot++, 3), label);
    armor.TheText = label;
    armor.ThatText = {"僵尸护甲：无", "僵尸护甲：一级", "僵尸护甲：二级", "僵尸护甲：三级"};
    // Colours go with the wordings by index, from white for no armour to red for level three, so
    // both lists need the same length.
    armor.TheColors = {kWhite, Color{1.0f, 0.9f, 0.4f, 1.0f}, Color{1.0f, 0.6f, 0.25f, 1.0f}, kOffColor};

    using ButtonType = ui::NewSpawnSetButton::ButtonType;
    constexpr std::array<std::pair<ButtonType, const char*>, 3> kDefaults = {{
        {ButtonType::Patrol, "新单位巡逻"}, {ButtonType::Move, "新单位移动"}, {ButtonType::Attack, "新单位开火"},
    }};
    for (const auto& [type, words] : kDefaults) {
        // The type's number makes the three object names distinct.
        auto& d = AddSwitch<ui::NewSpawnSetButton>(s, page, fmt::format("New Unit {}", static_cast<int>(type)),
                                                   GridPosition(slot++, 3), label);
        d.Type = type;
        d.TheText = label;
        d.ThatText = {fmt::format("{}：关闭", words), fmt::format("{}：开启", words)};
        d.TheColors = {kOffColor, kOnColor};
    }
}

}  // namespace

// Above the order panels, and drawn over the pages so that it shows on the settings page.
GameObject& AddMessageLine(engine::Scene& s, GameObject& canvas) {
    // Shifted sideways by the pages' own offset, so the line is centred on the page.
    GameObject& line = AddElement(s, kMessageLineName, canvas, {0.5f, 0.0f}, {kPageOffset.x, 300.0f}, {900.0f, 56.0f});
    auto& text = line.AddComponent<engine::ui::Text>();
    text.fontSize = 34.0f;
    text.color = kMessageColor;
    line.AddComponent<ui::DebugText>();
    return line;
}

void BuildBattlePages(engine::Scene& s, GameObject& canvas, units::DataSystem& data) {
    std::vector<GameObject*> pages;
    for (const Page& p : kPages) pages.push_back(&AddPage(s, canvas, p));
    FillStatistics(s, *pages[0]);
    FillHostility(s, *pages[1], data);
    // The line is made after all the page frames, which puts it on top of them, and before the
    // settings are filled, because each bulk order stores a pointer to it.
    GameObject& message = AddMessageLine(s, canvas);
    FillSettings(s, *pages[2], message);
    // Pages are registered in table order, and only after their content is in place.
    for (size_t k = 0; k < kPages.size(); ++k) RegisterPage(s, kPages[k].opener, *pages[k]);
}

}  // namespace scene
