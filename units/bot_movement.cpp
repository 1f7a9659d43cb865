// How a unit moves while it fights: the fight-move loop and its moves by kind,
// the player's force move, and the wall and friendly-unit line tests that every
// shot relies on.
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/data_system.h"
#include "units/hostility.h"
#include "units/kind_groups.h"

namespace units {
namespace {

// Below this distance a division would blow up or fail, so no direction is given.
constexpr float kTinyDistance = 0.00001f;

// The normalised direction from a to b, or zero when they (almost) coincide.
glm::vec3 DirectionTo(const glm::vec3& a, const glm::vec3& b, float distance) {
    // The distance must be the one between a and b, or the result is not of length 1: from (0, 0,
    // 0) to (0, 0, 5) with distance 5 gives (0, 0, 1).
    return distance <= kTinyDistance ? glm::vec3(0.0f) : (b - a) / distance;
}

// Escape distance of the ranged kinds: the launchers and the battle and sniper rifles keep 20.
float EscapeDistanceOf(BotType t) {
    switch (t) {
        case BotType::GL40: case BotType::GL40PSA: case BotType::MK17: case BotType::M14:
        case BotType::MK14: case BotType::M17: case BotType::M24: case BotType::M24PSA:
        case BotType::SV98: case BotType::SVD: case BotType::VSS:
            return 20.0f;
        default:
            return 9.0f;
    }
}

}  // namespace

engine::Sequence BotBase::FightMoveLoop() {
    for (;;) {
        co_await engine::WaitUntil{[this] { return Floats[BotFloat::FightMoveTimer] <= 0.0f; }};
        // Added rather than assigned, so a timer parked at -3 needs several passes before it is
        // positive again.
        Floats[BotFloat::FightMoveTimer] += Rng().Range(0.5f, 1.0f);
        FightMove();
        // A timer parked far below 0 must not spin the loop within one frame.
        if (Floats[BotFloat::FightMoveTimer] <= 0.0f) co_await engine::Wait{0.0f};
    }
}

// Does nothing for a unit that is dead, frozen, without a target, not allowed to move, or under a
// force move or forced attack.
void BotBase::FightMove() {
    const auto& b = Boolean;
    if (b[BotBool::IsDead] || b[BotBool::UnitFrozen] || !b[BotBool::HasTarget] || b[BotBool::ForceMoving]) return;
    // The flag can outlast the object until the next CheckTarget, so the object is tested as well.
    // The moves below rely on this and use the target without a check of their own.
    if (!Objects[BotObject::TargetObject] || !b[BotBool::MoveAllowed] || b[BotBool::ForceAttackOrder]) return;
    switch (Type) {
        case BotType::MELEE: MeleeMove(Floats[BotFloat::MoveSpeed]); break;
        case BotType::SHIELD: case BotType::ZOMBIESHIELD: case BotType::ZOMBIECOFFIN:
        case BotType::ZOMBIEBOOMERSHIELD: case BotType::ZOMBIEBOOMERCOFFIN:
            ShieldMove();
            break;
        case BotType::ZOMBIENORMAL: case BotType::ZOMBIEBOOMER: ZombieMove(); break;
        case BotType::ZOMBIESPEEDINESS: ZombieSpeedinessMove(); break;
        default: RangeMove(EscapeDistanceOf(Type)); break;
    }
}

// Heads for a random point in a square around the target, on the ground plane. The offsets are
// drawn even without a mover, so the random stream does not depend on it.
void BotBase::CloseIn(float scatter, float speed) {
    const glm::vec3 target = Objects[BotObject::TargetObject]->GetTransform().Position();
    const float dx = Rng().Range(-scatter, scatter);
    const float dz = Rng().Range(-scatter, scatter);
    if (UnitMover* mover = Agent.get()) {
        mover->SetSpeed(speed);
        mover->SetDestination({target.x + dx, 0.0f, target.z + dz});
    }
}

void BotBase::MeleeMove(float TheSpeed) {
    const glm::vec3 target = Objects[BotObject::TargetObject]->GetTransform().Position();
    const float d = glm::distance(GetTransform().Position(), target);
    // Far off, the wide scatter keeps attackers from bunching up; close in, they aim almost at the
    // target. At distance 8 the offset is up to 4 per axis, at distance 3 up to 0.5.
    CloseIn(d > 5.0f ? 4.0f : 0.5f, TheSpeed);
}

void BotBase::ShieldMove() { CloseIn(0.5f, Floats[BotFloat::MoveSpeed]); }
void BotBase::ZombieMove() { CloseIn(5.0f, Floats[BotFloat::MoveSpeed]); }
void BotBase::ZombieSpeedinessMove() { CloseIn(1.0f, Floats[BotFloat::MoveSpeed]); }

// Tries three moves in order: back away from a near, visible target; advance on one that is too
// far or behind a wall; otherwise sidestep.
void BotBase::RangeMove(float EscapeDistance) {
    if (Boolean[BotBool::KnifeInHand]) {
        // With the knife out the unit charges at a fixed 10 instead of its own speed.
        MeleeMove(10.0f);
        return;
    }
    UnitMover* mover = Agent.get();
    const glm::vec3 own = GetTransform().Position();
    const glm::vec3 target = Objects[BotObject::TargetObject]->GetTransform().Position();
    const float d = glm::distance(own, target);
    // The distance is tested first, so the ray is cast only for a near target. Behind a wall there
    // is no need to back away.
    if (d <= EscapeDistance && !CheckIsBeBlockedWall()) {
        const glm::vec3 dir = DirectionTo(own, target, d);
        if (mover) {
            mover->SetSpeed(Floats[BotFloat::MoveSpeed]);
            // Runs to a point 20 units straight away from the target: from (0, 0, 0) with the
            // target at (0, 0, 6), that is (0, 0, -20).
            mover->SetDestination(own - 20.0f * dir);
        }
        return;
    }
    // A unit whose weapon is busy does not advance; it goes on to the sidestep below.
    if ((d > Floats[BotFloat::EngageDistance] || CheckIsBeBlockedWall()) && !Boolean[BotBool::WeaponBusy]) {
        if (mover) {
            mover->SetSpeed(Floats[BotFloat::MoveSpeed]);
            mover->SetDestination(target);
        }
        return;
    }
    // Sidestep: every offset is drawn, whichever reach wins.
    const bool near = Rng().Value() > 0.5f;
    const float nearX = Rng().Range(-2.0f, 2.0f), nearZ = Rng().Range(-2.0f, 2.0f);
    const float farX = Rng().Range(-4.0f, 4.0f), farZ = Rng().Range(-4.0f, 4.0f);
    // Sidesteps are slow: a speed of 1 or 2, with even chances, in place of MoveSpeed.
    const float speed = Rng().Value() > 0.5f ? 1.0f : 2.0f;
    const glm::vec3 point = near ? glm::vec3(own.x + nearX, 0.0f, own.z + nearZ)
                                 : glm::vec3(own.x + farX, 0.0f, own.z + farZ);
    if (mover) {
        mover->SetSpeed(speed);
        mover->SetDestination(point);
    }
}

void BotBase::EnterForceMove(const glm::vec3& TheTargetPosition) {
    Boolean[BotBool::ForceMoving] = true;
    ForcePosition[BotPoint::ForceMovePoint] = TheTargetPosition;
    // Holds DriveForceMove back for a moment, as the destination is already sent here.
    Floats[BotFloat::RepathTimer] = 0.2f;
    // The order is stored all the same, but there is no movement and no voice until the pause
    // ends.
    if (Boolean[BotBool::UnitFrozen]) return;  // the pause release sends it on its way
    if (UnitMover* mover = Agent.get()) {
        mover->SetSpeed(Floats[BotFloat::MoveSpeed]);
        mover->SetDestination(TheTargetPosition);
    }
    SendMoveAudio();
}

// Needs a target object, which both callers check first. The ray ends at the target's position, so
// nothing behind it counts.
const engine::GameObject* BotBase::FirstOnLineToTarget(uint32_t mask) const {
    const engine::GameObject* target = Objects[BotObject::TargetObject].get();
    const glm::vec3 own = GetTransform().Position();
    const glm::vec3 to = target->GetTransform().Position();
    const float d = glm::distance(own, to);
    const auto hit = engine::Physics(GetScene()).Raycast(own, DirectionTo(own, to, d), d, mask);
    return hit ? hit->object : nullptr;
}

bool BotBase::CheckIsBeBlockedWall() {
    // Without a target the line counts as blocked, so a shot that asks here is held back.
    if (!Objects[BotObject::TargetObject]) return true;
    return FirstOnLineToTarget(TheData->TheLayers[DataLayer::WallLayerMask]) != nullptr;
}

// Tells whether the first unit on the line should hold back the shot. An empty line is free, while
// an object on the unit layers without a record blocks.
bool BotBase::CheckIsBeBlockedBot() {
    if (!Objects[BotObject::TargetObject]) return true;
    const engine::GameObject* hit = FirstOnLineToTarget(TheData->TheLayers[DataLayer::UnitLayerMask]);
    if (!hit) return false;
    const BotBase* other = hit->GetComponent<BotBase>();
    if (!other) return true;
    // Stands before the faction test, so zombies never block each other, nor does a zombie in the
    // line block other factions.
    if (other->Faction == BotFaction::ZOMBIE || Faction == BotFaction::ZOMBIE) return false;
    if (other->Faction == Faction) return true;
    // Another living faction blocks only while it is not hostile: a PSA unit in front of a GUR
    // shooter stops the shot unless the two are enemies.
    return !IsHostile(*TheData, Faction, other->Faction);
}

}  // namespace units
