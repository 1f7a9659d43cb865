// A unit's voices: the faction's voice loop and the pain and death voices.
// Choosing and playing the voices is filled by later work.
#include "units/bot_base.h"

namespace units {

engine::Sequence BotBase::GURChatterLoop() { co_return; }
engine::Sequence BotBase::PSAActiveLoop() { co_return; }
engine::Sequence BotBase::ZombieIdleLoop() { co_return; }
void BotBase::SendDamageAudio() {}
void BotBase::SendDeathAudio() {}
void BotBase::SendActiveAudio() {}
void BotBase::SendMoveAudio() {}

}  // namespace units
