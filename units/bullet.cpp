/*
 * Flies one projectile from its start step to a single end. Start arms the lifetime timer and
 * launches, the fixed step moves the transform, and a trigger contact is handed to
 * DispatchContact. The three impact methods share End as their way out, which sets the flag that
 * OnTriggerEnter and the timer test. The registry reference found at creation is used by the
 * impacts and the friend check, so creation must come first.
 */
#include "units/bullet.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "units/data_system.h"
#include "units/projectile_flight.h"

namespace units {

void Bullet::OnCreate() { TheDataSystem = GetScene().FindComponentWithTag<DataSystem>(kDataSystemTag); }

void Bullet::OnStart() {
    StartSequence(AutoRemove(Floats[BulletFloat::ProjectileLifetime]));
    LaunchProjectile(*this, Floats[BulletFloat::SpreadLeft], Floats[BulletFloat::SpreadRight]);
}

void Bullet::OnFixedStep(float dt) {
    AdvanceProjectile(GetTransform(), Floats[BulletFloat::ProjectileSpeed], dt);
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    if (ended_) return;
    DispatchContact(*this, other.Object());
}

bool Bullet::CheckIsFriendly() const {
    return IsFriendlyContact(*TheDataSystem, Faction, TheImpactBot);
}

// Without a valid target the remembered contact is cleared and the bullet is not ended, so it
// flies on and can still take a later contact.
void Bullet::ImpactBot() {
    BotBase* target = HitTarget(*TheDataSystem, Faction, TheImpactBot);
    if (!target) {
        TheImpactBot.reset();
        return;
    }
    DataSystem& data = *TheDataSystem;
    const glm::vec3 at = GetTransform().Position();
    const auto& i = Ints;
    // One pool per hit, chosen by what the target has before it.
    if (target->Ints[BotInt::ShieldToughness] > 0) {
        // The pool is chosen by toughness before the hit: a shield with 1 point left takes the
        // whole roll, and this method passes nothing on to armor or health.
        target->ShieldDamage(Rng().Range(i[BulletInt::ShieldDamageMin], i[BulletInt::ShieldDamageMax]), Faction);
        data.PlayShieldImpactAudio(at);
    } else if (target->Ints[BotInt::Armor] > 0) {
        target->ArmorDamage(Rng().Range(i[BulletInt::ArmorDamageMin], i[BulletInt::ArmorDamageMax]), Faction);
        // A divisor of 0 or less means armor lets no health damage through, and the test also
        // keeps the division defined. With divisor 4, a roll of 30 gives 7 and a roll of 3 gives
        // 0, yet Damage is called both times.
        if (const int divisor = i[BulletInt::ThroughArmorDivisor]; divisor > 0) {
            const int h = Rng().Range(i[BulletInt::HealthDamageMin], i[BulletInt::HealthDamageMax]);
            target->Damage(h / divisor, Faction);  // a 0 is still a hit
        }
        data.PlayBulletImpactBodyAudio(at);
    } else {
        target->Damage(Rng().Range(i[BulletInt::HealthDamageMin], i[BulletInt::HealthDamageMax]), Faction);
        data.PlayBulletImpactBodyAudio(at);
    }
    End();
}

void Bullet::ImpactWall() {
    const glm::vec3 at = GetTransform().Position();
    TheDataSystem->SpawnBulletImpactWallParticle(at, GetTransform().Rotation());
    TheDataSystem->PlayBulletImpactWallAudio(at);
    End();
}

void Bullet::ImpactSurface() {
    const glm::vec3 at = GetTransform().Position();
    TheDataSystem->SpawnBulletImpactSurfaceParticle(at);
    TheDataSystem->PlayBulletImpactWallAudio(at);
    End();
}

engine::Sequence Bullet::AutoRemove(float TheTimer) {
    co_await engine::Wait{TheTimer};
    if (!ended_) ImpactSurface();
}

// The flag makes later contacts return early, and stopping the sequences cancels the pending
// lifetime timer. AutoRemove can arrive here from inside its own sequence, so it must do nothing
// after its ImpactSurface call.
void Bullet::End() {
    ended_ = true;
    StopAllSequences();
    GetScene().Destroy(&Object());
}

void Bullet::Dump(nlohmann::json& out) const {
    out["Faction"] = FactionName(Faction);
    out["Floats"] = Floats;
    out["Ints"] = Ints;
}

}  // namespace units
