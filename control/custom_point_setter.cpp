#include "control/custom_point_setter.h"

namespace control {

bool StorePendingPoint(const PendingPoint& layout, std::vector<bool>& flags, std::vector<glm::vec3>& points,
                       int pointIndex, int flagIndex, const glm::vec3& p) {
    if (!flags[layout.waitingSlot]) return false;
    // A button with a bad index must not write outside the point or flag table.
    if (pointIndex < 0 || pointIndex >= layout.pointCount || pointIndex >= static_cast<int>(points.size()))
        return false;
    if (flagIndex < layout.firstFlag || flagIndex >= layout.firstFlag + layout.pointCount ||
        flagIndex >= static_cast<int>(flags.size()))
        return false;
    points[pointIndex] = p;
    flags[flagIndex] = true;
    return true;
}

}  // namespace control
