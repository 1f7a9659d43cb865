#pragma once
// The ground button: a tap plays the set sound and puts the next ground
// material on; every frame its label names the material in use, in cyan.
#include "control/terrain_material_set.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace ui {

class MapMaterialResetButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    engine::Ref<control::TerrainMaterialSet> TheMaterialSet;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
    void OnFrame(float dt) override;
};

// The label of a ground material index; nullptr for an index out of 0 to 3.
const char* GroundMaterialLabel(int index);

}  // namespace ui
