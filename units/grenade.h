#pragma once
// The launchers' projectile. The launch fills it between its creation and its
// start step (aim point, faction, aim, the grenade block); it flies like a
// bullet and explodes once: near its aim point, on a unit that is not a friend,
// on a wall, or when its lifetime runs out.
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"
#include "units/bot_base.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace units {

class DataSystem;

namespace GrenadeFloat {
inline constexpr int ProjectileSpeed = 0;
inline constexpr int ProjectileLifetime = 1;
inline constexpr int SpreadLeft = 2;
inline constexpr int SpreadRight = 3;
inline constexpr int BlastRadii = 4;  // inner, middle, outer
inline constexpr int Count = 7;
}  // namespace GrenadeFloat

namespace GrenadeInt {
inline constexpr int BlastDamage = 0;  // min and exclusive max of the inner, middle and outer ring
inline constexpr int Count = 6;
}  // namespace GrenadeInt

inline constexpr float kGrenadeArmingReach = 2.0f;

class Grenade : public engine::Component {
public:
    // Lengths come from the template.
    std::vector<float> Floats;
    std::vector<int> Ints;
    glm::vec3 TheTargetPoint{0.0f};  // y = 0
    BotFaction Faction = BotFaction::GUR;
    engine::Ref<DataSystem> TheDataSystem;
    engine::Ref<engine::GameObject> TheImpactBot;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void OnFixedStep(float dt) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Dump(nlohmann::json& out) const override;

    void ImpactBot();
    // The explosion, whatever set it off.
    void ImpactWall();
    bool CheckIsFriendly() const;
    void GrenadeExplosion();
    engine::Sequence AutoRemove(float TheTimer);

    bool Exploded() const { return exploded_; }

private:
    bool exploded_ = false;
};

}  // namespace units
