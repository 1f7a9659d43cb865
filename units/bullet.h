#pragma once
// The projectile of every firearm. The shooter fills it between its creation and
// its start step (faction, aim, the weapon's bullet block); from then on it flies
// on its own at the fixed step, passes through friends and the dead, hits the
// first other unit on exactly one pool, stops at walls and hits the ground when
// its lifetime runs out. Every bullet ends exactly once.
#include <vector>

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

inline constexpr const char* kBulletTag = "Bullet";

namespace BulletFloat {
inline constexpr int ProjectileSpeed = 0;
inline constexpr int ProjectileLifetime = 1;
inline constexpr int SpreadLeft = 2;
inline constexpr int SpreadRight = 3;
inline constexpr int Count = 4;
}  // namespace BulletFloat

namespace BulletInt {
inline constexpr int HealthDamageMin = 0;
inline constexpr int HealthDamageMax = 1;
inline constexpr int ArmorDamageMin = 2;
inline constexpr int ArmorDamageMax = 3;
inline constexpr int ShieldDamageMin = 4;
inline constexpr int ShieldDamageMax = 5;
inline constexpr int ThroughArmorDivisor = 6;
inline constexpr int Count = 7;
}  // namespace BulletInt

class Bullet : public engine::Component {
public:
    // Lengths come from the template.
    std::vector<float> Floats;
    std::vector<int> Ints;
    BotFaction Faction = BotFaction::GUR;
    engine::Ref<DataSystem> TheDataSystem;
    engine::Ref<engine::GameObject> TheImpactBot;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep(float dt) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Dump(nlohmann::json& out) const override;

    void ImpactBot();
    void ImpactWall();
    void ImpactSurface();
    bool CheckIsFriendly() const;
    engine::Sequence AutoRemove(float TheTimer);

    bool Ended() const { return ended_; }

private:
    void End();
    bool ended_ = false;
};

}  // namespace units
