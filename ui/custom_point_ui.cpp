/*
 * Puts the shared widgets into point setting and converts between faction rows, flat point indices
 * and flag slots. The sixteen points lie flat, four per faction, so faction f owns 4f to 4f + 3.
 */
#include "ui/custom_point_ui.h"

#include "control/custom_point_setter.h"
#include "control/ui_objects.h"
#include "engine/scene.h"
#include "ui/number_format.h"
#include "units/data_system.h"

namespace ui {

void BeginPointSetting(engine::Scene& scene, int settingsPageSlot) {
    auto* data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    if (!data) return;
    control::SetInputLayerCatching(*data, true);
    control::SetShown(*data, units::DataUI::PointSettingOverlay, true);
    control::SetShown(*data, units::DataUI::ModeCloseButton, true);
    control::SetShown(*data, units::DataUI::PointPrompt, true);
    control::SetShown(*data, settingsPageSlot, false);
}

int CustomPointIndex(int TheIndex, int TheType) {
    if (!control::IsCustomPointIndex(TheIndex)) return -1;
    return TheType == 0 ? TheIndex + 10 : TheIndex;
}

// Nothing is range-checked here: faction must be 0 to 3, and both vectors must reach the faction's
// last point.
std::string CustomPointLines(const std::vector<bool>& flags, int firstFlag, const std::vector<glm::vec3>& points,
                             int faction) {
    std::string text;
    for (int k = 0; k < 4; ++k) {
        // For faction 2, k = 1 reads point 9 but is labelled Point 2.
        const int p = 4 * faction + k;
        if (k > 0) text += "\n\n";
        text += "Point " + std::to_string(k + 1) + " ";
        text += flags[firstFlag + p] ? FormatPointXZ(points[p].x, points[p].z) : "未指定";
    }
    return text;
}

}  // namespace ui
