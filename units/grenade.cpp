/*
 * Flies a projectile towards its aim point and sets off one three-ring blast. The frame check, a
 * trigger contact and the lifetime sequence all end in ImpactWall, where exploded_ lets only the
 * first of them through. The shooter's faction decides which touched units set the grenade off,
 * but RingBlast does not spare friends within its radius.
 */
#include "units/grenade.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "units/data_system.h"
#include "units/projectile_flight.h"
#include "units/ring_blast.h"

namespace units {

void Grenade::OnCreate() { TheDataSystem = GetScene().FindComponentWithTag<DataSystem>(kDataSystemTag); }

void Grenade::OnStart() {
    StartSequence(AutoRemove(Floats[GrenadeFloat::ProjectileLifetime]));
    LaunchProjectile(*this, Floats[GrenadeFloat::SpreadLeft], Floats[GrenadeFloat::SpreadRight]);
}

// The aim point lies at y = 0, so height uses up part of the reach: flying at 1.2, the grenade
// goes off within 1.6 units measured along the ground, as 1.2 and 1.6 give a distance of 2.
void Grenade::OnFrame(float) {
    // The grenade flies at the shooter's height, which counts in the distance.
    if (glm::distance(GetTransform().Position(), TheTargetPoint) <= kGrenadeArmingReach) ImpactWall();
}

void Grenade::OnFixedStep(float dt) { AdvanceProjectile(GetTransform(), Floats[GrenadeFloat::ProjectileSpeed], dt); }

void Grenade::OnTriggerEnter(engine::Collider& other) {
    // Keeps a contact that arrives after the explosion from overwriting TheImpactBot.
    if (exploded_) return;
    DispatchContact(*this, other.Object());
}

bool Grenade::CheckIsFriendly() const {
    return IsFriendlyContact(*TheDataSystem, Faction, TheImpactBot);
}

// A friend or a dead unit does not stop the grenade: the stored contact is dropped and the flight
// goes on.
void Grenade::ImpactBot() {
    // The touched unit is hurt by the blast like every other unit in reach.
    if (!HitTarget(*TheDataSystem, Faction, TheImpactBot)) {
        TheImpactBot.reset();
        return;
    }
    ImpactWall();
}

void Grenade::ImpactWall() {
    if (exploded_) return;
    // Set before the blast, so that nothing the blast triggers can set this grenade off again.
    exploded_ = true;
    const glm::vec3 at = GetTransform().Position();
    TheDataSystem->PlayExplosionAudio(at);
    TheDataSystem->PlayExplosionAudio(at);
    TheDataSystem->SpawnExplosionParticle(at);
    GrenadeExplosion();
    StopAllSequences();
    GetScene().Destroy(&Object());
}

void Grenade::GrenadeExplosion() {
    RingBlastSpec blast;
    blast.centre = GetTransform().Position();
    for (int r = 0; r < 3; ++r) blast.radii[r] = Floats[GrenadeFloat::BlastRadii + r];
    // The values are pairs, a minimum and an exclusive maximum for each ring: 40 and 61 in the
    // first two places roll 40 to 60 in the inner ring.
    for (int d = 0; d < 6; ++d) blast.damage[d] = Ints[GrenadeInt::BlastDamage + d];
    blast.source = Faction;
    RingBlast(GetScene(), blast);
}

engine::Sequence Grenade::AutoRemove(float TheTimer) {
    co_await engine::Wait{TheTimer};
    ImpactWall();
}

void Grenade::Dump(nlohmann::json& out) const {
    out["Faction"] = FactionName(Faction);
    out["Floats"] = Floats;
    out["Ints"] = Ints;
    out["TheTargetPoint"] = {TheTargetPoint.x, TheTargetPoint.y, TheTargetPoint.z};
    out["Exploded"] = exploded_;
}

}  // namespace units
