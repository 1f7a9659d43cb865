// The shared handler logic: the fire decision, the shot and its bookkeeping,
// the after-shot rule of each variant, and the switches to and from the knife.
#include <cmath>

#include "combat/bot_fight.h"
#include "combat/slot_names.h"
#include "combat/step_walk.h"
#include "combat/fire_decision.h"
#include "combat/weapon_services.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "units/bullet.h"
#include "units/grenade.h"
#include "units/data_system.h"
#include "units/weapon_runs.h"

namespace combat {
namespace {

using units::BotFaction;
using units::BotType;

constexpr float kFiringStateTime = 11;
constexpr float kBoltAfterShot = 0.5f;
constexpr float kLaunchReloadCheck = 9;
// Half-width of the drift draw after a grenade launch, used there in place of the weapon's own
// driftStep.
constexpr float kLaunchDrift = 4;
constexpr float kLauncherReach = 100;
constexpr int kKnifeDrawOrder = 2;

float Rand(engine::Random& rng, Range r) { return rng.Range(r.lo, r.hi); }

// Yaw of the ground line from `from` to `to`, plus the drift, in [0, 360).
float HeadingTo(const glm::vec3& from, const glm::vec3& to, float drift) {
    // With x before z, 0 degrees points along +z and 90 along +x. fmod keeps the sign of its
    // input, so a yaw of 20 with a drift of -30 gives -10, which the last line turns into 350.
    const float yaw = glm::degrees(std::atan2(to.x - from.x, to.z - from.z)) + drift;
    const float wrapped = std::fmod(yaw, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

// Switches only the drawing: the object stays in the scene with its position. A null object or one
// without a sprite is passed over.
void SetVisible(engine::GameObject* o, bool visible) {
    if (!o) return;
    if (auto* r = o->GetComponent<engine::SpriteRenderer>()) r->visible = visible;
}

}  // namespace

// Reduces the unit's flags to one action and carries out just that one per call. A launcher twin
// is marked by a launcherMinDistance above 0, which both feeds the decision and opens the grenade
// branch.
void BotFight::FireControl(const WeaponDef* weapon) {
    if (!weapon) return;
    const WeaponDef& def = *weapon;
    units::BotBase& bot = Bot();
    const auto& b = bot.Boolean;
    const FireForm form = def.variant == Variant::Pump ? FireForm::Pump : FireForm::JamGated;
    const bool twin = def.launcherMinDistance > 0;
    const FireFlags flags{b[BotBool::ForceAttackOrder], b[BotBool::Jammed],     b[BotBool::FireAtWill],
                          b[BotBool::GunMode],          b[BotBool::KnifeInHand], b[BotBool::GrenadeMode]};
    switch (DecideFire(flags, form, twin)) {
        case FireAction::Attack:
            if (twin && LauncherChosen(def)) GrenadeAttack(&def, false);
            else Attack(&def);
            return;
        case FireAction::ForceAttack: ForceAttack(&def); return;
        case FireAction::ForceGrenadeAttack: GrenadeAttack(&def, true); return;
        case FireAction::MeleeAttack: MeleeAttack(); return;
        case FireAction::ChangeMelee: ChangeMelee(&def); return;
        case FireAction::ChangeRange: ChangeRange(&def); return;
        case FireAction::Idle:
            // A selected unit keeps its ThinkDelay as it is; others get a short pause before
            // thinking again, drawn at random for pump weapons and a fixed 0.1 for the rest.
            if (b[BotBool::IsSelected]) return;
            bot.Floats[BotFloat::ThinkDelay] = form == FireForm::Pump ? Rng().Range(0.1f, 0.2f) : 0.1f;
            return;
    }
}

// Picks the under-barrel launcher over the rifle for this attack. The lower bound is exclusive and
// the upper inclusive: with a minimum of 30, a target at 30 gets the rifle and one at 100 the
// grenade. The target is tested first because the distance is measured to it.
bool BotFight::LauncherChosen(const WeaponDef& def) {
    if (!Bot().Objects[BotObject::TargetObject]) return false;
    const float d = DistanceToTarget();
    return def.launcherMinDistance < d && d <= kLauncherReach &&
           CheckGrenadeEnvironment(Data().TheFloats[units::DataFloat::OuterBlastRadius]) &&
           !Bot().CheckIsBeBlockedWall();
}

// Fires at the current target if it is in range and nothing blocks the shot; a launcher also needs
// its surroundings to pass the blast radius check. A refused shot costs no round and starts no
// sequence. It only sets the weapon's missDelay, and not even that on a selected unit.
void BotFight::Attack(const WeaponDef* weapon) {
    if (!weapon) return;
    const WeaponDef& def = *weapon;
    units::BotBase& bot = Bot();
    engine::GameObject* target = bot.Objects[BotObject::TargetObject].get();
    bool fires = target && DistanceToTarget() <= bot.Floats[BotFloat::AttackRange];
    if (fires && def.variant == Variant::Launcher)
        fires = CheckGrenadeEnvironment(Data().TheFloats[units::DataFloat::OuterBlastRadius]);
    // The obstruction checks come last and are skipped once an earlier condition has failed. Past
    // the return below, `target` is known to be non-null, since `fires` started from it.
    fires = fires && !bot.CheckIsBeBlockedWall() && !bot.CheckIsBeBlockedBot();
    if (!fires) {
        if (!bot.Boolean[BotBool::IsSelected]) bot.Floats[BotFloat::ThinkDelay] = def.missDelay;
        return;
    }
    FireShot(def, target->GetTransform().Position(), false);
}

void BotFight::ForceAttack(const WeaponDef* weapon) {
    if (!weapon) return;
    const WeaponDef& def = *weapon;
    const glm::vec3 p = Bot().ForcePosition[BotPoint::ForceAttackPoint];
    // A forced shot goes to the ordered ground point without the range and obstruction tests of
    // Attack.
    FireShot(def, {p.x, 0.0f, p.z}, true);
}

// One shot and its bookkeeping, in this order; the random draws follow it too.
void BotFight::FireShot(const WeaponDef& def, const glm::vec3& aimPoint, bool forced) {
    units::BotBase& bot = Bot();
    units::DataSystem& data = Data();
    const glm::vec3 at = GetTransform().Position();
    // The heading uses the drift left by earlier shots. This shot's own drift is added further
    // down and so shows only in the next one.
    const float heading = HeadingTo(at, aimPoint, bot.Floats[BotFloat::AimDrift]);
    const bool launcher = def.variant == Variant::Launcher;
    const units::WeaponRun* run = def.run ? units::FindWeaponRun(def.run) : nullptr;
    // Index of the pellet count in TheInts, or -1 when the weapon has no run or its run is too
    // short to hold one; the loop below then launches a single projectile.
    const int pelletSlot = run && run->intCount > units::RunInt::PelletCount ? run->intFirst + units::RunInt::PelletCount : -1;
    ++log_.shots;
    for (int pellet = 0; pellet < (pelletSlot >= 0 ? data.TheInts[pelletSlot] : 1); ++pellet)
        LaunchProjectile(def, heading, aimPoint);

    int& rounds = bot.Ints[BotInt::RoundsLoaded];
    // A launcher is empty after one shot; other weapons lose one round however many pellets left
    // the barrel. `rounds` is a reference, so WeaponSystem at the end already sees the new count.
    rounds = launcher ? 0 : rounds - 1;
    // A forced shot restarts the burst count, so firing on order does not use up part of a later
    // burst.
    if (def.keepsBurst) bot.Ints[BotInt::BurstCount] = forced ? 0 : bot.Ints[BotInt::BurstCount] + 1;
    RequestService(data, def.fireSound, at, &Object());
    RequestService(data, def.muzzle, at, &Object());
    if (!def.suppressed) {
        bot.Boolean[BotBool::FiredRecently] = true;
        bot.Floats[BotFloat::FiringStateTimer] = kFiringStateTime;
    }
    if (!launcher) {
        bot.Boolean[BotBool::ShotSinceReloadCheck] = true;
        bot.Floats[BotFloat::ReloadCheckDelay] = Rand(Rng(), forced ? def.reloadCheckForce : def.reloadCheckAttack);
    }
    // This must come before WeaponSystem, because the fire cadence adds its pause to the value set
    // here: a cycle time of 0.1 and a drawn pause of 0.5 give 0.6. Set afterwards, it would wipe
    // out the pause.
    if (def.afterShot == AfterShot::CycleTime) bot.Floats[BotFloat::ThinkDelay] = CycleTime(def);
    if (def.afterShot == AfterShot::Fixed) bot.Floats[BotFloat::ThinkDelay] = kBoltAfterShot;
    bot.Floats[BotFloat::AimDrift] += Rng().Range(-def.driftStep, def.driftStep);
    WeaponSystem(&def);
}

// A projectile of the weapon, filled before its start step runs.
engine::GameObject* BotFight::LaunchProjectile(const WeaponDef& def, float heading, const glm::vec3& aimPoint) {
    units::DataSystem& data = Data();
    const auto& templates = data.TheGameObjects;
    // Without a usable template nothing is spawned and the caller gets nullptr.
    if (def.projectileTemplate >= static_cast<int>(templates.size()) || !templates[def.projectileTemplate]) return nullptr;
    const glm::quat turn = engine::EulerToQuat({0.0f, heading, 0.0f});
    engine::GameObject& shot = GetScene().Instantiate(*templates[def.projectileTemplate], GetTransform().Position(), turn);
    const BotFaction faction = Bot().Faction;
    if (units::Bullet* bullet = shot.GetComponent<units::Bullet>()) {
        const units::WeaponRun* run = units::FindWeaponRun(def.run);
        bullet->Faction = faction;
        // A bullet takes its values from the weapon's own run, one block of floats and one of
        // ints. With no run the loops do not execute and the template's values stay.
        for (int i = 0; run && i < units::kBulletBlockFloats; ++i) bullet->Floats[i] = data.TheFloats[run->floatFirst + i];
        for (int i = 0; run && i < units::kBulletBlockInts; ++i) bullet->Ints[i] = data.TheInts[run->intFirst + i];
    }
    if (units::Grenade* grenade = shot.GetComponent<units::Grenade>()) {
        grenade->Faction = faction;
        grenade->TheTargetPoint = {aimPoint.x, 0.0f, aimPoint.z};
        // Grenades read one shared data block instead of the weapon's run, so each weapon that
        // launches them gets the same values.
        for (int i = 0; i < units::GrenadeFloat::Count; ++i) grenade->Floats[i] = data.TheFloats[units::DataFloat::GrenadeBlock + i];
        for (int i = 0; i < units::GrenadeInt::Count; ++i) grenade->Ints[i] = data.TheInts[units::DataInt::GrenadeBlock + i];
    }
    return &shot;
}

float BotFight::CycleTime(const WeaponDef& def) const {
    const units::WeaponRun* run = def.run ? units::FindWeaponRun(def.run) : nullptr;
    // A run too short to contain the cycle time counts as having none. The 0 then also reaches the
    // AutoRecharge list as its time, making a half-time wait 0.
    if (!run || run->floatCount <= units::RunFloat::ActionCycleTime) return 0;
    return Data().TheFloats[run->floatFirst + units::RunFloat::ActionCycleTime];
}

float BotFight::JamChance(const WeaponDef& def) const {
    const units::WeaponRun* run = def.run ? units::FindWeaponRun(def.run) : nullptr;
    if (!run || run->floatCount <= units::RunFloat::JamChance) return 0;
    return Data().TheFloats[run->floatFirst + units::RunFloat::JamChance];
}

// Chooses what follows a shot and expects RoundsLoaded to be already lowered. Pump, bolt and
// launcher weapons start their sequence and return, so they never reach the jam roll or the
// pacing. The other variants roll for a jam, then branch to the empty or jam chain, or set their
// pacing and cycle the action.
void BotFight::WeaponSystem(const WeaponDef* weapon) {
    if (!weapon) return;
    const WeaponDef& def = *weapon;
    units::BotBase& bot = Bot();
    const int rounds = bot.Ints[BotInt::RoundsLoaded];
    switch (def.variant) {
        case Variant::Pump:
            if (rounds > 0) StartSequence(Steps(&def, Slot::Pump, {}));
            else if (def.type == BotType::M870) StartSequence(M870Reload(Rng().Value() <= 0.5f ? 1 : 0));
            else StartSequence(Steps(&def, Slot::EmptyLoad, {}));
            return;
        case Variant::BoltAction:
            if (rounds > 0) StartSequence(Steps(&def, Slot::Recharge, {.type = 0, .delay = 0.5f}));
            else if (Rng().Value() > 0.5f) StartSequence(Steps(&def, Slot::Recharge, {.type = 1, .delay = 0.5f}));
            else StartSequence(Steps(&def, Slot::Reload, {.type = 0, .delay = 0.5f, .boltOpen = false}));
            return;
        case Variant::Launcher:
            bot.Boolean[BotBool::WeaponBusy] = true;
            StartSequence(GL40Reload(def.type == BotType::GL40 ? 0 : 1));
            return;
        case Variant::Automatic:
        case Variant::M12K:
        case Variant::SemiAuto: break;
    }
    // The roll comes before the empty test, so the last round can jam too. The log counts a jam
    // only when the unit was not jammed already.
    if (CalculateIsMalfunction(JamChance(def))) {
        if (!bot.Boolean[BotBool::Jammed]) ++log_.jams;
        bot.Boolean[BotBool::Jammed] = true;
    }
    if (rounds <= 0 || bot.Boolean[BotBool::Jammed]) {
        StartEmptyOrJamChain(def);
        return;
    }
    const bool forced = bot.Boolean[BotBool::ForceAttackOrder];
    if (def.variant == Variant::M12K)
        bot.Floats[BotFloat::ThinkDelay] = forced ? Rng().Range(0.3f, 0.4f) : Rng().Range(0.3f, 0.9f);
    else if (def.variant == Variant::SemiAuto) ApplySemiAutoPacing(def);
    else if (!forced) ApplyFireCadence(def);
    StartSequence(Steps(&def, Slot::AutoRecharge, {.time = CycleTime(def)}));
}

void BotFight::StartEmptyOrJamChain(const WeaponDef& def) {
    units::BotBase& bot = Bot();
    bot.Boolean[BotBool::WeaponBusy] = true;
    if (def.keepsBurst) bot.Ints[BotInt::BurstCount] = 0;
    // A jam goes before an empty magazine: if both apply, only the fix is started here and no
    // reload.
    if (bot.Boolean[BotBool::Jammed]) {
        StartSequence(Steps(&def, Slot::FixMalfunction, {}));
        return;
    }
    // The cycle of the last shot is started before the reload, which carries a DelayTime of 0.5
    // for lists that wait on it.
    StartSequence(Steps(&def, Slot::AutoRecharge, {.time = CycleTime(def)}));
    StartSequence(Steps(&def, Slot::Reload, {.type = 0, .delay = 0.5f}));
}

// Goes from the farthest tier to the nearest and the first match wins, so the order of the tests
// matters. Pauses are added to ThinkDelay, keeping the cycle time already in it. Closer than
// FullAutoDistance there is no pause at all.
void BotFight::ApplyFireCadence(const WeaponDef& def) {
    if (!def.cadence) return;
    const FireCadence& c = *def.cadence;
    units::BotBase& bot = Bot();
    int& burst = bot.Ints[BotInt::BurstCount];
    float& delay = bot.Floats[BotFloat::ThinkDelay];
    if (CheckDistance(c.singleShotDistance)) {
        burst = 0;
        delay += Rand(Rng(), c.singleShotPause);
    } else if (c.secondDistance > 0 && CheckDistance(c.secondDistance)) {
        burst = 0;
        delay += Rand(Rng(), c.secondPause);
    } else if (CheckDistance(bot.Floats[BotFloat::FullAutoDistance])) {
        // The length is drawn anew after each shot, not once per burst. With bounds 3 and 6 it is
        // 3, 4 or 5: after the third shot the burst ends only on a 3, after the fifth it ends for
        // certain. Equal bounds skip the draw.
        const int length = c.burstMin == c.burstMax ? c.burstMin : Rng().Range(c.burstMin, c.burstMax);
        if (burst >= length) {
            burst = 0;
            delay += Rand(Rng(), c.burstPause);
        }
    } else {
        burst = 0;
    }
}

void BotFight::ApplySemiAutoPacing(const WeaponDef& def) {
    if (!def.pacing) return;
    const SemiAutoPacing& p = *def.pacing;
    units::BotBase& bot = Bot();
    float& delay = bot.Floats[BotFloat::ThinkDelay];
    // With a delay of 0.1 and a draw of 0.3, `adds` gives 0.4; otherwise the 0.3 replaces what was
    // there.
    auto apply = [&](Range r) {
        const float v = Rand(Rng(), r);
        delay = p.adds ? delay + v : v;
    };
    // A held fire order bypasses the distance rows entirely: it uses its own range or leaves the
    // delay alone.
    if (bot.Boolean[BotBool::ForceAttackOrder]) {
        if (p.forcedRow) apply(p.forced);
        return;
    }
    if (p.farDistance > 0 && CheckDistance(p.farDistance)) return apply(p.far);
    if (CheckDistance(p.midDistance)) return apply(p.mid);
    if (p.fullAutoRow && CheckDistance(bot.Floats[BotFloat::FullAutoDistance])) return apply(p.fullAuto);
    if (p.closeRow) apply(p.close);
}

// Launches from the under-barrel launcher at the ordered point when forced, else at the target,
// and does nothing when there is no target. RoundsLoaded is not touched, so the rifle's magazine
// keeps its count, and the launcher's reload starts at once without a jam roll.
void BotFight::GrenadeAttack(const WeaponDef* weapon, bool forced) {
    if (!weapon) return;
    const WeaponDef& def = *weapon;
    units::BotBase& bot = Bot();
    glm::vec3 aim = bot.ForcePosition[BotPoint::ForceAttackPoint];
    if (!forced) {
        engine::GameObject* target = bot.Objects[BotObject::TargetObject].get();
        if (!target) return;
        aim = target->GetTransform().Position();
    }
    aim.y = 0;
    const glm::vec3 at = GetTransform().Position();
    LaunchGrenade(HeadingTo(at, aim, bot.Floats[BotFloat::AimDrift]), aim);
    RequestService(Data(), def.launcherFireSound, at, &Object());
    RequestService(Data(), "SpawnMuzzleParticle", at, &Object());
    bot.Boolean[BotBool::FiredRecently] = true;
    bot.Floats[BotFloat::FiringStateTimer] = kFiringStateTime;
    // A fixed delay, where a rifle shot draws one from the weapon's range.
    bot.Floats[BotFloat::ReloadCheckDelay] = kLaunchReloadCheck;
    bot.Floats[BotFloat::AimDrift] += Rng().Range(-kLaunchDrift, kLaunchDrift);
    StartSequence(Steps(&def, Slot::LauncherReload, {}));
}

void BotFight::LaunchGrenade(float heading, const glm::vec3& aimPoint) {
    // Looked up once, on the first launch, and kept for later ones. The projectile comes from the
    // GL40's row whichever twin fires, so that row has to exist in the weapon table.
    static const WeaponDef& launcher = *FindWeapon(BotType::GL40);
    LaunchProjectile(launcher, heading, aimPoint);
}

void BotFight::ChangeMelee(const WeaponDef* def) {
    if (def) SwitchHands(*def, true);
}
void BotFight::ChangeRange(const WeaponDef* def) {
    if (def) SwitchHands(*def, false);
}

// The knife stance sets the weapon aside, drawn under the body and flipped where
// the weapon needs it; HandB stays at its ready point but is not drawn.
void BotFight::SwitchHands(const WeaponDef& def, bool knife) {
    units::BotBase& bot = Bot();
    bot.Boolean[BotBool::KnifeInHand] = knife;
    bot.Floats[BotFloat::ThinkDelay] = Rand(Rng(), knife ? def.changeMelee : def.changeRange);
    bot.ResetPath();
    auto& objects = bot.Objects;
    engine::GameObject* weapon = objects[BotObject::WeaponSprite].get();
    if (auto* r = weapon ? weapon->GetComponent<engine::SpriteRenderer>() : nullptr) {
        // The draw order shifts relative to its current value, so the switches must alternate: 10
        // goes to 8 with the knife and back to 10 with the gun, while two knife switches in a row
        // would leave it at 6.
        r->sortingOrder += knife ? -kKnifeDrawOrder : kKnifeDrawOrder;
        if (def.slungFlip) r->flipX = knife;
    }
    // The full Ready pose comes first because Slung moves only the weapon and HandA. Reversing the
    // two would put the slung weapon back in the hands.
    SetPose(def, PoseId::Ready);
    if (knife) SetPose(def, PoseId::Slung, kPoseWeapon | kPoseHandA);
    SetVisible(objects[BotObject::KnifeSprite].get(), knife);
    SetVisible(objects[BotObject::HandB].get(), !knife);
    const glm::vec3 at = GetTransform().Position();
    if (knife) Data().PlayKnifeReadyAudio(at);
    else if (def.variant == Variant::Launcher) RequestService(Data(), def.Sound(SoundSlot::LauncherClose).service, at, nullptr, def.Sound(SoundSlot::LauncherClose).variant);
    else RequestService(Data(), "PlayM590Equip", at);
}

}  // namespace combat
