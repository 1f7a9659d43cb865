#pragma once
// A unit's attack logic and weapon handling. Only the weapon routines that the
// reload order starts exist yet; each is filled by its weapon's later work.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sequence.h"

namespace units {
class BotBase;
}

namespace combat {

class BotFight : public engine::Component {
public:
    engine::Ref<units::BotBase> TheBotCore;

    // Pump shotguns: load shell by shell.
    engine::Sequence M590StartLoad() { co_return; }
    engine::Sequence M590PSAStartLoad() { co_return; }
    engine::Sequence M870StartLoad() { co_return; }
    engine::Sequence MR133StartLoad() { co_return; }
    // Magazine reloads: (1 = tactical, wait before the first step).
    engine::Sequence M12KReload(int, float) { co_return; }
    engine::Sequence MP5Reload(int, float) { co_return; }
    engine::Sequence MP7A1Reload(int, float) { co_return; }
    engine::Sequence MP7A2Reload(int, float) { co_return; }
    engine::Sequence P90Reload(int, float) { co_return; }
    engine::Sequence PP1901Reload(int, float) { co_return; }
    engine::Sequence SR2MReload(int, float) { co_return; }
    engine::Sequence M16Reload(int, float) { co_return; }
    engine::Sequence M4Reload(int, float) { co_return; }
    engine::Sequence M16PSAReload(int, float) { co_return; }
    engine::Sequence MK18Reload(int, float) { co_return; }
    engine::Sequence AKMReload(int, float) { co_return; }
    engine::Sequence AK12Reload(int, float) { co_return; }
    engine::Sequence AK105Reload(int, float) { co_return; }
    engine::Sequence ASVALReload(int, float) { co_return; }
    engine::Sequence MK16Reload(int, float) { co_return; }
    engine::Sequence MK17Reload(int, float) { co_return; }
    engine::Sequence M14Reload(int, float) { co_return; }
    engine::Sequence MK14Reload(int, float) { co_return; }
    engine::Sequence M17Reload(int, float) { co_return; }
    engine::Sequence SVDReload(int, float) { co_return; }
    engine::Sequence VSSReload(int, float) { co_return; }
    // Bolt actions: (1 = tactical, wait, BoltOpen).
    engine::Sequence M24Reload(int, float, bool) { co_return; }
    engine::Sequence M24PSAReload(int, float, bool) { co_return; }
    engine::Sequence SV98Reload(int, float, bool) { co_return; }
};

}  // namespace combat
