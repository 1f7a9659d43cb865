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
#include "units/weapon_runs.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace units {

class DataSystem;

inline constexpr const char* kBulletTag = "Bullet";

// A bullet's arrays hold its weapon's bullet block: the run's offsets name its slots.
namespace BulletFloat = RunFloat;
namespace BulletInt = RunInt;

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
