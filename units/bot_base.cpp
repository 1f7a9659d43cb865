// The unit record's life: creation, start, the per-frame step, start values and
// the drop of lost targets.
#include "units/bot_base.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/bot_search.h"
#include "units/data_system.h"
#include "units/frozen_system.h"
#include "units/kind_groups.h"
#include "units/type_start_stats.h"

namespace units {
namespace {

// Needs TheData, so it may run only after OnCreate has looked that up. Kinds without a case stay
// silent.
void PlayReadySound(BotBase& bot, KindExtra extra) {
    DataSystem& data = *bot.TheData;
    const glm::vec3 at = bot.GetTransform().Position();
    switch (extra) {
        case KindExtra::KnifeReady: data.PlayKnifeReadyAudio(at); break;
        case KindExtra::ShieldBearer: data.PlayShieldReady(at); break;
        case KindExtra::Zombie: data.PlayZombieImpactAudio(at); break;
        case KindExtra::ZombieShield:
        case KindExtra::ZombieCoffin: data.PlayShieldImpactAudio(at); break;
        default: break;
    }
}

// Fields marked kNotWritten, and a negative round count, leave the template's value in place. Gun
// kinds return early, so only the other kinds reach the shield pools and the ready sounds.
void WriteTypeStartStats(BotBase& bot) {
    const TypeStartRow& row = TypeStartStats(bot.Type);
    auto& f = bot.Floats;
    // Equal bounds skip the draw, so a kind with a fixed speed takes nothing from the random
    // stream.
    f[BotFloat::MoveSpeed] = row.speedMin == row.speedMax ? row.speedMin : bot.Rng().Range(row.speedMin, row.speedMax);
    f[BotFloat::SightRange] = row.sightRange;
    if (row.attackRange != kNotWritten) f[BotFloat::AttackRange] = row.attackRange;
    if (row.engageDistance != kNotWritten) f[BotFloat::EngageDistance] = row.engageDistance;
    if (row.fullAutoDistance != kNotWritten) f[BotFloat::FullAutoDistance] = row.fullAutoDistance;
    if (row.roundsLoaded >= 0) bot.Ints[BotInt::RoundsLoaded] = row.roundsLoaded;

    if (row.extra == KindExtra::Launcher || row.extra == KindExtra::RifleLauncher) {
        // Both kinds own a launcher, but only the pure Launcher starts in grenade mode; a
        // RifleLauncher starts on its rifle.
        bot.Boolean[BotBool::GrenadeMode] = row.extra == KindExtra::Launcher;
        bot.Boolean[BotBool::HasLauncher] = true;
    }
    if (IsGunKind(bot.Type)) {
        bot.Boolean[BotBool::MeleeKind] = false;
        bot.Boolean[BotBool::HasGun] = true;
        return;
    }
    bot.Boolean[BotBool::MeleeKind] = true;
    if (row.extra == KindExtra::ShieldBearer || row.extra == KindExtra::ZombieShield) bot.GetShieldToughness();
    if (row.extra == KindExtra::ZombieCoffin) bot.GetCoffinToughness();
    PlayReadySound(bot, row.extra);
}

}  // namespace

// The data system comes first because the start values read toughness from it and play sounds
// through it. A unit created during a pause starts frozen.
void BotBase::OnCreate() {
    TheData = GetScene().FindComponentWithTag<DataSystem>(kDataSystemTag);
    const FrozenSystem* frozen = GetScene().FindComponentWithTag<FrozenSystem>(kFrozenSystemTag);
    if (frozen && frozen->IsFrozen) Boolean[BotBool::UnitFrozen] = true;
    Floats[BotFloat::PatrolTimer] = Rng().Range(1.0f, 1.5f);
    Floats[BotFloat::FightMoveTimer] = 0.5f;
    WriteTypeStartStats(*this);
    // Must follow WriteTypeStartStats, which sets HasGun for the gun kinds.
    if (Boolean[BotBool::HasGun]) Boolean[BotBool::GunMode] = true;
}

void BotBase::OnStart() {
    // A unit that may neither move nor patrol is ordered to its own position on the ground plane.
    // DriveForceMove keeps renewing that order, so a unit pushed aside by a hit is sent back.
    if (!Boolean[BotBool::MoveAllowed] && !Boolean[BotBool::PatrolAllowed]) {
        const glm::vec3 p = GetTransform().Position();
        Boolean[BotBool::ForceMoving] = true;
        ForcePosition[BotPoint::ForceMovePoint] = {p.x, 0.0f, p.z};
    }
    switch (Faction) {
        case BotFaction::GUR: GetGURHealth(); StartSequence(GURChatterLoop()); break;
        case BotFaction::APR: GetAPRHealth(); break;
        case BotFaction::PSA: GetPSAHealth(); StartSequence(PSAActiveLoop()); break;
        case BotFaction::ZOMBIE: GetZOMBIEHealth(); StartSequence(ZombieIdleLoop()); break;
    }
    CountAliveIn();
    StartSequence(CheckTargetLoop());
    StartSequence(FightMoveLoop());
}

// The flag makes repeated calls harmless and lets CountAliveOut undo exactly one increment.
void BotBase::CountAliveIn() {
    if (countedAlive_) return;
    countedAlive_ = true;
    // Each per-faction counter is a run of slots in enum order: GUR adds 0 to the base slot, PSA
    // adds 2.
    TheData->TheInts[DataInt::AliveCount + Index(Faction)] += 1;
}

void BotBase::CountAliveOut() {
    if (!countedAlive_) return;
    countedAlive_ = false;
    TheData->TheInts[DataInt::AliveCount + Index(Faction)] -= 1;
}

// Timers run down before the flags and the force move look at them, so a timer that ends in this
// frame takes effect in this frame. A frozen unit skips the whole step, and its timers stand
// still.
void BotBase::OnFrame(float dt) {
    if (Boolean[BotBool::UnitFrozen]) return;
    CountDownTimers(dt);
    SettleAimDrift(dt);
    ClearLapsedFlags();
    DriveForceMove();
}

// Purely a hint to the processor that changes no state. The empty check is needed because back()
// is undefined on an empty vector.
void BotBase::PrefetchStep() const {
    // The timers the frame step counts down, wherever the array lies.
    if (Floats.empty()) return;
    __builtin_prefetch(Floats.data());
    __builtin_prefetch(&Floats.back());
}

void BotBase::CountDownTimers(float dt) {
    // A timer at or below 0 keeps its value: callers may park it below 0.
    for (int slot : UnitTimers) {
        float& t = Floats[slot];
        if (t <= 0.0f) continue;
        t -= dt;
        // A running timer ends at exactly 0: with 0.01 left and a step of 0.02 it becomes 0, not
        // -0.01. Negative values therefore come only from code that parks them.
        if (t <= 0.0f) t = 0.0f;
    }
}

// Moves the drift towards 0 by 2 per second from either side, without crossing it: 0.5 is gone
// after a quarter of a second, and so is -0.5.
void BotBase::SettleAimDrift(float dt) {
    float& drift = Floats[BotFloat::AimDrift];
    if (drift > 0.0f) drift = std::max(0.0f, drift - 2.0f * dt);
    if (drift < 0.0f) drift = std::min(0.0f, drift + 2.0f * dt);
}

void BotBase::ClearLapsedFlags() {
    if (Floats[BotFloat::FiringStateTimer] <= 0.0f) Boolean[BotBool::FiredRecently] = false;
    // One spotted timer and one flag for each of the four factions, in the same order.
    for (int f = 0; f < 4; ++f)
        if (Floats[BotFloat::SpottedTimers + f] <= 0.0f) Boolean[BotBool::SpottedBy + f] = false;
}

// Sends the destination again each time the repath timer runs out, and ends the order once no
// distance remains.
void BotBase::DriveForceMove() {
    if (!Boolean[BotBool::ForceMoving] || Floats[BotFloat::RepathTimer] > 0.0f) return;
    const glm::vec3 point = ForcePosition[BotPoint::ForceMovePoint];
    // Stays 0 without a mover, so a unit that has none, but may move or patrol, drops the order on
    // its first pass.
    float remaining = 0.0f;
    if (UnitMover* mover = Agent.get()) {
        mover->SetSpeed(Floats[BotFloat::MoveSpeed]);
        mover->SetDestination(point);
        remaining = mover->RemainingDistance();
    }
    // The random gap spreads the path requests of units that were ordered together over several
    // frames.
    Floats[BotFloat::RepathTimer] = Rng().Range(0.1f, 0.2f);
    // A unit that may neither move nor patrol holds its point for good.
    if (remaining <= 0.0f && (Boolean[BotBool::MoveAllowed] || Boolean[BotBool::PatrolAllowed])) {
        Boolean[BotBool::ForceMoving] = false;
        ForcePosition[BotPoint::ForceMovePoint] = glm::vec3(0.0f);
    }
}

// ---------------------------------------------------------------- start values

void BotBase::GetShieldToughness() { Ints[BotInt::ShieldToughness] = TheData->TheInts[DataInt::BaseShieldToughness]; }

void BotBase::GetCoffinToughness() { Ints[BotInt::ShieldToughness] = TheData->TheInts[DataInt::BaseCoffinToughness]; }

void BotBase::GetGURHealth() { TakeFactionHealth(BotFaction::GUR); }

void BotBase::GetAPRHealth() { TakeFactionHealth(BotFaction::APR); }

void BotBase::GetPSAHealth() { TakeFactionHealth(BotFaction::PSA); }

// Overwrites both pools from the faction's base values, so whatever the template held is lost.
void BotBase::TakeFactionHealth(BotFaction f) {
    Ints[BotInt::Health] = TheData->TheInts[DataInt::BaseHealth + Index(f)];
    Ints[BotInt::Armor] = TheData->TheInts[DataInt::BaseArmor + Index(f)];
}

void BotBase::GetZOMBIEHealth() {
    const auto& ints = TheData->TheInts;
    const auto& level = TheData->TheBoolean;
    const int zombie = Index(BotFaction::ZOMBIE);
    // Boomers get double health: a base of 100 gives 200.
    Ints[BotInt::Health] = ints[DataInt::BaseHealth + zombie] * (IsBoomer(Type) ? 2 : 1);
    // Without the level-1 flag the template's armour stays, whatever levels 2 and 3 say.
    if (!level[DataBool::ZombieArmorLevel]) return;
    // The highest flag wins: with a base armour of 50, level 1 alone gives 50, levels 1 and 2 give
    // 100, and levels 1 and 3 give 150 even without level 2.
    int times = 1;
    if (level[DataBool::ZombieArmorLevel + 2]) times = 3;
    else if (level[DataBool::ZombieArmorLevel + 1]) times = 2;
    Ints[BotInt::Armor] = times * ints[DataInt::BaseArmor + zombie];
}

// ---------------------------------------------------------------- targets, orders, pause

engine::Sequence BotBase::CheckTargetLoop() {
    for (;;) {
        // A fresh random wait each round keeps the units from all checking in the same frame. A
        // lost target can thus go unnoticed for up to about a second.
        co_await engine::Wait{Rng().Range(0.2f, 1.0f)};
        CheckTarget();
    }
}

// Drops a target whose object is gone or whose unit is dead. A frozen unit keeps a dead target
// until the first check after the pause.
void BotBase::CheckTarget() {
    engine::GameObject* target = Objects[BotObject::TargetObject].get();
    if (!target) {
        Boolean[BotBool::HasTarget] = false;  // also while frozen
        return;
    }
    if (Boolean[BotBool::UnitFrozen]) return;
    const BotBase* enemy = target->GetComponent<BotBase>();
    // A target without a record counts as dead too: EnterDeath destroys the record while the
    // object stays behind as a corpse.
    if (enemy && !enemy->Boolean[BotBool::IsDead]) return;
    Boolean[BotBool::HasTarget] = false;
    Objects[BotObject::TargetObject].reset();
    // The patrol timer gets a fresh 1 to 2 seconds, while no search wait is left pending.
    Floats[BotFloat::PatrolTimer] = Rng().Range(1.0f, 2.0f);
    Floats[BotFloat::SearchTimer] = 0.0f;
}

void BotBase::ResetAttackTarget() {
    Boolean[BotBool::HasTarget] = false;
    Objects[BotObject::TargetObject].reset();
    // A force move keeps its path, so that losing the target does not cancel the player's order.
    if (!Boolean[BotBool::ForceMoving]) ResetPath();
}

void BotBase::InstantSearch() {
    if (BotSearch* search = GetComponent<BotSearch>()) search->SearchTarget(500.0f, true);
}

// Leaves ForceMoving and its point untouched, so DriveForceMove can take the order up again once
// OnFrame is no longer held back.
void BotBase::EnterFrozen() {
    Boolean[BotBool::UnitFrozen] = true;
    ResetPath();
}

void BotBase::ResetPath() {
    if (UnitMover* mover = Agent.get()) mover->ResetPath();
}

}  // namespace units
