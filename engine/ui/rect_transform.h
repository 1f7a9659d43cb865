#pragma once
// The layout rectangle of an interface element, placed in its parent's
// rectangle: the anchors mark a point or a region of the parent (0..1 on each
// axis, y up), the pivot is the element's own fixed point (0..1), the anchored
// position moves the pivot from the anchor point, and the size delta is the
// size beyond the anchor region. Units are layout units of the canvas.
#include <nlohmann/json.hpp>

#include "engine/component.h"

namespace engine::ui {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return 0.5f * (min + max); }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // A fixed-size element anchored to one point of its parent, pivot there too.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        anchorMin = anchorMax = pivot = anchor;
        anchoredPosition = position;
        sizeDelta = size;
    }
    // Covers the parent, less `inset` on every side.
    void Stretch(float inset = 0.0f) {
        anchorMin = glm::vec2(0.0f);
        anchorMax = glm::vec2(1.0f);
        pivot = glm::vec2(0.5f);
        anchoredPosition = glm::vec2(0.0f);
        sizeDelta = glm::vec2(-2.0f * inset);
    }

    void Dump(nlohmann::json& out) const override {
        out["anchoredPosition"] = {anchoredPosition.x, anchoredPosition.y};
        out["sizeDelta"] = {sizeDelta.x, sizeDelta.y};
    }
};

// The element's rectangle inside its parent's, in the parent's units.
Rect ChildRect(const Rect& parent, const RectTransform& element);
// The point the element's pivot sits on.
glm::vec2 PivotPoint(const Rect& rect, const RectTransform& element);

}  // namespace engine::ui
