#pragma once
// Where a unit's weapon picture and hands stand: checks shared by the tests of
// the handlers' poses.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "combat/timed_steps.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "units/bot_base.h"

namespace pose_checks {

struct Place {
    float x, z;
};

inline engine::GameObject& Part(units::BotBase& bot, int slot) { return *bot.Objects[slot]; }

inline void ExpectAt(engine::GameObject& o, Place p, const std::string& what) {
    const glm::vec3 at = o.GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, p.x, 1e-5) << what;
    EXPECT_NEAR(at.y, combat::kPoseHeight, 1e-5) << what;
    EXPECT_NEAR(at.z, p.z, 1e-5) << what;
}

// The weapon picture turned to (90, angle, 0).
inline bool Turned(engine::GameObject& weapon, float angle) {
    const glm::quat want = engine::EulerToQuat({90.0f, angle, 0.0f});
    return std::abs(glm::dot(weapon.GetTransform().Rotation(), want)) > 0.9999f;
}

inline bool Drawn(engine::GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->visible; }

}  // namespace pose_checks
