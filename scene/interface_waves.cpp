// The wave settings page: the master, mode, step-by-5 and instant buttons on
// top; a column per faction with its allowed switch, wave size, interval and
// limit, and its kind weights; below them the area switches (random points)
// or the faction's custom points (custom points).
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
#include "ui/wave_step_buttons.h"
#include "ui/wave_switches.h"
#include "ui/wave_texts.h"

namespace scene {
namespace {

using engine::GameObject;
using namespace settings;
using Weight = ui::AutoSpawnWeightButton::SetType;
using Data = ui::AutoSpawnDataSetButton::SetType;

// The header fills this width exactly: the name takes 140, a gap 8, and the allowed switch 196
// from x = 148, which ends at 344.
constexpr float kColumnWidth = 344.0f;
constexpr float kTextWidth = 250.0f;
constexpr float kBarHeight = 40.0f;
constexpr float kHeaderHeight = 32.0f;
// From here down each block starts where the previous one ends, so a change in height or line
// count moves everything below it.
constexpr float kHeaderTop = -(kPad + kBarHeight + kGap);
constexpr float kDataTop = kHeaderTop - kHeaderHeight - kGap;
constexpr int kDataLines = 11;
constexpr float kWeightTop = kDataTop - kDataLines * kLine - kPad;
constexpr int kWeightLines = 19;
constexpr float kPointTop = kWeightTop - kWeightLines * kLine - kPad;
// Width is four columns with three gaps between them and a pad at each side. kPointTop is
// negative, so its negation is the height used so far, to which seven lines of points and a pad
// are added.
constexpr glm::vec2 kPageSize{2 * kPad + 4 * kColumnWidth + 3 * kGap, -kPointTop + 7 * kLine + kPad};

// The index is the faction number f, cast to the scripts' enums further down and used to pick the
// row in WeightRows, so the order must agree with both.
constexpr std::array<const char*, 4> kFactionWords = {"GUR", "APR", "PSA", "Zombie"};

// The weight buttons of each faction, in the order of its weight text's lines.
const std::array<std::vector<std::pair<Weight, const char*>>, 4>& WeightRows() {
    // A button's position comes from its place in these lists. Swapping two entries puts their
    // buttons beside each other's text lines while they still change their own weights.
    static const std::array<std::vector<std::pair<Weight, const char*>>, 4> rows = {{
        {{Weight::Melee, "Melee"}, {Weight::Shield, "Shield"}, {Weight::Shotgun, "Shotgun"},
         {Weight::SubMachineGun, "SubMachineGun"}, {Weight::GrenadeLauncher, "GrenadeLauncher"},
         {Weight::AssaultRifle, "AssaultRifle"}, {Weight::RifleGrenade, "RifleGrenade"},
         {Weight::BattleRifle, "BattleRifle"}, {Weight::SniperRifle, "SniperRifle"}},
        // APR's launcher rifles sit under its GrenadeLauncher weight; it has no battle rifles.
        {{Weight::Melee, "Melee"}, {Weight::Shield, "Shield"}, {Weight::Shotgun, "Shotgun"},
         {Weight::AutoShotgun, "AutoShotgun"}, {Weight::SubMachineGun, "SubMachineGun"},
         {Weight::AssaultRifle, "AssaultRifle"}, {Weight::GrenadeLauncher, "GrenadeLauncher"},
         {Weight::SniperRifle, "SniperRifle"}},
        {{Weight::Melee, "Melee"}, {Weight::Shield, "Shield"}, {Weight::Shotgun, "Shotgun"},
         {Weight::SubMachineGun, "SubMachineGun"}, {Weight::GrenadeLauncher, "GrenadeLauncher"},
         {Weight::AssaultRifle, "AssaultRifle"}, {Weight::RifleGrenade, "RifleGrenade"},
         {Weight::BattleRifle, "BattleRifle"}, {Weight::SniperRifle, "SniperRifle"}},
        {{Weight::ZombieNormal, "ZombieNormal"}, {Weight::ZombieSpeediness, "ZombieSpeediness"},
         {Weight::ZombieBoomer, "ZombieBoomer"}, {Weight::ZombieShield, "ZombieShield"},
         {Weight::ZombieCoffin, "ZombieCoffin"}, {Weight::ZombieBoomerShield, "ZombieBoomerShield"},
         {Weight::ZombieBoomerCoffin, "ZombieBoomerCoffin"}},
    }};
    return rows;
}

// A − and a + button beside a text line; `configure` fills each button's script.
template <class Configure>
void AddStepPair(engine::Scene& s, GameObject& parent, const std::string& name, float x, float top,
                 Configure configure) {
    const char* captions[] = {"-", "+"};
    for (int k = 0; k < 2; ++k) {
        GameObject& b = AddLineButton(s, fmt::format("{} {}", name, captions[k]), parent,
                                      {x + k * (kStepWidth + 4.0f), top}, kStepWidth, captions[k]);
        // Runs before the loop moves on, so the callers' lambdas can capture their loop variables
        // by reference. The flag is true for the plus button.
        configure(b, k == 1);
    }
}

// Sets the faction only; the script shares its object with the label's text.
template <class Text>
void AddTextScript(engine::ui::Text& label, int f) {
    label.Object().AddComponent<Text>().Type = static_cast<ui::WaveTextType>(f);
}

void AddTopBar(engine::Scene& s, GameObject& page, const std::array<engine::Ref<GameObject>, 2>& subPages) {
    float x = kPad;
    // Returns the current place and then moves x past the given width and a gap. The first button
    // starts at kPad, the second at kPad + 260 + kGap. The buttons therefore stand in the order of
    // the calls, and each width has to be repeated in the button's size.
    auto next = [&](float width) {
        const glm::vec2 at{x, -kPad};
        x += width + kGap;
        return at;
    };
    engine::ui::Text& master = AddSwitch(s, "Wave Switch", page, next(260.0f), {260.0f, kBarHeight}, "");
    master.color = kWhite;
    // The label's parent is the button, and that is where the script belongs.
    auto& on = master.Object().Parent()->AddComponent<ui::AutoSpawnSwitchButton>();
    on.TheText = &master;
    // Off first, on second. The label itself was made with an empty caption.
    on.ThatText = {"自动波次: OFF", "自动波次: ON"};

    GameObject& modeButton = AddButton(s, "Wave Mode", page, kTopLeft, next(200.0f), {200.0f, kBarHeight},
                                       kStepColor, "", kFont);
    auto& mode = modeButton.AddComponent<ui::AutoSpawnModeChangeButton>();
    mode.TheText = ButtonLabel(modeButton);
    // Random points first, custom points second, as BuildWavePage passes them.
    mode.ThePage = subPages;

    engine::ui::Text& step = AddSwitch(s, "Wave Step By 5", page, next(180.0f), {180.0f, kBarHeight}, "步进 ×5");
    step.Object().Parent()->AddComponent<ui::AutoSystemMultAddSwitchButton>().TheText = &step;

    AddButton(s, "Wave Instant", page, kTopLeft, next(200.0f), {200.0f, kBarHeight}, kActionColor, "立即生成", kFont)
        .AddComponent<ui::AutoSpawnInstantSpawnButton>();
}

void AddDataRows(engine::Scene& s, GameObject& column, int f) {
    const std::string word = kFactionWords[f];
    AddTextScript<ui::AutoSpawnSystemDataText>(AddText(s, "Wave " + word + " Data", column, {0.0f, kDataTop},
                                                       kTextWidth, kDataLines),
                                               f);
    const std::pair<Data, const char*> rows[] = {
        {Data::SpawnCount, "SpawnCount"}, {Data::SpawnInterval, "SpawnInterval"}, {Data::CountLimit, "CountLimit"}};
    for (int r = 0; r < 3; ++r) {
        AddStepPair(s, column, fmt::format("Wave {} {}", word, rows[r].second), kTextWidth + kGap,
                    LineTop(kDataTop, 5 * r), [&](GameObject& b, bool raise) {
                        auto& d = b.AddComponent<ui::AutoSpawnDataSetButton>();
                        d.Faction = static_cast<ui::AutoSpawnDataSetButton::SetFaction>(f);
                        d.TheSetType = rows[r].first;
                        d.TheChangeType = raise ? ui::AutoSpawnDataSetButton::ChangeType::Add
                                                : ui::AutoSpawnDataSetButton::ChangeType::Reduce;
                    });
    }
}

void AddWeightRows(engine::Scene& s, GameObject& column, int f) {
    const std::string word = kFactionWords[f];
    AddTextScript<ui::AutoSpawnSystemWeightText>(AddText(s, "Wave " + word + " Weights", column,
                                                         {0.0f, kWeightTop}, kTextWidth, kWeightLines),
                                                 f);
    const auto& rows = WeightRows()[f];
    for (size_t r = 0; r < rows.size(); ++r) {
        AddStepPair(s, column, fmt::format("Wave {} {}", word, rows[r].second), kTextWidth + kGap,
                    LineTop(kWeightTop, 2 * static_cast<int>(r) + 2), [&](GameObject& b, bool raise) {
                        auto& w = b.AddComponent<ui::AutoSpawnWeightButton>();
                        w.Faction = static_cast<ui::AutoSpawnWeightButton::SetFaction>(f);
                        w.TheSetType = rows[r].first;
                        w.TheChangeType = raise ? ui::AutoSpawnWeightButton::ChangeType::Add
                                                : ui::AutoSpawnWeightButton::ChangeType::Reduce;
                    });
    }
}

// The custom page is shared by the four factions and is not a child of their columns. The column's
// x therefore has to be passed in and added, where the column's own rows start from 0.
void AddPointRows(engine::Scene& s, GameObject& customPage, float columnX, int f) {
    const std::string word = kFactionWords[f];
    AddTextScript<ui::AutoSpawnCustomPointText>(
        AddText(s, "Wave " + word + " Points", customPage, {columnX, kPointTop}, kTextWidth, 7), f);
    // The auto& return type hands back the component on the button; without it the lambda would
    // return a copy.
    AddPointButtons(s, customPage, "Wave " + word, {columnX + kTextWidth + kGap, kPointTop}, f,
                    [](GameObject& b) -> auto& { return b.AddComponent<ui::AutoSpawnCustomPointButton>(); });
}

// Uses the same strip at kPointTop as the custom points. The two do not collide because they
// belong to different sub-pages, of which one is hidden at the start.
void AddAreaSwitches(engine::Scene& s, GameObject& randomPage) {
    using Area = ui::AutoSpawnAreaSwitch::ButtonType;
    const std::pair<Area, const char*> areas[] = {{Area::Left, "Wave Left Area"}, {Area::Right, "Wave Right Area"}};
    for (int i = 0; i < 2; ++i) {
        engine::ui::Text& label = AddSwitch(s, areas[i].second, randomPage,
                                            {kPad + i * (300.0f + kGap), kPointTop}, {300.0f, 48.0f}, "");
        // The script needs both the area it switches and the label, whose caption starts empty.
        auto& a = label.Object().Parent()->AddComponent<ui::AutoSpawnAreaSwitch>();
        a.TheArea = areas[i].first;
        a.TheText = &label;
    }
}

}  // namespace

GameObject& BuildWavePage(engine::Scene& s, GameObject& canvas) {
    GameObject& page = AddElement(s, "Auto Spawn Settings Page", canvas, kTopCentre, {0.0f, -16.0f}, kPageSize);
    AddImage(page, kPageColor, true);
    // Both sub-pages must exist before the top bar, whose mode button receives them. The random
    // page is the one left active.
    GameObject& randomPage = AddSubPage(s, "Wave Random Point Page", page);
    GameObject& customPage = AddSubPage(s, "Wave Custom Point Page", page);
    customPage.SetActive(false);
    AddTopBar(s, page, {engine::Ref<GameObject>(&randomPage), engine::Ref<GameObject>(&customPage)});
    AddAreaSwitches(s, randomPage);

    for (int f = 0; f < 4; ++f) {
        const float x = kPad + f * (kColumnWidth + kGap);
        const std::string word = kFactionWords[f];
        // Starts at the page's top edge with its full height, so kHeaderTop, kDataTop and
        // kWeightTop can be used inside the column unchanged.
        GameObject& column = AddElement(s, "Wave " + word + " Column", page, kTopLeft, {x, 0.0f},
                                        {kColumnWidth, kPageSize.y});
        // Serves as a coloured heading and gets no script here. The colour is looked up with the
        // word "Zombie", and only the caption is in capitals.
        AddButton(s, "Wave " + word + " Name", column, kTopLeft, {0.0f, kHeaderTop}, {140.0f, kHeaderHeight},
                  FactionColor(word), f == 3 ? "ZOMBIE" : word, kFont);
        engine::ui::Text& allowed =
            AddSwitch(s, "Wave " + word + " Allowed", column, {148.0f, kHeaderTop}, {196.0f, kHeaderHeight}, "");
        auto& sw = allowed.Object().Parent()->AddComponent<ui::AutoSpawnFactionSwitch>();
        sw.Faction = static_cast<ui::AutoSpawnFactionSwitch::ButtonType>(f);
        sw.TheText = &allowed;
        AddDataRows(s, column, f);
        AddWeightRows(s, column, f);
        // Goes on the custom page and not on the column, so that the mode button can hide the
        // points of the four factions together.
        AddPointRows(s, customPage, x, f);
    }
    page.SetActive(false);
    return page;
}

}  // namespace scene
