// The one runner of weapon step lists and the acts a step may take.
#include <cassert>
#include <tuple>

#include "combat/bot_fight.h"
#include "combat/firearm_table.h"
#include "combat/slot_names.h"
#include "combat/step_walk.h"
#include "combat/weapon_services.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "units/data_system.h"

namespace combat {
namespace {

void PlaceAt(engine::GameObject* o, float x, float z, float y = kPoseHeight) {
    if (o) o->GetTransform().SetLocalPosition({x, y, z});
}

void Scale(engine::GameObject* o, bool shown) {
    const float s = shown ? kHandShown : 0.0f;
    if (o) o->GetTransform().SetLocalScale({s, s, s});
}

void TurnWeapon(engine::GameObject* w, float x, float z, float angle) {
    if (!w) return;
    w->GetTransform().SetLocalPosition({x, kPoseHeight, z});
    w->GetTransform().SetEulerAngles({90.0f, angle, 0.0f});
}

}  // namespace

// Plays the acts of one list on the unit.
class BotFight::StepActs final : public StepPerformer {
public:
    StepActs(BotFight& fight, const WeaponDef& def, Slot slot, const StepArgs& args)
        : fight_(fight), def_(def), slot_(slot), args_(args) {}

    bool UnitTest(Test test) override {
        if (test == Test::KeepLoading) return fight_.KeepLoading(def_);
        if (test == Test::Twin) return fight_.TheFirearms && fight_.TheFirearms->IsLauncherTwin(def_.type);
        return fight_.Bot().Ints[BotInt::RoundsLoaded] == 0;
    }

    void Perform(const Act& act) override {
        units::BotBase& bot = fight_.Bot();
        int& rounds = bot.Ints[BotInt::RoundsLoaded];
        switch (act.op) {
            case Op::SetBusy: bot.Boolean[BotBool::WeaponBusy] = true; break;
            case Op::Pose: fight_.SetPose(def_, act.pose, act.parts); break;
            case Op::Weapon: TurnWeapon(bot.Objects[BotObject::WeaponSprite].get(), act.x, act.z, act.a); break;
            case Op::HandTo: PlaceAt(HandObject(act.hand), act.x, act.z); break;
            case Op::Hide: Scale(HandObject(act.hand), false); break;
            case Op::Show: Scale(HandObject(act.hand), true); break;
            case Op::Sprite: fight_.ShowSprite(def_, act.role); break;
            case Op::Sound: PlaySound(act); break;
            case Op::Casing: fight_.StartCasing(CasingOf(def_, act)); break;
            case Op::MagazineOut:
            case Op::MagazineIn:
            case Op::LoadShell: rounds = RoundsAfter(act, args_, rounds, def_.magazineSize); break;
            case Op::ClearJam:
                if (bot.Boolean[BotBool::Jammed]) ++fight_.log_.jamsCleared;
                bot.Boolean[BotBool::Jammed] = false;
                break;
            case Op::Settle: fight_.Settle(def_, SettleOf(def_, act, slot_)); break;
            case Op::FinishReady: FinishReady(act); break;
            default: break;  // the walker's own acts
        }
    }

    void HandOver(const Act& act) override {
        const bool draws = act.handOver == HandOver::Fresh && def_.rechargeHand;
        const int fresh = draws ? HandChoice(fight_.Rng()) : 0;
        const NextList next = HandOverOf(act, args_, fresh);
        fight_.StartSequence(fight_.Steps(&def_, next.slot, next.args));
    }

private:
    engine::GameObject* HandObject(Hand h) const {
        const bool boltIsB = args_.hand == 1;
        const bool b = h == Hand::B || (h == Hand::Bolt && boltIsB) || (h == Hand::Other && !boltIsB);
        return fight_.Bot().Objects[b ? BotObject::HandB : BotObject::HandA].get();
    }

    void PlaySound(const Act& act) {
        const SoundRef ref = SoundOf(def_, act);
        RequestService(fight_.Data(), ref.service, fight_.GetTransform().Position(), nullptr, ref.variant);
    }

    void FinishReady(const Act& act) {
        fight_.Settle(def_, SettleOf(def_, act, slot_));
        const bool allowGuns = fight_.Data().TheBoolean[units::DataBool::AllowGuns];
        fight_.Bot().Boolean[BotBool::GunMode] = allowGuns;
        if (!allowGuns) fight_.ChangeMelee(&def_);
    }

    BotFight& fight_;
    const WeaponDef& def_;
    Slot slot_;
    StepArgs args_;
};

// `bot` lives in the waiting sequence's frame. A record that is gone holds
// nothing; the sequence ends on its next look.
engine::WaitUntil BotFight::FreezeHold(const engine::Ref<units::BotBase>& bot) {
    return engine::WaitUntil{[&bot] { return !bot || !bot->Boolean[BotBool::UnitFrozen]; }};
}

engine::Sequence BotFight::Steps(const WeaponDef* def, Slot slot, StepArgs args) {
    if (!def || !TheFirearms) return {};
    return RunSteps(def, slot, TheFirearms->ListFor(def->type, slot), ArgsFor(*def, slot, args));
}

// The record may run this sequence (the player's reload order), so it can
// outlive this component: it looks at the component's life token after every
// wait before it touches anything.
engine::Sequence BotFight::RunSteps(const WeaponDef* def, Slot slot, StepList list, StepArgs args) {
    const std::shared_ptr<engine::LifeToken> life = Token();
    const engine::Ref<units::BotBase> bot = TheBotCore;
    StepActs acts{*this, *def, slot, args};
    ++log_.lists[static_cast<int>(slot)];
    for (size_t at = 0;;) {
        const RowEnd row = PlayRow(*def, list, at, args, acts);
        if (row.last) co_return;
        co_await engine::Wait{row.wait};
        if (!life->alive || !bot) co_return;
        co_await FreezeHold(bot);
        if (!life->alive || !bot) co_return;
    }
}

// Another Type would start nothing and leave the weapon locked for good; no
// caller passes one, so a debug build stops on it.
void BotFight::StartTyped(const WeaponDef* def, Slot first, int Type) {
    assert((Type == 0 || Type == 1) && "a typed Ready or Recharge takes Type 0 or 1");
    if (!def || (Type != 0 && Type != 1)) return;
    const Slot slot = Type == 0 ? first : first == Slot::Ready ? Slot::ReadyType2 : Slot::RechargeType2;
    StartSequence(Steps(def, slot, {.hand = Type}));
}

// Loading goes on while the tube has room, no fire order is held, and the target
// is absent, behind a wall or far off.
bool BotFight::KeepLoading(const WeaponDef& def) {
    constexpr float kPumpLoadDistance = 40;
    units::BotBase& bot = Bot();
    return bot.Ints[BotInt::RoundsLoaded] <= def.reloadThreshold && !bot.Boolean[BotBool::ForceAttackOrder] &&
           (bot.CheckIsBeBlockedWall() || CheckDistance(kPumpLoadDistance));
}

void BotFight::Settle(const WeaponDef&, Range range) {
    units::BotBase& bot = Bot();
    bot.Floats[BotFloat::ThinkDelay] += Rng().Range(range.lo, range.hi);
    bot.Boolean[BotBool::WeaponBusy] = false;
}

// A kind the table gives no poses keeps its pictures where they are; the scene's
// start-up check refuses such a table.
void BotFight::SetPose(const WeaponDef& def, PoseId id, uint8_t parts) {
    const PoseSet* poses = TheFirearms ? TheFirearms->PosesOf(def.type) : nullptr;
    if (!poses) return;
    const WeaponPose& p = (*poses)[id];
    auto& objects = Bot().Objects;
    if (parts & kPoseWeapon) TurnWeapon(objects[BotObject::WeaponSprite].get(), p.weaponX, p.weaponZ, p.weaponAngle);
    for (auto [part, slot, place] : {std::tuple{kPoseHandA, BotObject::HandA, p.handA},
                                     std::tuple{kPoseHandB, BotObject::HandB, p.handB}}) {
        if (!(parts & part)) continue;
        engine::GameObject* hand = objects[slot].get();
        PlaceAt(hand, place.x, place.z, place.y);
        Scale(hand, place.shown);
    }
}

void BotFight::ShowSprite(const WeaponDef& def, SpriteRole role) {
    const int index = def.pictures.Of(role);
    engine::GameObject* w = Bot().Objects[BotObject::WeaponSprite].get();
    const auto& sprites = Data().TheSprites;
    if (index < 0 || !w || index >= static_cast<int>(sprites.size())) return;
    if (auto* renderer = w->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprites[index];
}

void BotFight::StartCasing(const char* service) {
    engine::Sequence casing = CasingSequence(Data(), service, GetTransform().Position());
    if (casing.Valid()) StartSequence(std::move(casing));
}

}  // namespace combat
