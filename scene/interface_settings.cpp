/*
 * Assembles the battle's two settings pages and the frame and prompt shown while a point is picked
 * on the map. BuildSettingsPages builds the pages, then the overlay with the prompt inside it, and
 * enters these four objects in the data system's list. It then registers the pages with the
 * shell's page bar, which gives them their open and close buttons. The scan for bad custom-point
 * indices comes last, because it can only find buttons that already exist.
 */
#include "scene/interface_settings.h"

#include <fmt/core.h>

#include "control/custom_point_setter.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/interface_parts.h"
#include "scene/interface_shell.h"
#include "scene/scene_check.h"
#include "ui/custom_point_buttons.h"
#include "units/data_system.h"

namespace scene {
namespace {

using engine::GameObject;
namespace DataUI = units::DataUI;

// A frame round the screen that lets taps through to the map underneath.
GameObject& AddPointOverlay(engine::Scene& s, GameObject& canvas) {
    GameObject& overlay = s.CreateObject("Point Setting Overlay", &canvas);
    overlay.AddComponent<engine::ui::RectTransform>().Stretch();
    const engine::Color edge{1.0f, 0.85f, 0.2f, 0.6f};
    // Each pair spans one axis and pins the other: {0,0} to {1,0} is the bottom edge, then follow
    // top, left and right. The sizeDelta of 8 gives the strip its thickness.
    const struct {
        glm::vec2 anchorMin, anchorMax;
    } sides[] = {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
    for (const auto& side : sides) {
        GameObject& bar = s.CreateObject("Point Setting Edge", &overlay);
        auto& r = bar.AddComponent<engine::ui::RectTransform>();
        r.anchorMin = side.anchorMin;
        r.anchorMax = side.anchorMax;
        r.pivot = glm::vec2(0.5f);
        r.sizeDelta = glm::vec2(8.0f);
        AddImage(bar, edge, false);
    }
    overlay.SetActive(false);
    return overlay;
}

GameObject& AddPointPrompt(engine::Scene& s, GameObject& overlay) {
    GameObject& prompt = AddElement(s, "Point Prompt", overlay, kTopCentre, {0.0f, -16.0f}, {820.0f, 64.0f});
    AddImage(prompt, kPanelColor, false);
    AddLabel(s, prompt, "点击地图指定点位", 28.0f);
    prompt.SetActive(false);
    return prompt;
}

// Objects without this kind of button are skipped. A button with TheIndex 16, for example, adds
// one message with the object's name and the number 16.
template <class Button>
void CheckPointButtons(const GameObject& o, std::vector<std::string>& gaps) {
    if (const Button* b = o.GetComponent<Button>(); b && !control::IsCustomPointIndex(b->TheIndex))
        gaps.push_back(fmt::format("custom-point button \"{}\" names point {}, outside 0 to 15", o.Name(), b->TheIndex));
}

}  // namespace

// Covers the whole scene, not just the two pages, and collects every bad button instead of
// stopping at the first.
std::vector<std::string> CustomPointButtonGaps(const engine::Scene& s) {
    std::vector<std::string> gaps;
    s.ForEachObject([&](GameObject& o) {
        CheckPointButtons<ui::AutoSpawnCustomPointButton>(o, gaps);
        CheckPointButtons<ui::PatrolSystemCustomPointButton>(o, gaps);
    });
    return gaps;
}

void BuildSettingsPages(engine::Scene& s, GameObject& canvas, units::DataSystem& data) {
    GameObject& waves = BuildWavePage(s, canvas);
    GameObject& patrols = BuildPatrolPage(s, canvas);
    Enter(data, DataUI::AutoSpawnSettingsPage, waves);
    Enter(data, DataUI::PatrolSettingsPage, patrols);
    // The prompt lies inside the overlay: the close button hides the overlay but
    // not the prompt, which must not outlive the point setting on screen.
    GameObject& overlay = AddPointOverlay(s, canvas);
    Enter(data, DataUI::PointSettingOverlay, overlay);
    Enter(data, DataUI::PointPrompt, AddPointPrompt(s, overlay));

    // The order of these calls is the order of the openers on the bar.
    RegisterPage(s, "波次设置", waves);
    RegisterPage(s, "巡逻设置", patrols);
    RequireNoGaps(CustomPointButtonGaps(s));
}

}  // namespace scene
