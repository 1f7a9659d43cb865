#pragma once
// The awaited-point state shared by the patrol and wave services: a set button
// names the pending point, the next map tap stores it and sets its flag.
#include <vector>

#include <glm/glm.hpp>

namespace control {

struct PendingPoint {
    int waitingSlot;  // index in the flags of "the next map tap sets the pending point"
    int firstFlag;    // index in the flags of point 0's "is set"
    int pointCount;
};

// Stores `p` as the pending point if one is awaited; false (nothing changed)
// otherwise, or when the pending indices name no point of the arrays.
bool StorePendingPoint(const PendingPoint& layout, std::vector<bool>& flags, std::vector<glm::vec3>& points,
                       int pointIndex, int flagIndex, const glm::vec3& p);

}  // namespace control
