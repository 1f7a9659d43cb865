/*
 * Gives bullets and grenades their common start, straight flight and contact tests. A launch turns
 * the projectile once; after that each fixed step moves it along its forward axis, so its course
 * does not change.
 */
#include "units/projectile_flight.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/hostility.h"

namespace units {
namespace {

constexpr float kStartJumpSpeed = 25.0f;  // one fixed step's worth, whatever the projectile's speed

}  // namespace

void LaunchProjectile(engine::Component& projectile, float spreadLeft, float spreadRight) {
    engine::Transform& t = projectile.GetTransform();
    // Both spreads are given as positive sizes: 5 and 3 draw a turn between -5 and 3 degrees.
    const float spread = projectile.Rng().Range(-spreadLeft, spreadRight);
    t.SetEulerAngles({0.0f, t.EulerAngles().y + spread, 0.0f});
    // Must follow the turn, because Forward has to point along the new yaw. With a fixed step of
    // 0.02 seconds the jump is 0.5 units.
    t.SetPosition(t.Position() + t.Forward() * (kStartJumpSpeed * projectile.GetScene().FixedDeltaTime()));
}

void AdvanceProjectile(engine::Transform& t, float speed, float dt) { t.SetPosition(t.Position() + t.Forward() * (speed * dt)); }

Contact ClassifyContact(engine::GameObject& touched) {
    engine::Scene& scene = touched.GetScene();
    if (touched.Layer() == scene.LayerByName("Bot")) return Contact::Bot;
    if (touched.Layer() == scene.LayerByName("Wall")) return Contact::Wall;
    return Contact::Other;
}

// The reference must point to a live object with a BotBase, as neither is tested here; HitTarget
// checks both before calling.
bool IsFriendlyContact(const DataSystem& data, BotFaction shooter, const engine::Ref<engine::GameObject>& touched) {
    return IsFriendOfShooter(data, shooter, touched->GetComponent<BotBase>()->Faction);
}

BotBase* HitTarget(const DataSystem& data, BotFaction shooter, const engine::Ref<engine::GameObject>& touched) {
    engine::GameObject* hit = touched.get();
    BotBase* target = hit ? hit->GetComponent<BotBase>() : nullptr;
    // A dead unit counts as no target, so a projectile is not used up on a corpse.
    if (!target || target->Boolean[BotBool::IsDead]) return nullptr;
    return IsFriendlyContact(data, shooter, touched) ? nullptr : target;
}

}  // namespace units
