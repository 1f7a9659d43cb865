// The one runner of weapon step lists, the actions a step may take, and the
// weapon sequences built on it.
#include "combat/bot_fight.h"
#include "combat/slot_names.h"
#include "combat/weapon_services.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "units/data_system.h"

namespace combat {
namespace {


constexpr int kTactical = 1;
constexpr float kPumpLoadDistance = 40;

void PlaceHand(engine::GameObject* hand, const HandPlace& p) {
    if (!hand) return;
    hand->GetTransform().SetLocalPosition({p.x, kPoseHeight, p.z});
    const float s = p.shown ? kHandShown : 0.0f;
    hand->GetTransform().SetLocalScale({s, s, s});
}

}  // namespace

engine::WaitUntil BotFight::FreezeHold() const {
    const units::BotBase* bot = TheBotCore.get();
    return engine::WaitUntil{[bot] { return !bot->Boolean[BotBool::UnitFrozen]; }};
}

engine::Sequence BotFight::RunSteps(const WeaponDef& def, StepList rows, StepArgs args) {
    for (size_t i = 0; i < rows.size(); ++i) {
        bool goOn = true;
        for (const Act& act : rows[i].acts)
            if (act.op != Op::None && !DoAct(def, act, args)) goOn = false;
        if (!goOn || i + 1 == rows.size()) co_return;
        co_await engine::Wait{WaitOf(def, rows[i], args)};
        co_await FreezeHold();
    }
}

float BotFight::WaitOf(const WeaponDef&, const StepRow& row, const StepArgs& args) const {
    return row.from == WaitFrom::DelayArg ? args.delay : row.wait;
}

bool BotFight::DoAct(const WeaponDef& def, const Act& act, const StepArgs& args) {
    units::BotBase& bot = Bot();
    int& rounds = bot.Ints[BotInt::RoundsLoaded];
    const glm::vec3 at = GetTransform().Position();
    switch (act.op) {
        case Op::None: break;
        case Op::SetBusy: bot.Boolean[BotBool::WeaponBusy] = true; break;
        case Op::Pose: SetPose(def, static_cast<PoseId>(act.arg)); break;
        case Op::Sprite: ShowSprite(def, act.arg); break;
        case Op::ActionSound: RequestService(Data(), def.actionSound, at, nullptr, act.arg); break;
        case Op::MagazineSound: RequestService(Data(), def.magazineSound, at, nullptr, act.arg); break;
        case Op::Casing: StartCasing(def); break;
        case Op::CycleBack:
            if (def.sprites.boltBack >= 0) ShowSprite(def, static_cast<int>(SpriteRole::BoltBack));
            StartCasing(def);
            break;
        case Op::CycleForward:
            if (def.sprites.boltBack >= 0 && (!def.boltHoldOpen || rounds > 0))
                ShowSprite(def, static_cast<int>(SpriteRole::Normal));
            break;
        case Op::MagazineOut: {
            const bool emptyHeldOpen = args.type != kTactical && def.boltHoldOpen;
            rounds = args.type == kTactical ? 1 : 0;
            ShowSprite(def, static_cast<int>(emptyHeldOpen ? SpriteRole::MagazineOutBoltBack : SpriteRole::MagazineOut));
            break;
        }
        case Op::MagazineIn:
            rounds = args.type == kTactical ? rounds + def.magazineSize : def.magazineSize;
            ShowSprite(def, static_cast<int>(args.type != kTactical && def.boltHoldOpen ? SpriteRole::BoltBack
                                                                                       : SpriteRole::Normal));
            break;
        case Op::ClearJam: bot.Boolean[BotBool::Jammed] = false; break;
        case Op::LoadShell: rounds += 1; break;
        case Op::EndReady: {
            Settle(def);
            const bool allowGuns = Data().TheBoolean[units::DataBool::AllowGuns];
            bot.Boolean[BotBool::GunMode] = allowGuns;
            if (!allowGuns) ChangeMelee(def);
            break;
        }
        case Op::EndSettle: Settle(def); break;
        case Op::EndReload:
            if (args.type == kTactical) {
                Settle(def);
                break;
            }
            StartSequence(Recharge(def, def.rechargeHand ? HandChoice(Rng()) : 0));
            return false;
        case Op::EndFix:
            if (rounds != 0) {
                Settle(def);
                break;
            }
            if (def.fixLocksBack) StartSequence(RunSteps(def, StepsOf(def).lockBack, {}));
            else StartSequence(Reload(def, 0, 0.5f));
            return false;
        case Op::ChainEmptyReload: StartSequence(Reload(def, 0, static_cast<float>(act.arg) / 1000.0f)); return false;
        case Op::EndBoltRecharge:
            if (args.type != kTactical) break;
            StartSequence(Reload(def, 0, 0.1f, true));
            return false;
        case Op::EndBoltReload:
            if (args.type == kTactical || args.boltOpen) break;
            StartSequence(Recharge(def, 0, 0.1f));
            return false;
        case Op::KeepLoading:
            if (!KeepLoading(def)) break;
            StartSequence(LoadAmmoLoop(def));
            return false;
    }
    return true;
}

// Loading goes on while the tube has room, no fire order is held, and the target
// is absent, behind a wall or far off.
bool BotFight::KeepLoading(const WeaponDef& def) {
    units::BotBase& bot = Bot();
    return bot.Ints[BotInt::RoundsLoaded] <= def.reloadThreshold && !bot.Boolean[BotBool::ForceAttackOrder] &&
           (bot.CheckIsBeBlockedWall() || CheckDistance(kPumpLoadDistance));
}

void BotFight::Settle(const WeaponDef& def) {
    units::BotBase& bot = Bot();
    bot.Floats[BotFloat::ThinkDelay] += Rng().Range(def.settle.lo, def.settle.hi);
    bot.Boolean[BotBool::WeaponBusy] = false;
}

void BotFight::SetPose(const WeaponDef& def, PoseId id) {
    const PoseSet& set = def.poses;
    const WeaponPose& p = id == PoseId::Ready ? set.ready
                          : id == PoseId::Charging ? set.charging
                          : id == PoseId::Reload ? set.reload
                                                 : set.fetch;
    auto& objects = Bot().Objects;
    if (engine::GameObject* w = objects[BotObject::WeaponSprite].get()) {
        w->GetTransform().SetLocalPosition({p.weaponX, kPoseHeight, p.weaponZ});
        w->GetTransform().SetEulerAngles({90.0f, p.weaponAngle, 0.0f});
    }
    PlaceHand(objects[BotObject::HandA].get(), p.handA);
    PlaceHand(objects[BotObject::HandB].get(), p.handB);
}

void BotFight::ShowSprite(const WeaponDef& def, int role) {
    const SpriteRoles& r = def.sprites;
    const int roles[] = {r.normal, r.magazineOut, r.boltBack, r.magazineOutBoltBack,
                         r.handleBack, r.handleUp, r.pumpBack, r.launcherOpen};
    const int offset = roles[role];
    engine::GameObject* w = Bot().Objects[BotObject::WeaponSprite].get();
    const auto& sprites = Data().TheSprites;
    const size_t index = static_cast<size_t>(def.spriteFirst + offset);
    if (offset < 0 || !w || index >= sprites.size()) return;
    if (auto* renderer = w->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprites[index];
}

void BotFight::StartCasing(const WeaponDef& def) {
    engine::Sequence casing = CasingSequence(Data(), def.casing, GetTransform().Position());
    if (casing.Valid()) StartSequence(std::move(casing));
}

const StepLists& BotFight::StepsOf(const WeaponDef& def) const {
    return def.variant == Variant::Launcher ? LauncherStepLists() : SharedStepLists();
}

// --- the weapon sequences

engine::Sequence BotFight::Ready(const WeaponDef& def, int hand) {
    return RunSteps(def, StepsOf(def).ready, {.type = 0, .delay = 0, .boltOpen = false, .hand = hand});
}

engine::Sequence BotFight::Reload(const WeaponDef& def, int Type, float DelayTime, bool BoltOpen) {
    const StepLists& s = StepsOf(def);
    const StepArgs args{.type = Type, .delay = DelayTime, .boltOpen = BoltOpen, .hand = 0};
    if (def.variant == Variant::BoltAction) return RunSteps(def, s.boltReload, args);
    if (def.variant == Variant::Launcher) return RunSteps(def, s.reload, {.type = 0, .delay = 0});
    return RunSteps(def, s.reload, args);
}

engine::Sequence BotFight::Recharge(const WeaponDef& def, int Type, float DelayTime) {
    const StepLists& s = StepsOf(def);
    if (def.variant == Variant::BoltAction)
        return RunSteps(def, s.boltRecharge, {.type = Type, .delay = DelayTime});
    return RunSteps(def, s.recharge, {.type = 0, .delay = 0, .boltOpen = false, .hand = Type});
}

engine::Sequence BotFight::FixMalfunction(const WeaponDef& def) {
    return RunSteps(def, StepsOf(def).fix, {.type = 0, .delay = def.fixFirstWait});
}

engine::Sequence BotFight::AutoRecharge(const WeaponDef& def, float TheTime) {
    return RunSteps(def, StepsOf(def).autoRecharge, {.type = 0, .delay = TheTime / 2});
}

engine::Sequence BotFight::Pump(const WeaponDef& def) { return RunSteps(def, StepsOf(def).pump, {}); }
engine::Sequence BotFight::StartLoad(const WeaponDef& def) { return RunSteps(def, StepsOf(def).startLoad, {}); }
engine::Sequence BotFight::LoadAmmoLoop(const WeaponDef& def) { return RunSteps(def, StepsOf(def).loadAmmoLoop, {}); }
engine::Sequence BotFight::LauncherReload(const WeaponDef& def) {
    return RunSteps(def, StepsOf(def).launcherReload, {});
}

engine::Sequence BotFight::GL40Reload(int Type) {
    return Reload(Of(Type == 0 ? units::BotType::GL40 : units::BotType::GL40PSA), 0, 0);
}

// M12K and PP1901: Type 0 and 1 pick the hand that racks; other values start nothing.
void BotFight::StartTyped(const WeaponDef& def, int Type) {
    if (Type == 0 || Type == 1) StartSequence(Ready(def, Type));
}

}  // namespace combat
