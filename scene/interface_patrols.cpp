// The patrol settings page: a tab per faction and the step-by-5 switch on top;
// on a faction's tab its interval, radius and full-speed switch, its patrol
// mode with the new-leg button, and, in fixed-point mode, its point mode and
// custom points.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/interface_parts.h"
#include "scene/interface_settings.h"
#include "scene/settings_layout.h"
#include "ui/custom_point_buttons.h"
#include "ui/page_switch_button.h"
#include "ui/patrol_buttons.h"
#include "ui/patrol_texts.h"

namespace scene {
namespace {

using engine::GameObject;
using namespace settings;
using DataButton = ui::PatrolSystemDataSetButton;

// The height is a fixed number and not a sum of the rows, so adding lines to either side means
// raising 446 by hand. The width has to clear the notes on the right: they start at 500 and are
// 680 wide, so they end at 1180 of 1200.
constexpr glm::vec2 kPageSize{1200.0f, 446.0f};
constexpr float kBarHeight = 48.0f;
// Positions run down from the page's top edge and are therefore negative. This is the first line
// below the tab bar: a pad, the 48-high bar and another pad.
constexpr float kTop = -(kPad + kBarHeight + kPad);
constexpr float kLeftTextWidth = 300.0f;
constexpr float kRightX = 500.0f;
constexpr float kPointTextWidth = 300.0f;

// The index is the faction number f, which the builders below cast straight to the scripts' enums,
// so the order here has to match theirs.
constexpr std::array<const char*, 4> kFactionWords = {"GUR", "APR", "PSA", "Zombie"};

// Puts the script on the label's own object and returns it, because each caller still has to point
// TheText at the label.
template <class Text>
Text& AddTextScript(engine::ui::Text& label, int f) {
    auto& t = label.Object().AddComponent<Text>();
    t.Type = static_cast<ui::PatrolTextType>(f);
    return t;
}

void AddDataRows(engine::Scene& s, GameObject& tab, int f) {
    const std::string word = kFactionWords[f];
    engine::ui::Text& text = AddText(s, "Patrol " + word + " Data", tab, {kPad, kTop}, kLeftTextWidth, 11);
    AddTextScript<ui::PatrolSystemDataText>(text, f).TheText = &text;
    const std::pair<DataButton::SetType, const char*> rows[] = {{DataButton::SetType::PatrolInterval, "Interval"},
                                                                {DataButton::SetType::PatrolRange, "Range"}};
    const char* captions[] = {"-", "+"};
    for (int r = 0; r < 2; ++r) {
        // k is 0 for minus and 1 for plus; the plus button starts one button width and 4 units
        // further right.
        for (int k = 0; k < 2; ++k) {
            GameObject& b = AddLineButton(s, fmt::format("Patrol {} {} {}", word, rows[r].second, captions[k]), tab,
                                          {kPad + kLeftTextWidth + kGap + k * (kStepWidth + 4.0f),
                                           LineTop(kTop, 5 * r)},
                                          kStepWidth, captions[k]);
            auto& d = b.AddComponent<DataButton>();
            d.Faction = static_cast<DataButton::SetFaction>(f);
            d.TheSetType = rows[r].first;
            d.TheChangeType = k == 1 ? DataButton::ChangeType::Add : DataButton::ChangeType::Reduce;
        }
    }
    GameObject& full = AddLineButton(s, "Patrol " + word + " Full Speed", tab,
                                     {kPad + kLeftTextWidth + kGap, LineTop(kTop, 10)}, kSwitchWidth, "切换");
    auto& d = full.AddComponent<DataButton>();
    d.Faction = static_cast<DataButton::SetFaction>(f);
    d.TheSetType = DataButton::SetType::FullSpeedSwitch;
    d.TheChangeType = DataButton::ChangeType::Switch;
}

// The mode line with its switch, the pages of the two modes, and the new-leg button.
std::array<engine::Ref<GameObject>, 2> AddModeRows(engine::Scene& s, GameObject& tab, int f) {
    const std::string word = kFactionWords[f];
    // One pad below the data text; the 11 repeats the line count used in AddDataRows.
    const float top = LineTop(kTop, 11) - kPad;
    engine::ui::Text& text = AddText(s, "Patrol " + word + " Mode", tab, {kPad, top}, kLeftTextWidth, 1);
    AddTextScript<ui::PatrolSystemModeText>(text, f).TheText = &text;

    GameObject& randomPage = AddSubPage(s, "Patrol " + word + " Random Page", tab);
    GameObject& fixedPage = AddSubPage(s, "Patrol " + word + " Fixed Page", tab);
    fixedPage.SetActive(false);
    GameObject& mode = AddLineButton(s, "Patrol " + word + " Mode Switch", tab, {kPad + kLeftTextWidth + kGap, top},
                                     kSwitchWidth, "切换");
    auto& m = mode.AddComponent<ui::PatrolSystemModeChangeButton>();
    m.Faction = static_cast<ui::PatrolSystemModeChangeButton::TheFaction>(f);
    // Random first, fixed second. The returned array keeps this order, and BuildPatrolPage takes
    // index 1 as the fixed page.
    m.ThePage = {engine::Ref<GameObject>(&randomPage), engine::Ref<GameObject>(&fixedPage)};

    GameObject& reset = AddButton(s, "Patrol " + word + " New Leg", tab, kTopLeft, {kPad, top - kLine - kPad},
                                  {220.0f, 44.0f}, kActionColor, "立即开始巡逻", kFont);
    reset.AddComponent<ui::PatrolSystemTimerResetButton>().Faction =
        static_cast<ui::PatrolSystemTimerResetButton::TheFaction>(f);

    // A child of the random page and not of the tab, so it disappears with that page; the fixed
    // page puts its point mode line in the same place.
    AddText(s, "Patrol " + word + " Random Note", randomPage, {kRightX, kTop}, 680.0f, 1).text =
        "随机模式：AI 将以自身位置为中心进行随机巡逻";
    return {engine::Ref<GameObject>(&randomPage), engine::Ref<GameObject>(&fixedPage)};
}

void AddFixedPointRows(engine::Scene& s, GameObject& fixedPage, int f) {
    const std::string word = kFactionWords[f];
    engine::ui::Text& line = AddText(s, "Patrol " + word + " Point Mode", fixedPage, {kRightX, kTop}, 300.0f, 1);
    engine::ui::Text& note = AddText(s, "Patrol " + word + " Point Mode Note", fixedPage,
                                     {kRightX, LineTop(kTop, 1) - kGap}, 680.0f, 1);
    note.fontSize = 18.0f;
    auto& pointMode = line.Object().AddComponent<ui::PatrolSystemPointModeText>();
    pointMode.Type = static_cast<ui::PatrolTextType>(f);
    pointMode.TheText[1] = &note;
    GameObject& switchMode = AddLineButton(s, "Patrol " + word + " Point Mode Switch", fixedPage,
                                           {kRightX + 300.0f + kGap, kTop}, kSwitchWidth, "切换");
    switchMode.AddComponent<ui::PatrolSystemPointModeChangeButton>().Faction =
        static_cast<ui::PatrolSystemPointModeChangeButton::TheFaction>(f);

    const float pointsTop = LineTop(kTop, 3);
    engine::ui::Text& points =
        AddText(s, "Patrol " + word + " Points", fixedPage, {kRightX, pointsTop}, kPointTextWidth, 7);
    AddTextScript<ui::PatrolSystemCustomPointText>(points, f).TheText = &points;
    // The explicit auto& matters: plain return type deduction would hand back a copy of the new
    // component, and settings made on it would miss the one on the button.
    AddPointButtons(s, fixedPage, "Patrol " + word, {kRightX + kPointTextWidth + kGap, pointsTop}, f,
                    [](GameObject& b) -> auto& { return b.AddComponent<ui::PatrolSystemCustomPointButton>(); });
}

}  // namespace

GameObject& BuildPatrolPage(engine::Scene& s, GameObject& canvas) {
    GameObject& page = AddElement(s, "Patrol Settings Page", canvas, kTopCentre, {0.0f, -70.0f}, kPageSize);
    AddImage(page, kPageColor, true);
    // The four tabs are made before the first opener, because each opener's script is given the
    // full list along with the index of its own tab. Only tab 0 starts active.
    std::vector<engine::Ref<GameObject>> tabs;
    for (int f = 0; f < 4; ++f) {
        GameObject& tab = AddSubPage(s, fmt::format("Patrol {} Tab", kFactionWords[f]), page);
        tab.SetActive(f == 0);
        tabs.emplace_back(&tab);
    }
    for (int f = 0; f < 4; ++f) {
        GameObject& opener = AddButton(s, fmt::format("Patrol Tab {}", kFactionWords[f]), page, kTopLeft,
                                       {kPad + f * (150.0f + kGap), -kPad}, {150.0f, kBarHeight},
                                       FactionColor(kFactionWords[f]), f == 3 ? "ZOMBIE" : kFactionWords[f], kFont);
        auto& turn = opener.AddComponent<ui::PageSwitchButton>();
        turn.pages = tabs;
        turn.target = f;
        AddDataRows(s, *tabs[f], f);
        const auto modePages = AddModeRows(s, *tabs[f], f);
        AddFixedPointRows(s, *modePages[1], f);
    }
    // Stands after the four openers, with one more pad to set it apart from them.
    engine::ui::Text& step = AddSwitch(s, "Patrol Step By 5", page, {kPad + 4 * (150.0f + kGap) + kPad, -kPad},
                                       {180.0f, kBarHeight}, "步进 ×5");
    // AddSwitch returns the label, so the script goes on the label's parent, which is the button
    // itself.
    step.Object().Parent()->AddComponent<ui::PatrolSystemMultAddSwitchButton>().TheText = &step;
    page.SetActive(false);
    return page;
}

}  // namespace scene
