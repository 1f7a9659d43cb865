#pragma once
// The battle map: the ground with its four looks, houses and walls in the
// left and right housing areas, the navigation mesh over it, and the camera.
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/nav_mesh.h"
#include "engine/render/ground_renderer.h"

namespace engine {
class Scene;
}

namespace scene {

// x min, x max, z min, z max: the deployment rectangle with 20 units around it.
inline constexpr glm::vec4 kBattleMapBounds{1766.0f, 2240.0f, 860.0f, 1144.0f};
// Where waves deploy; the border between the left and right areas is x 2005.
inline constexpr glm::vec4 kDeploymentArea{1786.0f, 2220.0f, 880.0f, 1124.0f};
inline constexpr float kDeploymentBorderX = 2005.0f;

// The start view: the open middle of the map, close enough that a unit is about
// 25 pixels across and its gun can be told apart. In the 720-pixel-high default
// window that is a whole 24 pixels a unit, so the world points of an input script
// map to screen points and back exactly, whatever the zoom was before.
inline constexpr glm::vec3 kCameraStart{2003.0f, 40.0f, 1002.0f};
inline constexpr float kCameraStartSize = 15.0f;
inline constexpr int kStartGroundMaterial = 2;  // grassland

// The ground looks 0 mud, 1 desert, 2 grassland, 3 snow.
engine::Material BattleGroundMaterial(int index);
// Every wall box of the map, on the ground plane.
const std::vector<engine::NavObstacle>& BattleWalls();

// Adds the camera, the ground and the walls, and builds the navigation mesh;
// false when the mesh cannot be built.
bool BuildBattleMap(engine::Scene& scene);

}  // namespace scene
