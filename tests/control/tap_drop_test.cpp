// The tap-drop script: a copy of its template at the given ground point,
// turned about the vertical axis by a yaw drawn over the whole turn.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <glm/gtc/constants.hpp>

#include "control/temp_spawn.h"
#include "engine/game_object.h"
#include "engine/scene.h"

TEST(TapDrop, CopiesStandAtThePointTurnedToYawsAllRoundTheCircle) {
    engine::Scene scene{5};
    auto& dropper = scene.CreateObject("Dropper").AddComponent<control::TempSpawn>();
    dropper.TheSpawnObject = engine::MakeTemplate("Marker", nullptr);
    scene.Step(1.0f / 60.0f);
    const glm::vec3 at{3.0f, 0.0f, -4.0f};
    for (int i = 0; i < 40; ++i) dropper.SpawnObject(at);
    std::set<int> quarters;
    int copies = 0;
    scene.ForEachObject([&](engine::GameObject& o) {
        if (o.Name() != "Marker") return;
        ++copies;
        EXPECT_EQ(o.GetTransform().Position(), at);
        const glm::vec3 up = o.GetTransform().Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(up.y, 1.0f, 1e-4f);  // turned about the vertical axis only
        const glm::vec3 forward = o.GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        float yaw = std::atan2(forward.x, forward.z) * 180.0f / glm::pi<float>();
        if (yaw < 0.0f) yaw += 360.0f;
        quarters.insert(static_cast<int>(yaw / 90.0f) % 4);
    });
    EXPECT_EQ(copies, 40);
    EXPECT_EQ(quarters.size(), 4u) << "the yaws reach every quarter of the turn";
}
