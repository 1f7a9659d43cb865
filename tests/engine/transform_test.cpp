#include <gtest/gtest.h>

#include "engine/scene.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(Transform, ForwardIsPlusZAtYawZeroAndTurnsWithYaw) {
    Scene scene;
    Transform& t = scene.CreateObject("u").GetTransform();
    ExpectNear(t.Forward(), {0, 0, 1});
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    t.LookAlong({0, 0, -3});
    EXPECT_NEAR(t.EulerAngles().y, 180.0f, 1e-3f);
}

TEST(Transform, FlatPictureAtNinetyAYawZero) {
    const glm::quat q = EulerToQuat({90, 30, 0});
    // The picture's up axis (its top edge) lies in the ground plane along the heading.
    ExpectNear(q * glm::vec3(0, 1, 0), {std::sin(glm::radians(30.0f)), 0, std::cos(glm::radians(30.0f))});
    ExpectNear(q * glm::vec3(0, 0, 1), {0, -1, 0});  // facing the camera above
    const glm::vec3 e = QuatToEuler(q);
    EXPECT_NEAR(e.x, 90, 1e-3f);
    EXPECT_NEAR(e.y, 30, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

TEST(Transform, EulerRoundTrip) {
    // Pitched straight down (270) or up (90) the roll folds into the yaw.
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(0, 250, 0), glm::vec3(45, 0, 300), glm::vec3(270, 30, 0),
                        glm::vec3(90, 200, 0)}) {
        const glm::vec3 back = QuatToEuler(EulerToQuat(e));
        ExpectNear(back, e);
    }
    // Angles come back in [0, 360): a hair below 0 is 0, not 360.
    const glm::vec3 hair = QuatToEuler(EulerToQuat({0, -1e-5f, 0}));
    EXPECT_GE(hair.y, 0.0f);
    EXPECT_LT(hair.y, 360.0f);
    EXPECT_NEAR(hair.y, 0.0f, 1e-4f);
}

// A parent's scale scales its children's offsets; a world point set on a child
// lands there all the same, and the child's own scale scales what hangs below it.
TEST(Transform, ChildrenFollowTheirParentScaledOrNot) {
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "parent scale " << scale);
        Scene scene;
        GameObject& unit = scene.CreateObject("unit");
        GameObject& gun = unit.AddChild("gun");
        gun.GetTransform().SetLocalPosition({0, 0, 1});
        unit.GetTransform().SetPosition({10, 0, 5});
        unit.GetTransform().SetEulerAngles({0, 90, 0});
        unit.GetTransform().SetLocalScale(glm::vec3(scale));
        ExpectNear(gun.GetTransform().Position(), {10 + scale, 0, 5});
        gun.GetTransform().SetPosition({10, 0, 7});
        ExpectNear(gun.GetTransform().LocalPosition(), {-2 / scale, 0, 0});
        ExpectNear(gun.GetTransform().Position(), {10, 0, 7});
        ExpectNear(gun.GetTransform().Forward(), {1, 0, 0});
        gun.GetTransform().SetLocalScale(glm::vec3(0.5f));
        GameObject& sight = gun.AddChild("sight");
        sight.GetTransform().SetLocalPosition({0, 0, 4});
        ExpectNear(sight.GetTransform().Position(), {10 + 2 * scale, 0, 7});
    }
}

TEST(Transform, AChildMovedToAnotherParentLeavesTheOldOne) {
    Scene scene;
    GameObject& from = scene.CreateObject("from");
    GameObject& to = scene.CreateObject("to");
    GameObject& child = from.AddChild("child");
    to.GetTransform().SetPosition({5, 0, 0});
    child.GetTransform().SetPosition({1, 0, 1});
    child.SetParent(&to);
    EXPECT_TRUE(from.Children().empty());
    EXPECT_EQ(to.Children(), std::vector<GameObject*>{&child});
    EXPECT_EQ(child.Parent(), &to);
    ExpectNear(child.GetTransform().Position(), {1, 0, 1});  // the world pose kept
    scene.Destroy(&from);
    EXPECT_TRUE(child.IsAlive()) << "a former parent's end is not the child's";
    scene.Step(0.02f);
    EXPECT_EQ(scene.FindByName("child"), &child);
}
