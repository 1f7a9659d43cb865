// The battle scene: its services and interface objects, the unit panel on a
// phone-sized and a desktop screen, the map's walls and walkable area (a unit's
// radius off every wall), placements at the clamped map edge landing on walkable
// ground, the placement panel shown only while a kind is armed, and the camera
// panning no farther than the map.
#include <gtest/gtest.h>

#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "engine/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "scene/battle_map.h"
#include "scene/scenes.h"
#include "scene/unit_physics.h"
#include "shell_world.h"
#include "units/data_system.h"

namespace {

// A built battle scene that has already run one frame, for tests that drive the interface through
// UiSystem themselves. The scene owns the data system, so the data pointer is good only as long as
// this struct lives. It stays null if the tag is not found, which the first test checks.
struct BattleWorld {
    engine::Scene scene{5};
    units::DataSystem* data = nullptr;
    BattleWorld() {
        EXPECT_TRUE(scene::BuildScene(scene, "battle"));
        engine::ui::UiSystem::Of(scene);
        data = scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
        scene.Step(1.0f / 60);
    }
};

}  // namespace

TEST(BattleScene, HoldsEveryServiceAndInterfaceObject) {
    BattleWorld w;
    for (const char* tag : {"Data System", "Frozen System", "Control System", "Spawn System", "Auto Spawn System",
                            "Patrol System", "UI Audio System"})
        EXPECT_NE(w.scene.FindWithTag(tag), nullptr) << tag;
    ASSERT_NE(w.data, nullptr);
    const std::vector<float>& f = w.data->TheFloats;
    // The first four floats are x min, x max, z min and z max, the same order as the deployment
    // area. They must enclose that area, so each minimum may be lower and each maximum higher, but
    // not the reverse.
    EXPECT_LE(f[0], scene::kDeploymentArea.x);
    EXPECT_GE(f[1], scene::kDeploymentArea.y);
    EXPECT_LE(f[2], scene::kDeploymentArea.z);
    EXPECT_GE(f[3], scene::kDeploymentArea.w);
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 20, 23, 24})
        EXPECT_TRUE(w.data->TheUIObjects[slot]) << "interface object " << slot;
    auto* spawn = w.scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);
    // TheBots is counted from 1 while ArmingOperations() is counted from 0, hence the k - 1: slot
    // 1 belongs to operation 0.
    for (int k = 1; k <= control::kUnitButtonCount; ++k) {
        EXPECT_TRUE(spawn->TheBots[k]) << k;
        EXPECT_NE(w.scene.FindByName(control::ArmingOperations()[k - 1].name), nullptr) << k;
    }
    // The armed slot holds the kind chosen for placement, so it is empty until a unit button is
    // pressed.
    EXPECT_FALSE(spawn->TheBots[control::kArmedSlot]);
}

TEST(BattleScene, EveryUnitButtonFitsOnItsPageOnPhoneAndDesktop) {
    for (const glm::vec2 screen : {glm::vec2(844, 390), glm::vec2(1280, 720), glm::vec2(1920, 1080)}) {
        BattleWorld w;
        engine::Display::Of(w.scene).screenSize = screen;
        auto& ui = engine::ui::UiSystem::Of(w.scene);
        for (int page = 1; page <= 3; ++page) {
            // Opens the page as a player would, with a press and a release at the centre of its
            // tab. The centre is looked up again for the release, in case the press changed the
            // layout.
            ui.PointerDown(*ui.ElementCentre(*w.scene.FindByName("Unit Page Tab " + std::to_string(page))));
            ui.PointerUp(*ui.ElementCentre(*w.scene.FindByName("Unit Page Tab " + std::to_string(page))));
            for (const auto& op : control::ArmingOperations()) {
                engine::GameObject* button = w.scene.FindByName(op.name);
                // Buttons on the pages that are not open are inactive through their parents and
                // are skipped; they get their turn when the loop opens their page.
                if (!button->ActiveInHierarchy()) continue;
                const auto rect = ui.ScreenRect(*button);
                ASSERT_TRUE(rect.has_value()) << op.name;
                EXPECT_GE(rect->min.x, 0.0f) << op.name << " at " << screen.x;
                EXPECT_GE(rect->min.y, 0.0f) << op.name << " at " << screen.x;
                EXPECT_LE(rect->max.x, screen.x) << op.name << " at " << screen.x;
                EXPECT_LE(rect->max.y, screen.y) << op.name << " at " << screen.x;
            }
        }
        // Every button is on exactly one page.
        int shownOnSomePage = 0;
        for (const auto& op : control::ArmingOperations())
            shownOnSomePage += w.scene.FindByName(op.name)->ActiveSelf();
        EXPECT_EQ(shownOnSomePage, control::kUnitButtonCount);
    }
}

TEST(BattleScene, WallsStandInBothHousingAreasAndTheMeshWalksAroundThem) {
    BattleWorld w;
    const int wallLayer = w.scene.LayerByName("Wall");
    int left = 0, right = 0;
    // Each object with a box collider counts as a wall and must be on the Wall layer, so adding a
    // box collider to anything else in this scene fails the test. One exactly on the border counts
    // as right.
    w.scene.ForEachObject([&](engine::GameObject& o) {
        if (!o.GetComponent<engine::BoxCollider>()) return;
        EXPECT_EQ(o.Layer(), wallLayer) << o.Name();
        (o.GetTransform().Position().x < scene::kDeploymentBorderX ? left : right) += 1;
    });
    EXPECT_GE(left, 10);
    EXPECT_GE(right, 10);
    const engine::NavMesh& nav = engine::Navigation(w.scene);
    ASSERT_TRUE(nav.Built());
    const auto open = nav.NearestPoint({2003, 0, 1002}, 0.5f);
    ASSERT_TRUE(open.has_value());
    // Inside a wall there is no walkable ground.
    const engine::NavObstacle& wall = scene::BattleWalls().front();
    // The search radius is kept small on purpose. A wide one would reach the walkable ground
    // beside the wall and find a point even though the wall itself is closed.
    const auto inWall = nav.NearestPoint({wall.center.x, 0, wall.center.y}, 0.2f);
    EXPECT_FALSE(inWall.has_value());
}

TEST(BattleScene, PlacementAtTheClampedEdgeLandsOnWalkableGround) {
    BattleWorld w;
    auto& ui = engine::ui::UiSystem::Of(w.scene);
    auto* spawn = w.scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);
    spawn->ReadyZombieNormal();
    auto* camera = engine::Camera::Main(w.scene);
    const glm::vec4 b = scene::kBattleMapBounds;
    camera->GetTransform().SetPosition({b.y, 40.0f, b.z});  // the map's lower right corner mid-screen
    // Left Shift makes one tap place a group of four, which is why four units are expected below.
    w.scene.GetInput().SetKey(engine::Key::LeftShift, true);
    // The point is 10 past the edge on both axes. It has to be converted after the camera has
    // moved, because the screen position depends on where the camera stands.
    const glm::vec2 beyond = camera->WorldToScreen({b.y + 10.0f, 0.0f, b.z - 10.0f});
    // Arming was done by calling the spawn system directly, so the test itself allows spawning and
    // lets the input layer catch the pointer. Without these the tap might not reach the placement
    // code.
    spawn->AllowSpawn = true;
    auto* layer = w.data->TheUIObjects[units::DataUI::InputLayer].get();
    layer->GetComponent<engine::ui::Image>()->raycastTarget = true;
    ui.PointerDown(beyond);
    ui.PointerUp(beyond);
    const auto units = w.scene.FindAllWithTag("Bot");
    ASSERT_EQ(units.size(), 4u);
    const engine::NavMesh& nav = engine::Navigation(w.scene);
    for (const auto& u : units) {
        const glm::vec3 p = u->GetTransform().Position();
        EXPECT_LE(p.x, b.y) << "placed off the map";
        EXPECT_GE(p.z, b.z) << "placed off the map";
        const auto q = nav.NearestPoint(p, 0.1f);
        ASSERT_TRUE(q.has_value());
        // Compares x and z only, since the height of the mesh may differ from the unit's. The
        // search above reaches 0.1, but the unit must lie within 0.05 of the walkable point.
        EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), glm::vec2(q->x, q->z)), 0.0f, 0.05f);
    }
    // Two seconds of play show that the units stay in the scene after being placed at the edge.
    for (int i = 0; i < 120; ++i) w.scene.Step(1.0f / 60);
    EXPECT_EQ(w.scene.FindAllWithTag("Bot").size(), 4u);
}

TEST(BattleScene, PanningStopsAtEachEdgeOfTheMap) {
    const glm::vec4 b = scene::kBattleMapBounds;  // x min, x max, z min, z max
    struct Case {
        engine::Key key;
        int axis;  // 0: x, 2: z
        float edge;
    };
    const Case cases[] = {
        {engine::Key::D, 0, b.y}, {engine::Key::A, 0, b.x}, {engine::Key::W, 2, b.w}, {engine::Key::S, 2, b.z}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis == 0 ? (c.edge == b.x ? "left" : "right") : (c.edge == b.z ? "back" : "forward"));
        // Each direction starts from a new world, so the camera begins at its starting place and
        // no key from the last case is still held.
        BattleWorld w;
        engine::Camera* camera = engine::Camera::Main(w.scene);
        ASSERT_NE(camera, nullptr);
        const glm::vec3 start = camera->GetTransform().Position();
        w.scene.GetInput().SetKey(engine::Key::LeftShift, true);
        w.scene.GetInput().SetKey(c.key, true);
        for (int i = 0; i < 5 * 60; ++i) w.scene.Step(1.0f / 60);  // longer than any crossing takes
        const glm::vec3 p = camera->GetTransform().Position();
        // Swaps the axes: 0 gives 2 and 2 gives 0. Panning along one axis must leave the other at
        // its starting value.
        const int other = 2 - c.axis;
        // The camera has to stop on the edge itself, not just near it. Stopping short and running
        // past both fail.
        EXPECT_FLOAT_EQ(p[c.axis], c.edge);
        EXPECT_FLOAT_EQ(p[other], start[other]);
    }
}

// A frame runs after each click before the panel is looked at, so the check does not depend on the
// change showing at once. Both objects must appear and vanish together.
TEST(BattleScene, ThePlacementPanelAndItsCloseButtonShowOnlyWhileAKindIsArmed) {
    shell_tests::ShellWorld w("battle");
    w.Frames(1);
    const char* const modeObjects[] = {"Spawn Mode Panel", "Mode Close Button"};
    for (const char* name : modeObjects) EXPECT_FALSE(w.Shown(name)) << name << " at the start";
    w.Click("GUR Melee");
    w.Frames(1);
    for (const char* name : modeObjects) EXPECT_TRUE(w.Shown(name)) << name << " with a kind armed";
    w.Click("Mode Close Button");
    w.Frames(1);
    for (const char* name : modeObjects) EXPECT_FALSE(w.Shown(name)) << name << " after closing";
}

TEST(BattleScene, WalkableGroundKeepsAUnitsRadiusFromEveryWallFace) {
    // A unit stands on the mesh by its centre: closer to a wall, its body would lie in it.
    BattleWorld w;
    const engine::NavMesh& nav = engine::Navigation(w.scene);
    ASSERT_TRUE(nav.Built());
    for (const engine::NavObstacle& wall : scene::BattleWalls()) {
        // Just outside the middle of both long faces.
        const bool alongX = wall.halfExtents.x > wall.halfExtents.y;
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec2 out = alongX ? glm::vec2(0.0f, side) : glm::vec2(side, 0.0f);
            const float half = alongX ? wall.halfExtents.y : wall.halfExtents.x;
            const glm::vec2 face = wall.center + out * half;
            // Starts just off the face, so the nearest walkable point should be on this side of
            // the wall. With a centre of (0, 0) and half extents (5, 0.5), side 1 gives a face at
            // z 0.5 and a start at z 0.55.
            const glm::vec2 p = face + out * 0.05f;
            const auto q = nav.NearestPoint({p.x, 0.0f, p.y}, 5.0f);
            if (!q) continue;  // a face inside a closed corner
            // The distance from the face measured along its outward direction. In the example
            // above, a walkable point at z 1.0 has a gap of 0.5. A point found on the far side of
            // the wall gives a negative gap and fails.
            const float gap = glm::dot(glm::vec2(q->x, q->z) - face, out);
            // Allows a quarter of the radius for the mesh not following the wall exactly. Building
            // the mesh with a smaller clearance than that would let units stand partly inside
            // walls.
            EXPECT_GE(gap, 0.75f * scene::kUnitRadius) << "wall at " << wall.center.x << ", " << wall.center.y;
        }
    }
}
