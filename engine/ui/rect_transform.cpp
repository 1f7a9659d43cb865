/*
 * Computes an element's rectangle and pivot point from its parent's rectangle.
 */
#include "engine/ui/rect_transform.h"

namespace engine::ui {

Rect ChildRect(const Rect& parent, const RectTransform& e) {
    const glm::vec2 a0 = parent.min + parent.Size() * e.anchorMin;
    const glm::vec2 a1 = parent.min + parent.Size() * e.anchorMax;
    // Stretch(10) in a parent 200 wide: size 200 - 20 = 180, pivot at 100, so x runs from 10 to
    // 190.
    const glm::vec2 size = (a1 - a0) + e.sizeDelta;
    const glm::vec2 pivotAt = a0 + (a1 - a0) * e.pivot + e.anchoredPosition;
    const glm::vec2 min = pivotAt - size * e.pivot;
    return {min, min + size};
}

glm::vec2 PivotPoint(const Rect& rect, const RectTransform& e) { return rect.min + rect.Size() * e.pivot; }

}  // namespace engine::ui
