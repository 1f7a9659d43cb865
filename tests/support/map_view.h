#pragma once
// A map of 400 x 200 world units around (1000, 500) (x 800 to 1200, z 400 to
// 600) under a camera looking down on its middle, for script points on and off it.
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/ground_renderer.h"
#include "engine/scene.h"

namespace test_support {

// Returns the camera's object.
inline engine::GameObject& AddMapUnderCamera(engine::Scene& scene) {
    engine::GameObject& view = scene.CreateObject("Main Camera");
    view.GetTransform().SetPosition({1000, 40, 500});
    view.AddComponent<engine::Camera>();
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({1000, 0, 500});
    ground.AddComponent<engine::GroundRenderer>().size = {400, 200};
    return view;
}

}  // namespace test_support
