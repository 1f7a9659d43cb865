#pragma once
// The root of an interface tree. Its rectangle is the whole screen; layout
// units scale to pixels so that the reference resolution fills the screen,
// blending the width and height ratios by matchWidthOrHeight (0 width, 1 height)
// on a logarithmic scale. Canvases draw by sort order, later ones on top.
#include "engine/component.h"

namespace engine::ui {

class UiSystem;

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    void OnCreate() override;
    void OnDestroy() override;

    // Pixels per layout unit for a screen of this size.
    float ScaleFor(glm::vec2 screen) const;

    int registryIndex = -1;

private:
    UiSystem* system_ = nullptr;
};

}  // namespace engine::ui
