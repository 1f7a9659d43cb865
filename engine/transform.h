#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// Euler angles are degrees composed as yaw * pitch * roll (z first, then x, then y),
// so a flat picture lying on the ground at heading a is Euler(90, a, 0), and
// forward is +z at yaw 0.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);    // degrees, each in [0, 360)
glm::quat LookRotation(const glm::vec3& dir);  // yaw and pitch towards dir, no roll
float YawOf(const glm::vec3& dir);             // heading of dir in the ground plane, degrees

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    void LookAlong(const glm::vec3& dir) { SetRotation(LookRotation(dir)); }

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        MarkChanged();
    }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = q;
        MarkChanged();
    }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        MarkChanged();
    }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    // Maps a point from this transform's local space to the world, scale included.
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 LossyScale() const;

    // Every change of a transform (or of its parent) takes a new number from
    // one rising count, so the largest number on the way to the root moves
    // whenever the world pose may have: a reader that remembers it can skip
    // the pose maths while it stays the same.
    uint64_t ChangeStamp() const;
    void MarkChanged() { changed_ = ++changes_; }

private:
    const Transform* ParentTransform() const;

    // Constant-initialised, so no thread-start hook is looked for at each use.
    static constinit inline thread_local uint64_t changes_ = 0;
    GameObject* owner_;
    uint64_t changed_ = 0;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine
