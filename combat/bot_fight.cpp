// The attack logic core: the start step, the per-frame decision, the dispatch
// by kind, the reload watcher and the tests the handlers share.
#include "combat/bot_fight.h"
#include "combat/firearm_table.h"
#include "combat/slot_names.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene.h"
#include "units/data_system.h"
#include "units/hostility.h"
#include "units/kind_groups.h"

namespace combat {
namespace {

using units::BotType;

// CheckGrenadeEnvironment searches this layer alone, so a unit whose collider sits on another
// layer does not hold back a grenade.
constexpr const char* kUnitLayer = "Bot";

using Action = void (BotFight::*)();

// What AttackTarget calls, by BotType; the firearm rows also serve a held fire order.
// clang-format off
constexpr std::array<Action, units::BotBase::kTypeCount> kAttackByType = {
    &BotFight::MeleeAttack,            // 0 MELEE
    &BotFight::ShieldAttack,           // 1 SHIELD
    &BotFight::ZombieAttack,           // 2 ZOMBIENORMAL
    &BotFight::ZombieSpeedinessAttack, // 3 ZOMBIESPEEDINESS
    &BotFight::ZombieAttack,           // 4 ZOMBIEBOOMER
    &BotFight::ZombieShieldAttack,     // 5 ZOMBIESHIELD
    &BotFight::ZombieCoffinAttack,     // 6 ZOMBIECOFFIN
    &BotFight::M590FireControl,        // 7 M590
    &BotFight::M590FireControl,        // 8 M590PSA
    &BotFight::M870FireControl,        // 9
    &BotFight::MR133FireControl,       // 10
    &BotFight::M12KFireControl,        // 11
    &BotFight::MP5FireControl,         // 12
    &BotFight::MP7FireControl,         // 13 MP7A1
    &BotFight::MP7FireControl,         // 14 MP7A2
    &BotFight::P90FireControl,         // 15
    &BotFight::ZombieShieldAttack,     // 16 ZOMBIEBOOMERSHIELD
    &BotFight::ZombieCoffinAttack,     // 17 ZOMBIEBOOMERCOFFIN
    &BotFight::PP1901FireControl,      // 18
    &BotFight::SR2MFireControl,        // 19
    &BotFight::GL40FireControl,        // 20 GL40
    &BotFight::GL40FireControl,        // 21 GL40PSA
    &BotFight::M16FireControl,         // 22
    &BotFight::M4FireControl,          // 23
    &BotFight::M4GLFireControl,        // 24
    &BotFight::M16PSAFireControl,      // 25
    &BotFight::MK18FireControl,        // 26
    &BotFight::AKMFireControl,         // 27
    &BotFight::AKMGLFireControl,       // 28
    &BotFight::AK12FireControl,        // 29
    &BotFight::AK12GLFireControl,      // 30
    &BotFight::AK105FireControl,       // 31
    &BotFight::ASVALFireControl,       // 32
    &BotFight::MK16FireControl,        // 33
    &BotFight::MK16GLFireControl,      // 34
    &BotFight::MK17FireControl,        // 35
    &BotFight::M14FireControl,         // 36
    &BotFight::MK14FireControl,        // 37
    &BotFight::M17FireControl,         // 38
    &BotFight::M24FireControl,         // 39
    &BotFight::M24PSAFireControl,      // 40
    &BotFight::SV98FireControl,        // 41
    &BotFight::SVDFireControl,         // 42
    &BotFight::VSSFireControl,         // 43
};
// clang-format on

}  // namespace

units::DataSystem& BotFight::Data() const { return *TheBotCore->TheData; }

// Compares the text of the names, not their addresses, so separate literals with the same letters
// match. A kind served by another handler, a kind with no row and a lost record all give nullptr.
const WeaponDef* BotFight::Handles(const char* handler) const {
    const WeaponDef* own = Own();
    return own && std::string_view(own->handler) == handler ? own : nullptr;
}

// Accepts the unit's own kind or its partner in the firearm table, but hands back the unit's own
// row, not k's. With AKMGL partnered to AKM, Runs(AKM) on an AKMGL unit gives the AKMGL row.
// Without TheFirearms only the exact kind passes.
const WeaponDef* BotFight::Runs(BotType k) const {
    const WeaponDef* own = Own();
    if (!own) return nullptr;
    const bool twinOfK = TheFirearms && TheFirearms->PartnerOf(own->type) == k;
    return own->type == k || twinOfK ? own : nullptr;
}

const WeaponDef* BotFight::Is(BotType k) const {
    const WeaponDef* own = Own();
    return own && own->type == k ? own : nullptr;
}

// A kind with no weapon row skips the ready step but still gets the watcher, which then finds no
// row and starts no reload.
void BotFight::OnStart() {
    if (FindWeapon(Bot().Type)) StartReady();
    StartSequence(CheckIsNeedReload());
}

// Ready with a fresh HandChoice where the weapon takes one; M12K and PP1901 pick
// their Type1 or Type2 sequence with it.
void BotFight::StartReady() {
    const WeaponDef& def = *Own();
    switch (def.type) {
        case BotType::M12K: M12KReady(HandChoice(Rng())); break;
        case BotType::PP1901: PP1901Ready(HandChoice(Rng())); break;
        case BotType::AKM:
        case BotType::AKMGL:
        case BotType::AK12:
        case BotType::AK12GL:
        case BotType::AK105: StartSequence(Steps(&def, Slot::Ready, {.hand = HandChoice(Rng())})); break;
        default: StartSequence(Steps(&def, Slot::Ready, {})); break;
    }
    // Holds off both OnFrame and the reload watcher while the ready list plays; nothing in this
    // method clears it.
    Bot().Boolean[BotBool::WeaponBusy] = true;
}

void BotFight::OnFrame(float) {
    if (!TheBotCore) return;  // the record went first: nothing left to fight for
    units::BotBase& bot = Bot();
    const auto& flags = bot.Boolean;
    // Any one of these ends the frame's decision before an order or a target is looked at.
    if (flags[BotBool::IsDead] || flags[BotBool::UnitFrozen] || flags[BotBool::WeaponBusy] ||
        bot.Floats[BotFloat::ThinkDelay] > 0)
        return;
    // A held order outranks the current target. The branch returns even for a kind with no weapon
    // row, so such a unit does not turn to its target while the order stands.
    if (flags[BotBool::ForceAttackOrder]) {
        if (FindWeapon(bot.Type)) (this->*kAttackByType[units::Index(bot.Type)])();
        return;
    }
    if (flags[BotBool::HasTarget] && bot.Objects[BotObject::TargetObject]) {
        AttackTarget();
        return;
    }
    // With nothing to attack, the next look is put off by a random 0.1 to 0.2, which spreads idle
    // units over different frames. A selected unit gets no delay and is looked at again on the
    // next frame.
    if (!flags[BotBool::IsSelected]) bot.Floats[BotFloat::ThinkDelay] = Rng().Range(0.1f, 0.2f);
}

void BotFight::AttackTarget() {
    const int t = units::Index(Bot().Type);
    // The bounds test covers the index only. The array is sized by kTypeCount, so a kind added
    // there without its own row in the table would hold a null member pointer, and calling that is
    // undefined.
    if (t >= 0 && t < static_cast<int>(kAttackByType.size())) (this->*kAttackByType[t])();
}

engine::Sequence BotFight::CheckIsNeedReload() {
    // The conditions look through this frame's reference, which lives as long as they do.
    const engine::Ref<units::BotBase> bot = TheBotCore;
    for (;;) {
        // Each wait also ends when the record is gone; otherwise the sequence would read a dead
        // unit or wait forever.
        co_await engine::WaitUntil{[&bot] { return !bot || bot->Boolean[BotBool::ShotSinceReloadCheck]; }};
        // The delay is waited out only after a shot was seen, so an idle weapon stays parked on
        // the first wait.
        co_await engine::WaitUntil{[&bot] { return !bot || bot->Floats[BotFloat::ReloadCheckDelay] <= 0; }};
        co_await FreezeHold(bot);
        // The record can vanish during any of the three waits, so it is tested once more before
        // TryReloadOnWatch dereferences it.
        if (!bot) co_return;
        TryReloadOnWatch();
        // Cleared whether or not a reload began, so a refused check is not repeated until another
        // shot sets the flag.
        bot->Boolean[BotBool::ShotSinceReloadCheck] = false;
    }
}

// A quiet moment: no weapon action, gun in hand, no order held, no target in sight.
bool BotFight::TryReloadOnWatch() {
    units::BotBase& bot = Bot();
    const auto& b = bot.Boolean;
    if (b[BotBool::WeaponBusy] || !b[BotBool::GunMode] || b[BotBool::Jammed] || b[BotBool::KnifeInHand] ||
        b[BotBool::ForceAttackOrder] || !bot.CheckIsBeBlockedWall())
        return false;
    const WeaponDef* def = Own();
    // A negative threshold opts the weapon out of watched reloads. With a threshold of 5, a weapon
    // holding 5 rounds reloads and one holding 6 does not.
    if (!def || def->reloadThreshold < 0 || bot.Ints[BotInt::RoundsLoaded] > def->reloadThreshold) return false;
    bot.ResetPath();
    // Raised before the list starts, so the next OnFrame cannot begin an attack on top of the
    // reload.
    bot.Boolean[BotBool::WeaponBusy] = true;
    StartSequence(TopUp(*def, 0.5f));
    // This compares positions in BotType: MP5 is 12, so the shotguns at 7 to 11 keep their burst
    // count and later kinds start again from zero.
    if (units::Index(def->type) >= units::Index(BotType::MP5)) bot.Ints[BotInt::BurstCount] = 0;
    return true;
}

// The reload that tops the weapon up: a pump's StartLoad, else a tactical reload.
engine::Sequence BotFight::TopUp(const WeaponDef& def, float DelayTime) {
    // The delay is dropped for a pump: its list starts with default arguments.
    if (def.variant == Variant::Pump) return Steps(&def, Slot::StartLoad, {});
    return Steps(&def, Slot::Reload, {.type = 1, .delay = DelayTime});
}

// The player's order: a pump loads only while its tube has room; the launcher never.
engine::Sequence BotFight::OrderedReload() {
    constexpr float kOrderedDelay = 0.1f;
    const WeaponDef* def = Own();
    if (!def || def->variant == Variant::Launcher) return {};
    // With a threshold of 7, an order at 7 rounds starts loading and an order at 8 returns an
    // empty sequence. Other magazine weapons have no such test and reload at any count.
    if (def->variant == Variant::Pump && Bot().Ints[BotInt::RoundsLoaded] > def->reloadThreshold) return {};
    return TopUp(*def, kOrderedDelay);
}

void BotFight::Dump(nlohmann::json& out) const {
    out["Shots"] = log_.shots;
    out["Jams"] = log_.jams;
    out["JamsCleared"] = log_.jamsCleared;
    nlohmann::json lists = nlohmann::json::object();
    // Slots with no started list are left out, so a missing name in the dump means zero.
    for (size_t slot = 0; slot < log_.lists.size(); ++slot)
        if (log_.lists[slot] > 0) lists[SlotName(static_cast<Slot>(slot))] = log_.lists[slot];
    out["Lists"] = std::move(lists);
}

float BotFight::DistanceToTarget() const {
    const engine::GameObject* target = Bot().Objects[BotObject::TargetObject].get();
    return glm::distance(GetTransform().Position(), target->GetTransform().Position());
}

bool BotFight::CheckDistance(float Distance) const {
    if (!Bot().Objects[BotObject::TargetObject]) return true;
    return Distance <= DistanceToTarget();
}

bool BotFight::CheckGrenadeEnvironment(float TheGrenadeDistance) {
    engine::GameObject* target = Bot().Objects[BotObject::TargetObject].get();
    // No target, or a target object that is not a unit, counts as unsuitable for a grenade.
    if (!target || !target->GetComponent<units::BotBase>()) return false;
    engine::Scene& scene = GetScene();
    // The physics query takes a bit mask, not a layer number: layer 3 becomes 1 << 3, which is 8.
    const uint32_t mask = 1u << scene.LayerByName(kUnitLayer);
    const auto colliders = engine::Physics(scene).OverlapSphere(target->GetTransform().Position(), TheGrenadeDistance, mask);
    const units::BotFaction shooter = Bot().Faction;
    for (engine::Collider* c : colliders) {
        const units::BotBase* other = c->Object().GetComponent<units::BotBase>();
        if (!other) continue;
        // One friend inside the sphere is enough to refuse. The shooter is not skipped, so its own
        // collider is judged by faction like the rest.
        if (units::IsFriendOfShooter(Data(), shooter, other->Faction)) return false;
    }
    return true;
}

// The probability is a percentage. At 0 the roll, at least 0.01, always exceeds it and the result
// is false; at 100 the result is always true; at 25 it is true about one time in four.
bool BotFight::CalculateIsMalfunction(float TheProbability) { return TheProbability >= Rng().Range(0.01f, 100.0f); }

}  // namespace combat
