/*
 * Rereads the material index every frame, so the label follows a change whoever made it; the tap
 * itself leaves the text alone.
 */
#include "ui/map_material_reset_button.h"

#include <array>

#include "control/ui_audio_play.h"
#include "ui/shell_colors.h"

namespace ui {

const char* GroundMaterialLabel(int index) {
    static constexpr std::array<const char*, 4> labels = {"泥地地图", "沙漠地图", "草原地图", "雪原地图"};
    return index >= 0 && index < 4 ? labels[index] : nullptr;
}

void MapMaterialResetButton::OnPointerClick(const engine::PointerEvent&) {
    control::PlaySet(GetScene());
    if (TheMaterialSet) TheMaterialSet->ResetTheMaterial();
}

void MapMaterialResetButton::OnFrame(float) {
    if (!TheText || !TheMaterialSet) return;
    TheText->color = kCyan;
    // An index outside 0 to 3 yields nullptr, and the previous name stays.
    if (const char* label = GroundMaterialLabel(TheMaterialSet->TheMaterialIndex)) TheText->text = label;
}

}  // namespace ui
