/*
 * Checks how a camera turns screen pixels into points on the ground and back, and which camera a
 * scene takes as its main one. Each test builds its own scene, with the viewport size stored in
 * that scene's Display. The orthographic size is half the height shown, so the scale is viewport
 * height / (2 * size) pixels per unit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene.h"

using namespace engine;

namespace {

Camera& AddCamera(Scene& scene, glm::vec3 at, float size) {
    GameObject& o = scene.CreateObject("Camera");
    o.GetTransform().SetPosition(at);
    Camera& c = o.AddComponent<Camera>();
    c.orthographicSize = size;
    return c;
}

}  // namespace

TEST(RenderCamera, ScreenPointsMapToTheGroundBelowThem) {
    struct Case {
        glm::vec3 camera;
        float size;
        glm::vec2 viewport;
        glm::vec2 screen;
        glm::vec3 world;
    };
    // The bottom-left corner of a 1280 x 720 view is 640 pixels left of the middle and 360 below
    // it; at 36 pixels per unit that gives x = -640 / 36 and z = -10.
    const std::vector<Case> cases = {
        // 36 pixels per unit: screen up is +z, right is +x; the height plays no part
        {{0, 30, 0}, 10, {1280, 720}, {640, 360}, {0, 0, 0}},
        {{0, 30, 0}, 10, {1280, 720}, {676, 360}, {1, 0, 0}},
        {{0, 30, 0}, 10, {1280, 720}, {640, 324}, {0, 0, 1}},
        {{0, 99, 0}, 10, {1280, 720}, {0, 720}, {-640 / 36.0f, 0, -10}},
        // the battle's start view: 13.5 pixels per unit
        {{2003, 40, 1002}, 40, {1920, 1080}, {0, 1080}, {2003 - 960 / 13.5f, 0, 962}},
        {{2003, 40, 1002}, 40, {1920, 1080}, {1920, 0}, {2003 + 960 / 13.5f, 0, 1042}},
        // zoomed in twice as far: half the span
        {{2003, 40, 1002}, 20, {1920, 1080}, {1920, 0}, {2003 + 480 / 13.5f, 0, 1022}},
    };
    for (const Case& c : cases) {
        Scene scene;
        Display::Of(scene).screenSize = c.viewport;
        const Camera& camera = AddCamera(scene, c.camera, c.size);
        const glm::vec3 w = camera.ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-3f) << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(w.y, 0.0f);
        EXPECT_NEAR(w.z, c.world.z, 1e-3f) << c.screen.x << "," << c.screen.y;
        // Raised 5 units above the ground, the point must still land on the pixel it came from.
        const glm::vec2 back = camera.WorldToScreen(c.world + glm::vec3(0, 5, 0));
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
}

TEST(RenderCamera, TheMainCameraIsTheFirstActiveOne) {
    Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera& first = AddCamera(scene, {0, 10, 0}, 5);
    Camera& second = AddCamera(scene, {0, 10, 0}, 5);
    EXPECT_EQ(Camera::Main(scene), &first);
    first.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &second);
    // With the second camera destroyed and the first still inactive, none qualifies until the
    // first is switched on again.
    scene.Destroy(&second.Object());
    EXPECT_EQ(Camera::Main(scene), nullptr);
    first.Object().SetActive(true);
    EXPECT_EQ(Camera::Main(scene), &first);
}
