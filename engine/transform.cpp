/*
 * Converts between Euler angles, directions and quaternions, and resolves a Transform's world
 * pose. Only local values are stored, so world reads climb the parent chain on every call and
 * world setters divide the parent's pose back out. Setters also take a new change number, which
 * ChangeStamp gathers along the same chain.
 */
#include "engine/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace engine {
namespace {

float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay below
    // the upper bound.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

}  // namespace

glm::quat EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    // Inverse of qy * qx * qz: read pitch from the rotated up/forward axes.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; for R = Ry Rx Rz, element (row 1, col 2) = -sin(x).
    const float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: fold roll into yaw
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // At pitch 90 only yaw minus roll can be told apart, so Euler(90, 30, 10) reads back as
        // (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float YawOf(const glm::vec3& dir) { return glm::degrees(std::atan2(dir.x, dir.z)); }

glm::quat LookRotation(const glm::vec3& dir) {
    const float len = glm::length(dir);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 d = dir / len;
    const float yaw = std::atan2(d.x, d.z);
    // Turning about +x by a positive angle tips +z downwards, hence the minus. The clamp keeps
    // rounding from pushing asin out of its domain.
    const float pitch = -std::asin(glm::clamp(d.y, -1.0f, 1.0f));
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

uint64_t Transform::ChangeStamp() const {
    uint64_t stamp = changed_;
    // With own number 3 and the parent's 7 the result is 7, so moving an ancestor shows here
    // without touching its children.
    for (const Transform* t = ParentTransform(); t; t = t->ParentTransform()) stamp = std::max(stamp, t->changed_);
    return stamp;
}

const Transform* Transform::ParentTransform() const {
    const GameObject* p = owner_ ? owner_->Parent() : nullptr;
    return p ? &p->GetTransform() : nullptr;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    const glm::vec3 own = localPosition_ + localRotation_ * (localScale_ * local);
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(own) : own;
}

glm::vec3 Transform::Position() const {
    // The local position is already in the parent's space, so this transform's own rotation and
    // scale play no part.
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = ParentTransform();
    MarkChanged();
    if (!parent) {
        localPosition_ = world;
        return;
    }
    // Undoes TransformPoint in reverse order: translation, rotation, then scale. With an unrotated
    // parent at x = 10 and scale 2, world x = 14 becomes local 2.
    const glm::vec3 rel = glm::inverse(parent->Rotation()) * (world - parent->Position());
    localPosition_ = rel / parent->LossyScale();
}

glm::quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = ParentTransform();
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * world : world;
    MarkChanged();
}

}  // namespace engine
