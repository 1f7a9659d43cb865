#pragma once
// Multi-step weapon actions as data. A step list is a flat run of acts; each row
// of a weapon's step table is one source line of acts that ends in its wait:
//
//   HandTo(Hand::B, 0.4f, -0.12f), Sprite(SpriteRole::BoltBack), Wait(0.1f),
//
// One runner plays every list: a row's acts run in order, then its wait, then a
// hold while the unit is frozen. A list ends at its last act, at End() or at a
// hand-over (Start). Acts may carry a condition (.When); Jump and Label split a
// list and join it again.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "units/bot_base.h"

namespace combat {

inline constexpr float kPoseHeight = 4.0f;
inline constexpr float kHandShown = 0.3f;

struct HandPlace {
    float x = 0, z = 0;
    bool shown = true;
    float y = kPoseHeight;  // a hand put away for a magazine may sit at the unit's own height
};

// Where the weapon picture and the two hands sit (local x, z at height 4; the
// picture turned to (90, angle, 0)).
struct WeaponPose {
    float weaponX = 0, weaponZ = 0, weaponAngle = 0;
    HandPlace handA, handB;
};

// A weapon's named poses. Charging2 is the charging pose in which HandB works the
// handle (HandChoice 1); Slung is the knife stance (the knife switch takes its
// weapon and HandA; HandB stays at its Ready point, not drawn); Extra1..3 are the
// further poses a weapon names itself.
enum class PoseId : uint8_t { Ready, Charging, Charging2, Reload, Fetch, Slung, Extra1, Extra2, Extra3, Count };

// Which of the three pictures a pose act moves; a partial pose leaves the rest.
enum PosePart : uint8_t { kPoseWeapon = 1, kPoseHandA = 2, kPoseHandB = 4, kPoseAll = 7 };

enum class SpriteRole : uint8_t {
    Normal, MagazineOut, BoltBack, MagazineOutBoltBack, HandleBack, HandleUp, PumpBack, LauncherOpen, Count,
};

// Bolt is the hand that works the action by the sequence's HandChoice (0 HandA,
// 1 HandB); Other is the hand that does not.
enum class Hand : uint8_t { A, B, Bolt, Other };

// The sounds a shared list names by their part in the work; each weapon's row
// says which service and variant plays each.
enum class SoundSlot : uint8_t {
    BoltBack, BoltForward, MagazineHand, MagazineOut, MagazineIn,
    LauncherOpen, LauncherInsert, LauncherClose, ShellIn, Count,
};

// The operation a list belongs to, for its settle delay.
enum class Operation : uint8_t { Ready, Reload, Recharge, Fix, Pump, StartLoad, LoadAmmoLoop, LauncherReload, Count };

// The list slots of a weapon (see StepLists).
enum class Slot : uint8_t {
    Ready, ReadyType2, AutoRecharge, Reload, Recharge, RechargeType2, FixMalfunction,
    Pump, EmptyLoad, StartLoad, LoadAmmoLoop, LauncherReload, Count,
};

constexpr const char* SlotName(Slot s) {
    constexpr const char* kNames[] = {
        "Ready", "ReadyType2", "AutoRecharge", "Reload", "Recharge", "RechargeType2", "FixMalfunction",
        "Pump", "EmptyLoad", "StartLoad", "LoadAmmoLoop", "LauncherReload",
    };
    static_assert(std::size(kNames) == static_cast<std::size_t>(Slot::Count));
    return s < Slot::Count ? kNames[static_cast<int>(s)] : "(no slot)";
}

// --- conditions

enum class Test : uint8_t {
    Always,
    Type,         // the sequence's Type / TheType equals value
    BoltOpen,     // the BoltOpen argument equals value (0, 1)
    Hand,         // the sequence's HandChoice equals value
    RoundsZero,   // RoundsLoaded is 0
    Kind,         // the unit's BotType is value
    Twin,         // the unit is a launcher twin, playing its rifle's lists
    HoldsOpen,    // the weapon keeps its bolt back after the last round
    HasPicture,   // the weapon's set has the picture role value
    KeepLoading,  // a pump goes on loading: room in the tube, no fire order, nothing near in sight
};

struct Term {
    Test test = Test::Always;
    int value = 0;
    bool negate = false;
};

// Up to two tests that must both hold; `negate` turns the whole condition round.
struct Cond {
    Term a{}, b{};
    bool negate = false;
};

constexpr bool SingleTest(const Cond& c) { return c.b.test == Test::Always && !c.negate; }
// Joins two single tests; a list that joins more does not compile.
constexpr Cond operator&&(Cond l, Cond r) {
    if (!SingleTest(l) || !SingleTest(r)) throw "a condition joins two single tests";
    return {l.a, r.a, false};
}
constexpr Cond operator!(Cond c) {
    if (SingleTest(c)) return {{c.a.test, c.a.value, !c.a.negate}};
    return {c.a, c.b, !c.negate};
}

constexpr Cond TypeIs(int t) { return {{Test::Type, t}}; }
constexpr Cond TypeIsNot(int t) { return {{Test::Type, t, true}}; }
constexpr Cond BoltOpen() { return {{Test::BoltOpen, 1}}; }
constexpr Cond BoltClosed() { return {{Test::BoltOpen, 0}}; }
constexpr Cond HandIs(int h) { return {{Test::Hand, h}}; }
constexpr Cond RoundsZero() { return {{Test::RoundsZero}}; }
constexpr Cond RoundsLeft() { return {{Test::RoundsZero, 0, true}}; }
constexpr Cond KindIs(units::BotType t) { return {{Test::Kind, static_cast<int>(t)}}; }
constexpr Cond IsTwin() { return {{Test::Twin}}; }
constexpr Cond IsOwnKind() { return {{Test::Twin, 0, true}}; }
constexpr Cond HoldsOpen() { return {{Test::HoldsOpen}}; }
constexpr Cond HasPicture(SpriteRole r) { return {{Test::HasPicture, static_cast<int>(r)}}; }
constexpr Cond KeepLoading() { return {{Test::KeepLoading}}; }

// --- acts

enum class Op : uint8_t {
    Wait,         // ends the row: `x` seconds, or the argument `from` names
    End,          // ends the sequence here
    Label,        // `n`: a place Jump goes to
    Jump,         // `n`: go on after Label(n)
    Start,        // hand-over: start list `slot` with the arguments below; ends this one
    SetBusy,
    Pose,         // `pose`, `parts`
    Weapon,       // picture to (x, z), turned to a
    HandTo,       // `hand` to (x, z)
    Hide,         // `hand` scaled to 0
    Show,         // `hand` scaled to 0.3
    Sprite,       // `role`; a role the weapon lacks leaves the picture
    Sound,        // `name` with variant `n`; no name: the weapon's `sound` slot
    Casing,       // `name`; no name: the weapon's casing (`n` 1: its launcher's)
    MagazineOut,  // Type 1 keeps the chambered round, else none
    MagazineIn,   // Type 1 adds a magazine, else sets one
    LoadShell,
    ClearJam,
    Settle,       // ThinkDelay += rand(x, z), or the operation's range when both are 0; unlocks
    FinishReady,  // Settle, then GunMode from AllowGuns and the knife when guns are forbidden
};

enum class WaitFrom : uint8_t { Fixed, DelayTime, HalfTime };

// How a hand-over passes the HandChoice on: the same, or a fresh draw.
enum class HandOver : uint8_t { Same, Fresh };

struct Act {
    Op op = Op::End;
    Cond when{};
    int n = 0;
    float x = 0, z = 0, a = 0;
    const char* name = nullptr;
    uint8_t parts = kPoseAll;
    PoseId pose = PoseId::Ready;
    Hand hand = Hand::A;
    SpriteRole role = SpriteRole::Normal;
    SoundSlot sound = SoundSlot::BoltBack;
    Slot slot = Slot::Ready;
    WaitFrom from = WaitFrom::Fixed;
    HandOver handOver = HandOver::Same;
    bool flag = false;  // Start: the BoltOpen argument

    constexpr Act When(Cond c) const {
        Act copy = *this;
        copy.when = c;
        return copy;
    }
    // Start with a fresh HandChoice (the Recharge after an empty reload).
    constexpr Act WithHandChoice() const {
        Act copy = *this;
        copy.handOver = HandOver::Fresh;
        return copy;
    }
};

constexpr Act Wait(float seconds) { return {.op = Op::Wait, .x = seconds}; }
constexpr Act WaitDelayTime() { return {.op = Op::Wait, .from = WaitFrom::DelayTime}; }
constexpr Act WaitHalfTime() { return {.op = Op::Wait, .from = WaitFrom::HalfTime}; }
constexpr Act End() { return {.op = Op::End}; }
constexpr Act Label(int n) { return {.op = Op::Label, .n = n}; }
constexpr Act Jump(int n) { return {.op = Op::Jump, .n = n}; }
// Hand-over to list `slot` with (Type, DelayTime, BoltOpen).
constexpr Act Start(Slot slot, int type = 0, float delay = 0, bool boltOpen = false) {
    return {.op = Op::Start, .n = type, .x = delay, .slot = slot, .flag = boltOpen};
}
constexpr Act SetBusy() { return {.op = Op::SetBusy}; }
constexpr Act Pose(PoseId p, uint8_t parts = kPoseAll) { return {.op = Op::Pose, .parts = parts, .pose = p}; }
constexpr Act Weapon(float x, float z, float angle) { return {.op = Op::Weapon, .x = x, .z = z, .a = angle}; }
constexpr Act HandTo(Hand h, float x, float z) { return {.op = Op::HandTo, .x = x, .z = z, .hand = h}; }
constexpr Act Hide(Hand h) { return {.op = Op::Hide, .hand = h}; }
constexpr Act Show(Hand h) { return {.op = Op::Show, .hand = h}; }
constexpr Act Sprite(SpriteRole r) { return {.op = Op::Sprite, .role = r}; }
constexpr Act Sound(const char* service, int variant) { return {.op = Op::Sound, .n = variant, .name = service}; }
constexpr Act Sound(SoundSlot s) { return {.op = Op::Sound, .sound = s}; }
constexpr Act Casing() { return {.op = Op::Casing}; }
constexpr Act LauncherCasing() { return {.op = Op::Casing, .n = 1}; }
constexpr Act Casing(const char* service) { return {.op = Op::Casing, .name = service}; }
constexpr Act MagazineOut() { return {.op = Op::MagazineOut}; }
constexpr Act MagazineIn() { return {.op = Op::MagazineIn}; }
constexpr Act LoadShell() { return {.op = Op::LoadShell}; }
constexpr Act ClearJam() { return {.op = Op::ClearJam}; }
constexpr Act Settle() { return {.op = Op::Settle}; }
constexpr Act Settle(float lo, float hi) { return {.op = Op::Settle, .x = lo, .z = hi}; }
constexpr Act FinishReady() { return {.op = Op::FinishReady}; }
constexpr Act FinishReady(float lo, float hi) { return {.op = Op::FinishReady, .x = lo, .z = hi}; }

using StepList = std::span<const Act>;

// What a sequence was started with.
struct StepArgs {
    int type = 0;         // 0 empty, 1 tactical; bolt Recharge: 1 leaves the bolt open; M870: load order
    float delay = 0;      // DelayTime
    bool boltOpen = false;
    int hand = 0;         // HandChoice: 0 HandA works the action, 1 HandB
    float time = 0;       // TheTime of the action cycle
};

}  // namespace combat
