// Death with a corpse, the boomer's explosion and removal by the player.
#include "units/attack_logic.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/bot_patrol.h"
#include "units/bot_search.h"
#include "units/data_system.h"
#include "units/ring_blast.h"

namespace units {
namespace {

inline constexpr float kCorpseHeight = 0.15f;
inline constexpr int kCorpseSortDrop = 3;

// Gives null when the body object is gone or has no sprite, so callers must check before tinting.
engine::SpriteRenderer* BodyPicture(const BotBase& bot) {
    engine::GameObject* body = bot.Objects[BotObject::BodySprite].get();
    return body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// Turns the unit into a corpse: the object stays for a while, but the record goes at the end. All
// counting, tinting and removal of parts must come before that, as it relies on the record's
// fields.
void BotBase::EnterDeath(BotFaction TheDamageSource) {
    SendDeathAudio();
    ResetPath();
    Ints[BotInt::Armor] = 0;
    Ints[BotInt::ShieldToughness] = 0;

    auto& ints = TheData->TheInts;
    // Lowers the alive count only if the unit was counted in, whereas the death count below always
    // rises.
    CountAliveOut();
    ints[DataInt::DeathCount + Index(Faction)] += 1;

    const auto& colors = TheData->TheColors;
    engine::SpriteRenderer* picture = BodyPicture(*this);
    const bool zombie = Faction == BotFaction::ZOMBIE;
    if (picture) picture->color = colors[zombie ? DataColor::ZombieCorpseTint : DataColor::CorpseTint];
    // The matrix has one row of four per victim faction, with the killer as column: a PSA unit (2)
    // killed by a zombie (3) lands in slot 4 * 2 + 3 = 11.
    ints[DataInt::KillMatrix + 4 * Index(Faction) + Index(TheDamageSource)] += 1;
    // Whoever a zombie kills looks like a zombie's victim.
    if (picture && TheDamageSource == BotFaction::ZOMBIE) picture->color = colors[DataColor::ZombieCorpseTint];

    // Must precede LayCorpse, which places the body picture at the unit's position after this
    // push.
    Nudge(1.0f);
    LayCorpse();
    RemoveCompanions();

    const int lifetime = ints[DataInt::CorpseLifetime];
    // The second draw is bounded by the first, which favours short lifetimes: with a lifetime of
    // 20 and k = 3, the upper bound is 23.
    const int k = Rng().Range(0, 6);
    const int seconds = Rng().Range(lifetime, lifetime + k);
    GetScene().Destroy(&Object(), static_cast<float>(seconds));
    GetScene().Destroy(this);  // ends every sequence of the record
}

// Puts the picture at a fixed low height and three steps down in the sorting order, so that living
// units are drawn over it, then turns it to a random heading. Without a body object nothing
// happens.
void BotBase::LayCorpse() {
    engine::GameObject* body = Objects[BotObject::BodySprite].get();
    if (!body) return;
    const glm::vec3 at = GetTransform().Position();
    body->GetTransform().SetPosition({at.x, kCorpseHeight, at.z});
    if (engine::SpriteRenderer* picture = body->GetComponent<engine::SpriteRenderer>())
        picture->sortingOrder -= kCorpseSortDrop;
    const int heading = Rng().Range(0, 360);
    body->GetTransform().SetEulerAngles({90.0f, static_cast<float>(heading), 0.0f});
}

// Destroys the objects from slot ExtraPart on, then the attack, patrol and search scripts, which
// would otherwise go on running on the corpse.
void BotBase::RemoveCompanions() {
    for (int slot = BotObject::ExtraPart; slot < static_cast<int>(Objects.size()); ++slot) RemovePart(slot);
    if (UnitMover* mover = Agent.get()) mover->RemoveParts();
    engine::Scene& scene = GetScene();
    scene.Destroy(GetComponent<AttackLogic>());
    scene.Destroy(GetComponent<BotPatrol>());
    scene.Destroy(GetComponent<BotSearch>());
}

// Ends a boomer without leaving a corpse: its object is destroyed at once. Callers set IsDead
// beforehand and must not touch the record afterwards.
void BotBase::ZombieBoomerExplosion(BotFaction TheDamageSource) {
    auto& ints = TheData->TheInts;
    const int zombie = Index(BotFaction::ZOMBIE);
    CountAliveOut();
    ints[DataInt::DeathCount + zombie] += 1;
    TheData->SpawnLargeBlood(GetTransform().Position());
    ints[DataInt::KillMatrix + 4 * zombie + Index(TheDamageSource)] += 1;

    RingBlastSpec blast;
    blast.centre = GetTransform().Position();
    for (int r = 0; r < 3; ++r) blast.radii[r] = TheData->TheFloats[DataFloat::BlastRadii + r];
    for (int d = 0; d < 6; ++d) blast.damage[d] = ints[DataInt::BlastDamage + d];
    blast.source = Faction;  // the boomer's own side, not its killer
    // Keeps the blast from hitting the unit that causes it.
    blast.excluded = this;
    RingBlast(GetScene(), blast);

    const glm::vec3 at = GetTransform().Position();
    TheData->PlayExplosionAudio(at);
    TheData->PlayExplosionAudio(at);
    TheData->SpawnExplosionParticle(at);
    GetScene().Destroy(&Object());
}

// Takes the unit off the field with neither blood nor corpse. The alive count falls, but no death
// or kill is recorded.
void BotBase::ForceRemove() {
    if (Boolean[BotBool::IsDead]) return;
    Boolean[BotBool::IsDead] = true;
    CountAliveOut();
    SendDeathAudio();
    TheData->SpawnDeathReport(GetTransform().Position());
    GetScene().Destroy(&Object());
}

void BotBase::ForceExplosion() {
    if (Boolean[BotBool::IsDead]) return;
    Boolean[BotBool::IsDead] = true;
    TheData->SpawnLargeBlood(GetTransform().Position());
    TheData->SpawnDeathReport(GetTransform().Position());
    // The unit's own faction stands as the killer, so a zombie is entered in kill slot 4 * 3 + 3 =
    // 15.
    ZombieBoomerExplosion(Faction);
}

}  // namespace units
