#pragma once
// The custom points shared in form by the patrol and wave services: a set
// button names the pending point, the next map tap stores it and sets its flag;
// a clear button drops a point at once. Indices that name no point or flag of
// the tables are refused, so a badly configured button cannot write outside them.
#include <vector>

#include <glm/glm.hpp>

namespace control {

inline constexpr int kCustomPointCount = 16;  // 4 per faction, point p = 4 × faction + k

struct PendingPoint {
    int waitingSlot;  // index in the flags of "the next map tap sets the pending point"
    int firstFlag;    // index in the flags of point 0's "is set"
    int pointCount;
};

// Whether p names one of the custom points 0..15.
inline bool IsCustomPointIndex(int p) { return p >= 0 && p < kCustomPointCount; }

// Stores `p` as the pending point if one is awaited; false (nothing changed)
// otherwise, or when the pending indices name no point of the arrays.
bool StorePendingPoint(const PendingPoint& layout, std::vector<bool>& flags, std::vector<glm::vec3>& points,
                       int pointIndex, int flagIndex, const glm::vec3& p);

// Clears flag `flagIndex` and sets point `pointIndex` to the origin; false
// (nothing changed) when either names no slot of its table.
bool ClearPoint(const PendingPoint& layout, std::vector<bool>& flags, std::vector<glm::vec3>& points, int flagIndex,
                int pointIndex);

}  // namespace control
