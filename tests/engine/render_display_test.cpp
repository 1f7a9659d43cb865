#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"

using namespace engine;

namespace {

// A service that spawns a picture from its hook, as effects do after contacts;
// the picture's display is made there and then.
struct Idle : SceneSystem {};

struct Spawner : SceneSystem {
    Scene* scene = nullptr;
    int spawned = 0;
    void AfterFixedStep(float) override {
        scene->CreateObject("blood").AddComponent<SpriteRenderer>();
        ++spawned;
    }
};

}  // namespace

TEST(RenderDisplay, PicturesMadeInsideASystemHookJoinTheDisplay) {
    Scene scene;
    Spawner& spawner = scene.AddSystem<Spawner>();
    spawner.scene = &scene;
    scene.AddSystem<Idle>();  // a system after the spawner: the hook's caller goes on past it
    ASSERT_EQ(scene.GetSystem<Display>(), nullptr);
    scene.Step(0.05f);  // two fixed steps
    ASSERT_NE(scene.GetSystem<Display>(), nullptr);
    EXPECT_EQ(Display::Of(scene).sprites.Items().size(), static_cast<size_t>(spawner.spawned));
    // Destroyed pictures leave it at once.
    GameObject* first = scene.FindByName("blood");
    scene.Destroy(first);
    EXPECT_EQ(Display::Of(scene).sprites.Items().size(), static_cast<size_t>(spawner.spawned - 1));
}
