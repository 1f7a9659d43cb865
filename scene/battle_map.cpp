/*
 * Lays out the battle map: camera, ground, wall objects and the navigation mesh over them. House
 * walls are computed from centre and size, joined with the fixed cover walls, and kept as one
 * shared list. That list feeds both the colliders and the mesh, so what blocks a body and what
 * blocks a path agree. Positions on the ground plane are two-dimensional here, with their y
 * standing for world z.
 */
#include "scene/battle_map.h"

#include <array>

#include <fmt/core.h>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "scene/assets/sprite_library.h"
#include "scene/battle_objects.h"
#include "scene/unit_physics.h"

namespace scene {
namespace {

constexpr float kWallThickness = 1.0f;
constexpr float kDoorWidth = 4.0f;
constexpr float kWallPictureUnits = 2.0f;  // the concrete picture spans 2 by 2 units

struct House {
    glm::vec2 centre;
    glm::vec2 size;  // outer extent along x and z
};

// Houses stand in both housing areas, doors facing the middle of the map so
// that units walk in and out; the open ground between them is where battles
// are placed by hand.
constexpr std::array<House, 10> kHouses = {{
    {{1812.0f, 905.0f}, {20.0f, 16.0f}},  {{1850.0f, 960.0f}, {24.0f, 18.0f}},
    {{1808.0f, 1030.0f}, {18.0f, 22.0f}}, {{1860.0f, 1095.0f}, {26.0f, 16.0f}},
    {{1930.0f, 1115.0f}, {20.0f, 14.0f}}, {{2194.0f, 905.0f}, {20.0f, 16.0f}},
    {{2156.0f, 960.0f}, {24.0f, 18.0f}},  {{2198.0f, 1030.0f}, {18.0f, 22.0f}},
    {{2146.0f, 1095.0f}, {26.0f, 16.0f}}, {{2076.0f, 1115.0f}, {20.0f, 14.0f}},
}};

// Low cover walls in the open: long ones along z near each housing area.
constexpr std::array<engine::NavObstacle, 6> kCoverWalls = {{
    {{1900.0f, 950.0f}, {0.5f, 8.0f}, 0.0f},  {{1905.0f, 1040.0f}, {6.0f, 0.5f}, 0.0f},
    {{1960.0f, 1000.0f}, {0.5f, 5.0f}, 0.0f}, {{2106.0f, 950.0f}, {0.5f, 8.0f}, 0.0f},
    {{2101.0f, 1040.0f}, {6.0f, 0.5f}, 0.0f}, {{2046.0f, 1000.0f}, {0.5f, 5.0f}, 0.0f},
}};

// The four walls of a house; the one facing the map's middle has a door.
void AddHouseWalls(const House& h, std::vector<engine::NavObstacle>& out) {
    // The walls are moved inwards by half their thickness, so their outer faces lie exactly on the
    // house's extent. For the first house, centred on z 905 and 16 deep, the two walls along x are
    // centred on z 897.5 and 912.5.
    const glm::vec2 half = h.size * 0.5f;
    const float t = kWallThickness * 0.5f;
    out.push_back({{h.centre.x, h.centre.y - half.y + t}, {half.x, t}, 0.0f});
    out.push_back({{h.centre.x, h.centre.y + half.y - t}, {half.x, t}, 0.0f});
    // A house left of the border gets its door on the right and the other way round, so both
    // housing areas open towards the middle.
    const bool doorOnRight = h.centre.x < kDeploymentBorderX;
    const float doorSide = doorOnRight ? h.centre.x + half.x - t : h.centre.x - half.x + t;
    const float solidSide = doorOnRight ? h.centre.x - half.x + t : h.centre.x + half.x - t;
    out.push_back({{solidSide, h.centre.y}, {t, half.y}, 0.0f});
    // Two pieces share the side's length less the door, and a half-length is half of one piece,
    // hence a quarter. A side 16 long gives (16 - 4) / 4 = 3: for the first house the pieces cover
    // z 897 to 903 and 907 to 913, leaving a door 4 wide. The side must be longer than the door,
    // or the half-length is no longer positive.
    const float piece = (h.size.y - kDoorWidth) * 0.25f;  // half-length of each piece beside the door
    out.push_back({{doorSide, h.centre.y - half.y + piece}, {t, piece}, 0.0f});
    out.push_back({{doorSide, h.centre.y + half.y - piece}, {t, piece}, 0.0f});
}

void AddWall(engine::Scene& scene, const engine::NavObstacle& w, int index, int wallLayer,
             const engine::SpriteRef& picture) {
    engine::GameObject& o = scene.CreateObject(fmt::format("Wall {}", index));
    o.SetLayer(wallLayer);
    o.GetTransform().SetPosition({w.center.x, 0.0f, w.center.y});
    o.GetTransform().SetEulerAngles({0.0f, w.yawDegrees, 0.0f});
    auto& box = o.AddComponent<engine::BoxCollider>();
    // Obstacles store half extents while the collider takes full sizes, so both ground dimensions
    // are doubled.
    box.size = {w.halfExtents.x * 2.0f, 3.0f, w.halfExtents.y * 2.0f};
    // The picture sits on a child so that laying it flat and stretching it leaves the collider on
    // the parent unchanged.
    engine::GameObject& look = o.AddChild("Picture");
    look.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    look.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // The scale is the wall's size over the picture's own span: a wall 20 by 1 units gets 10 by
    // 0.5.
    look.GetTransform().SetLocalScale(
        {w.halfExtents.x * 2.0f / kWallPictureUnits, w.halfExtents.y * 2.0f / kWallPictureUnits, 1.0f});
    auto& r = look.AddComponent<engine::SpriteRenderer>();
    r.sprite = picture;
    r.sortingOrder = 5;
    r.castsShadow = true;
}

void AddCamera(engine::Scene& scene) {
    engine::GameObject& o = scene.CreateObject("Main Camera");
    o.GetTransform().SetPosition(kCameraStart);
    auto& camera = o.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraStartSize;
    camera.renderShadows = true;
}

void AddGround(engine::Scene& scene) {
    engine::GameObject& o = scene.CreateObject("Ground");
    const glm::vec4& b = kBattleMapBounds;
    // The bounds run x min, x max, z min, z max, so the ground is centred on (2003, 1002), the
    // point the camera starts above, and measures 474 by 284.
    o.GetTransform().SetPosition({(b.x + b.y) * 0.5f, 0.0f, (b.z + b.w) * 0.5f});
    auto& g = o.AddComponent<engine::GroundRenderer>();
    g.size = {b.y - b.x, b.w - b.z};
    g.material = BattleGroundMaterial(kStartGroundMaterial);
}

}  // namespace

engine::Material BattleGroundMaterial(int index) {
    static const std::array<const char*, 4> names = {"mud", "desert", "grassland", "snow"};
    // An index outside 0 to 3 falls back to the start look, which keeps the array access in range.
    const int i = index < 0 || index > 3 ? kStartGroundMaterial : index;
    return {names[i], engine::Color(1.0f), assets::FindSprite(assets::GroundSpriteName(i)), 8.0f};
}

const std::vector<engine::NavObstacle>& BattleWalls() {
    // Built once at the first call and kept for the program's life, so callers may hold the
    // reference. Ten houses of five boxes and six cover walls make 56 entries.
    static const std::vector<engine::NavObstacle> walls = [] {
        std::vector<engine::NavObstacle> out;
        for (const House& h : kHouses) AddHouseWalls(h, out);
        out.insert(out.end(), kCoverWalls.begin(), kCoverWalls.end());
        return out;
    }();
    return walls;
}

bool BuildBattleMap(engine::Scene& scene) {
    AddCamera(scene);
    AddGround(scene);
    const int wallLayer = scene.LayerByName(kWallLayer);
    const engine::SpriteRef concrete = assets::FindSprite("wall.concrete");
    const std::vector<engine::NavObstacle>& walls = BattleWalls();
    for (size_t i = 0; i < walls.size(); ++i) AddWall(scene, walls[i], static_cast<int>(i), wallLayer, concrete);
    engine::NavBuildSettings nav;
    nav.min = {kBattleMapBounds.x, kBattleMapBounds.z};
    nav.max = {kBattleMapBounds.y, kBattleMapBounds.w};
    // The unit radius goes into the mesh so that paths keep a unit's body, not just its centre,
    // clear of the walls.
    nav.agentRadius = kUnitRadius;
    nav.cellSize = 0.5f;
    // By now the camera, ground and walls are already in the scene; a false result does not remove
    // them.
    return engine::Navigation(scene).Build(nav, walls);
}

}  // namespace scene
