// A unit's voices: the faction's voice loop and the senders that answer pain,
// death, a new target and a move order. The registry's voice services pick the
// recording and cut the speaker's earlier voices.
#include "engine/game_object.h"
#include "units/bot_base.h"
#include "units/data_system.h"

namespace units {
namespace {

// GUR and PSA soldiers talk only while they fight and move of their own will
// (or are the player's unit), and only when the voice timer has run out.
bool Fighting(const BotBase& bot) {
    const auto& b = bot.Boolean;
    if (b[BotBool::UnitFrozen]) return false;
    if (!b[BotBool::HasTarget] && !b[BotBool::WeaponBusy] && !b[BotBool::ForceAttackOrder]) return false;
    if (!b[BotBool::MoveAllowed] && !b[BotBool::IsSelected]) return false;
    return bot.Floats[BotFloat::VoiceTimer] <= 0.0f;
}

bool ReadyToGrowl(const BotBase& bot) {
    return !bot.Boolean[BotBool::UnitFrozen] && bot.Floats[BotFloat::VoiceTimer] <= 0.0f;
}

}  // namespace

engine::Sequence BotBase::GURChatterLoop() {
    Floats[BotFloat::VoiceTimer] = Rng().Range(3.0f, 4.0f);
    for (;;) {
        co_await engine::WaitUntil{[this] { return Fighting(*this); }};
        const float length = TheData->PlayGURChatterAudio(GetTransform().Position(), &Object());
        Floats[BotFloat::VoiceTimer] += length + Rng().Range(3.0f, 9.0f);
    }
}

engine::Sequence BotBase::PSAActiveLoop() {
    Floats[BotFloat::VoiceTimer] = Rng().Range(3.0f, 4.0f);
    for (;;) {
        co_await engine::WaitUntil{[this] { return Fighting(*this); }};
        TheData->PlayPSAActiveAudio(GetTransform().Position(), &Object());
        Floats[BotFloat::VoiceTimer] += Rng().Range(2.0f, 4.0f);
    }
}

engine::Sequence BotBase::ZombieIdleLoop() {
    for (;;) {
        co_await engine::WaitUntil{[this] { return ReadyToGrowl(*this); }};
        TheData->PlayZombieIdleAudio(GetTransform().Position(), &Object());
        Floats[BotFloat::VoiceTimer] += Rng().Range(10.0f, 20.0f);
    }
}

// Pain voices ignore the pause: a frozen unit hit by a blast still cries out.
void BotBase::SendDamageAudio() {
    if (Floats[BotFloat::PainVoiceCooldown] > 0.0f) return;
    Floats[BotFloat::PainVoiceCooldown] += Rng().Range(0.3f, 0.6f);
    const glm::vec3 at = GetTransform().Position();
    switch (Faction) {
        case BotFaction::GUR: TheData->PlayGURDamageAudio(at, &Object()); break;
        case BotFaction::APR: TheData->PlayAPRDamageAudio(at, &Object()); break;
        case BotFaction::PSA: TheData->PlayPSADamageAudio(at, &Object()); break;
        case BotFaction::ZOMBIE: TheData->PlayZombieDamageAudio(at, &Object()); break;
    }
}

void BotBase::SendDeathAudio() {
    const glm::vec3 at = GetTransform().Position();
    switch (Faction) {
        case BotFaction::GUR: TheData->PlayGURDeathAudio(at, &Object()); break;
        case BotFaction::APR: TheData->PlayAPRDeathAudio(at, &Object()); break;
        case BotFaction::PSA: TheData->PlayPSADeathAudio(at, &Object()); break;
        case BotFaction::ZOMBIE: TheData->PlayZombieDeathAudio(at, &Object()); break;
    }
}

// Called before the new target is stored, so only a unit that had none calls out.
void BotBase::SendActiveAudio() {
    if (Boolean[BotBool::UnitFrozen] || Boolean[BotBool::HasTarget]) return;
    if (Faction == BotFaction::GUR) {
        Floats[BotFloat::VoiceTimer] = Rng().Range(9.0f, 11.0f);
        TheData->PlayGURActiveAudio(GetTransform().Position(), &Object());
    } else if (Faction == BotFaction::ZOMBIE) {
        Floats[BotFloat::VoiceTimer] = 0.0f;  // the idle loop growls at its next check
    }
}

void BotBase::SendMoveAudio() {
    if (Boolean[BotBool::UnitFrozen]) return;
    const glm::vec3 at = GetTransform().Position();
    switch (Faction) {
        case BotFaction::GUR:
            TheData->PlayGURActiveAudio(at, &Object());
            Floats[BotFloat::VoiceTimer] = Rng().Range(9.0f, 11.0f);
            break;
        case BotFaction::PSA: TheData->PlayPSAMoveAudio(at, &Object()); break;
        case BotFaction::ZOMBIE:
            TheData->PlayZombieIdleAudio(at, &Object());
            Floats[BotFloat::VoiceTimer] = Rng().Range(10.0f, 20.0f);
            break;
        case BotFaction::APR: break;
    }
}

}  // namespace units
