/*
 * Checks both indices before it writes either table, so a point and its flag change together or
 * not at all. Storing leaves the waiting flag set, so the caller has to end the wait itself.
 */
#include "control/custom_point_setter.h"

namespace control {
namespace {

bool NamesPoint(const PendingPoint& layout, const std::vector<glm::vec3>& points, int pointIndex) {
    return pointIndex >= 0 && pointIndex < layout.pointCount && pointIndex < static_cast<int>(points.size());
}

// The flags of the points are one run inside a larger table: with firstFlag 8 and pointCount 16,
// indices 8 to 23 pass, provided the table is that long.
bool NamesFlag(const PendingPoint& layout, const std::vector<bool>& flags, int flagIndex) {
    return flagIndex >= layout.firstFlag && flagIndex < layout.firstFlag + layout.pointCount &&
           flagIndex < static_cast<int>(flags.size());
}

}  // namespace

bool StorePendingPoint(const PendingPoint& layout, std::vector<bool>& flags, std::vector<glm::vec3>& points,
                       int pointIndex, int flagIndex, const glm::vec3& p) {
    if (!flags[layout.waitingSlot]) return false;
    if (!NamesPoint(layout, points, pointIndex) || !NamesFlag(layout, flags, flagIndex)) return false;
    points[pointIndex] = p;
    flags[flagIndex] = true;
    return true;
}

bool ClearPoint(const PendingPoint& layout, std::vector<bool>& flags, std::vector<glm::vec3>& points, int flagIndex,
                int pointIndex) {
    if (!NamesPoint(layout, points, pointIndex) || !NamesFlag(layout, flags, flagIndex)) return false;
    flags[flagIndex] = false;
    points[pointIndex] = glm::vec3(0.0f);
    return true;
}

}  // namespace control
