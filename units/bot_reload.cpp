// The player's tactical reload order: starts the weapon's own reload routine
// on the unit record. Callers order it only for a live unit with a gun, no
// weapon action running and no knife in hand.
#include "combat/bot_fight.h"
#include "engine/game_object.h"
#include "units/bot_base.h"

namespace units {
namespace {

using combat::BotFight;

constexpr int kTactical = 1;
constexpr float kFirstStepWait = 0.1f;

// A pump shotgun loads only while its tube holds at most its start load.
engine::Sequence PumpLoad(BotFight& fight, BotType t) {
    switch (t) {
        case BotType::M590: return fight.M590StartLoad();
        case BotType::M590PSA: return fight.M590PSAStartLoad();
        case BotType::M870: return fight.M870StartLoad();
        default: return fight.MR133StartLoad();
    }
}

int PumpThreshold(BotType t) {
    switch (t) {
        case BotType::M870: return 4;
        case BotType::MR133: return 6;
        default: return 8;  // M590, M590PSA
    }
}

// The magazine and bolt reloads; twin kinds share their weapon's routine.
engine::Sequence MagazineReload(BotFight& f, BotType t) {
    const int k = kTactical;
    const float w = kFirstStepWait;
    switch (t) {
        case BotType::MP5: return f.MP5Reload(k, w);
        case BotType::MP7A1: return f.MP7A1Reload(k, w);
        case BotType::MP7A2: return f.MP7A2Reload(k, w);
        case BotType::P90: return f.P90Reload(k, w);
        case BotType::PP1901: return f.PP1901Reload(k, w);
        case BotType::SR2M: return f.SR2MReload(k, w);
        case BotType::M16: return f.M16Reload(k, w);
        case BotType::M16PSA: return f.M16PSAReload(k, w);
        case BotType::MK18: return f.MK18Reload(k, w);
        case BotType::AK105: return f.AK105Reload(k, w);
        case BotType::ASVAL: return f.ASVALReload(k, w);
        case BotType::MK17: return f.MK17Reload(k, w);
        case BotType::M14: return f.M14Reload(k, w);
        case BotType::MK14: return f.MK14Reload(k, w);
        case BotType::M17: return f.M17Reload(k, w);
        case BotType::SVD: return f.SVDReload(k, w);
        case BotType::VSS: return f.VSSReload(k, w);
        case BotType::M4:
        case BotType::M4GL: return f.M4Reload(k, w);
        case BotType::AKM:
        case BotType::AKMGL: return f.AKMReload(k, w);
        case BotType::AK12:
        case BotType::AK12GL: return f.AK12Reload(k, w);
        case BotType::MK16:
        case BotType::MK16GL: return f.MK16Reload(k, w);
        case BotType::M24: return f.M24Reload(k, w, false);
        case BotType::M24PSA: return f.M24PSAReload(k, w, false);
        case BotType::SV98: return f.SV98Reload(k, w, false);
        default: return {};
    }
}

}  // namespace

void BotBase::BotReload() {
    Boolean[BotBool::WeaponBusy] = true;
    BotFight& fight = *GetComponent<BotFight>();  // every gun template carries one
    switch (Type) {
        case BotType::M590:
        case BotType::M590PSA:
        case BotType::M870:
        case BotType::MR133:
            if (Ints[BotInt::RoundsLoaded] <= PumpThreshold(Type)) StartSequence(PumpLoad(fight, Type));
            else Boolean[BotBool::WeaponBusy] = false;
            return;
        case BotType::M12K:
            StartSequence(fight.M12KReload(kTactical, kFirstStepWait));
            return;
        case BotType::GL40:
        case BotType::GL40PSA:
            Boolean[BotBool::WeaponBusy] = false;
            return;
        default:
            StartSequence(MagazineReload(fight, Type));
            Ints[BotInt::BurstCount] = 0;
            return;
    }
}

}  // namespace units
