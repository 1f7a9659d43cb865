/*
 * Reads and writes the raycastTarget of the input layer's image, reached through the data system's
 * registry of interface objects.
 */
#include "control/ui_objects.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"

namespace control {
namespace {

// Out-of-range slots give nullptr, so a short registry counts as a missing object.
engine::GameObject* UIObject(const units::DataSystem& data, int slot) {
    if (slot < 0 || slot >= static_cast<int>(data.TheUIObjects.size())) return nullptr;
    return data.TheUIObjects[slot].get();
}

engine::ui::Image* InputLayerImage(const units::DataSystem& data) {
    engine::GameObject* layer = UIObject(data, units::DataUI::InputLayer);
    return layer ? layer->GetComponent<engine::ui::Image>() : nullptr;
}

}  // namespace

void SetInputLayerCatching(units::DataSystem& data, bool catching) {
    if (engine::ui::Image* image = InputLayerImage(data)) image->raycastTarget = catching;
}

// A missing layer or image reads as not catching.
bool InputLayerCatching(const units::DataSystem& data) {
    const engine::ui::Image* image = InputLayerImage(data);
    return image && image->raycastTarget;
}

}  // namespace control
