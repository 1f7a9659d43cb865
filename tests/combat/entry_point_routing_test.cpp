// Every named entry point of the firearm handlers: on a unit of a kind it serves
// it does what the shared handler logic does with that unit's own weapon (the
// decision, the shot, the switch, or the step list its name gives, with its
// arguments), frame for frame; on a unit of any other kind it does nothing.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "combat_test_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/transform.h"

using namespace combat_tests;
using namespace combat;

namespace {

using Kinds = std::vector<BotType>;
using B = BotType;

// --- the entry points, by what they are meant to run

using Method = void (BotFight::*)();

// A plain entry point and the shared logic it stands for, run with the unit's own weapon.
struct PlainEntry {
    // Built at run time as prefix plus suffix, for example "M870" and "Attack" giving
    // "M870Attack". It only labels failures, so a wrong name would not change which method runs.
    std::string name;
    // Used in two directions: on these kinds the entry has to match the shared logic, and on the
    // other kinds of the ring test it has to change nothing. A kind left out here therefore fails
    // in the ring test instead of going unnoticed.
    Kinds serves;
    Method call;
    // Receives the weapon row as an argument, so one lambda serves every kind of a handler. The
    // test looks the row up for the kind at hand, which lets M590 and M590PSA share an entry and
    // still be held to their own rows.
    std::function<void(BotFight&, const WeaponDef&)> shared;
};

// The six plain methods every handler has, in this order.
struct HandlerMethods {
    // The common start of the method names, to which PlainEntries appends each suffix. For a
    // handler of several kinds it need not be a kind name: "MP7" covers MP7A1 and MP7A2.
    const char* prefix;
    Kinds serves;
    // All six have the same type, so the compiler accepts two columns in the wrong order; only the
    // comparison runs would show it. weaponSystem may be null, as in the M590 row, whose two kinds
    // have separate methods for that step that PlainEntries adds itself.
    Method fireControl, attack, forceAttack, weaponSystem, changeMelee, changeRange;
};

// clang-format off
const HandlerMethods kHandlers[] = {
    {"M590",   {B::M590, B::M590PSA}, &BotFight::M590FireControl, &BotFight::M590Attack, &BotFight::M590ForceAttack, nullptr, &BotFight::M590ChangeMelee, &BotFight::M590ChangeRange},
    {"M870",   {B::M870},   &BotFight::M870FireControl,   &BotFight::M870Attack,   &BotFight::M870ForceAttack,   &BotFight::M870WeaponSystem,   &BotFight::M870ChangeMelee,   &BotFight::M870ChangeRange},
    {"MR133",  {B::MR133},  &BotFight::MR133FireControl,  &BotFight::MR133Attack,  &BotFight::MR133ForceAttack,  &BotFight::MR133WeaponSystem,  &BotFight::MR133ChangeMelee,  &BotFight::MR133ChangeRange},
    {"M12K",   {B::M12K},   &BotFight::M12KFireControl,   &BotFight::M12KAttack,   &BotFight::M12KForceAttack,   &BotFight::M12KWeaponSystem,   &BotFight::M12KChangeMelee,   &BotFight::M12KChangeRange},
    {"MP5",    {B::MP5},    &BotFight::MP5FireControl,    &BotFight::MP5Attack,    &BotFight::MP5ForceAttack,    &BotFight::MP5WeaponSystem,    &BotFight::MP5ChangeMelee,    &BotFight::MP5ChangeRange},
    {"MP7",    {B::MP7A1, B::MP7A2}, &BotFight::MP7FireControl, &BotFight::MP7Attack, &BotFight::MP7ForceAttack, &BotFight::MP7WeaponSystem, &BotFight::MP7ChangeMelee, &BotFight::MP7ChangeRange},
    {"P90",    {B::P90},    &BotFight::P90FireControl,    &BotFight::P90Attack,    &BotFight::P90ForceAttack,    &BotFight::P90WeaponSystem,    &BotFight::P90ChangeMelee,    &BotFight::P90ChangeRange},
    {"PP1901", {B::PP1901}, &BotFight::PP1901FireControl, &BotFight::PP1901Attack, &BotFight::PP1901ForceAttack, &BotFight::PP1901WeaponSystem, &BotFight::PP1901ChangeMelee, &BotFight::PP1901ChangeRange},
    {"SR2M",   {B::SR2M},   &BotFight::SR2MFireControl,   &BotFight::SR2MAttack,   &BotFight::SR2MForceAttack,   &BotFight::SR2MWeaponSystem,   &BotFight::SR2MChangeMelee,   &BotFight::SR2MChangeRange},
    {"GL40",   {B::GL40, B::GL40PSA}, &BotFight::GL40FireControl, &BotFight::GL40Attack, &BotFight::GL40ForceAttack, &BotFight::GL40WeaponSystem, &BotFight::GL40ChangeMelee, &BotFight::GL40ChangeRange},
    {"M16",    {B::M16},    &BotFight::M16FireControl,    &BotFight::M16Attack,    &BotFight::M16ForceAttack,    &BotFight::M16WeaponSystem,    &BotFight::M16ChangeMelee,    &BotFight::M16ChangeRange},
    {"M4",     {B::M4, B::M4GL}, &BotFight::M4FireControl, &BotFight::M4Attack,    &BotFight::M4ForceAttack,     &BotFight::M4WeaponSystem,     &BotFight::M4ChangeMelee,     &BotFight::M4ChangeRange},
    {"M16PSA", {B::M16PSA}, &BotFight::M16PSAFireControl, &BotFight::M16PSAAttack, &BotFight::M16PSAForceAttack, &BotFight::M16PSAWeaponSystem, &BotFight::M16PSAChangeMelee, &BotFight::M16PSAChangeRange},
    {"MK18",   {B::MK18},   &BotFight::MK18FireControl,   &BotFight::MK18Attack,   &BotFight::MK18ForceAttack,   &BotFight::MK18WeaponSystem,   &BotFight::MK18ChangeMelee,   &BotFight::MK18ChangeRange},
    {"AKM",    {B::AKM, B::AKMGL}, &BotFight::AKMFireControl, &BotFight::AKMAttack, &BotFight::AKMForceAttack, &BotFight::AKMWeaponSystem, &BotFight::AKMChangeMelee, &BotFight::AKMChangeRange},
    {"AK12",   {B::AK12, B::AK12GL}, &BotFight::AK12FireControl, &BotFight::AK12Attack, &BotFight::AK12ForceAttack, &BotFight::AK12WeaponSystem, &BotFight::AK12ChangeMelee, &BotFight::AK12ChangeRange},
    {"AK105",  {B::AK105},  &BotFight::AK105FireControl,  &BotFight::AK105Attack,  &BotFight::AK105ForceAttack,  &BotFight::AK105WeaponSystem,  &BotFight::AK105ChangeMelee,  &BotFight::AK105ChangeRange},
    {"ASVAL",  {B::ASVAL},  &BotFight::ASVALFireControl,  &BotFight::ASVALAttack,  &BotFight::ASVALForceAttack,  &BotFight::ASVALWeaponSystem,  &BotFight::ASVALChangeMelee,  &BotFight::ASVALChangeRange},
    {"MK16",   {B::MK16, B::MK16GL}, &BotFight::MK16FireControl, &BotFight::MK16Attack, &BotFight::MK16ForceAttack, &BotFight::MK16WeaponSystem, &BotFight::MK16ChangeMelee, &BotFight::MK16ChangeRange},
    {"MK17",   {B::MK17},   &BotFight::MK17FireControl,   &BotFight::MK17Attack,   &BotFight::MK17ForceAttack,   &BotFight::MK17WeaponSystem,   &BotFight::MK17ChangeMelee,   &BotFight::MK17ChangeRange},
    {"M14",    {B::M14},    &BotFight::M14FireControl,    &BotFight::M14Attack,    &BotFight::M14ForceAttack,    &BotFight::M14WeaponSystem,    &BotFight::M14ChangeMelee,    &BotFight::M14ChangeRange},
    {"MK14",   {B::MK14},   &BotFight::MK14FireControl,   &BotFight::MK14Attack,   &BotFight::MK14ForceAttack,   &BotFight::MK14WeaponSystem,   &BotFight::MK14ChangeMelee,   &BotFight::MK14ChangeRange},
    {"M17",    {B::M17},    &BotFight::M17FireControl,    &BotFight::M17Attack,    &BotFight::M17ForceAttack,    &BotFight::M17WeaponSystem,    &BotFight::M17ChangeMelee,    &BotFight::M17ChangeRange},
    {"M24",    {B::M24},    &BotFight::M24FireControl,    &BotFight::M24Attack,    &BotFight::M24ForceAttack,    &BotFight::M24WeaponSystem,    &BotFight::M24ChangeMelee,    &BotFight::M24ChangeRange},
    {"M24PSA", {B::M24PSA}, &BotFight::M24PSAFireControl, &BotFight::M24PSAAttack, &BotFight::M24PSAForceAttack, &BotFight::M24PSAWeaponSystem, &BotFight::M24PSAChangeMelee, &BotFight::M24PSAChangeRange},
    {"SV98",   {B::SV98},   &BotFight::SV98FireControl,   &BotFight::SV98Attack,   &BotFight::SV98ForceAttack,   &BotFight::SV98WeaponSystem,   &BotFight::SV98ChangeMelee,   &BotFight::SV98ChangeRange},
    {"SVD",    {B::SVD},    &BotFight::SVDFireControl,    &BotFight::SVDAttack,    &BotFight::SVDForceAttack,    &BotFight::SVDWeaponSystem,    &BotFight::SVDChangeMelee,    &BotFight::SVDChangeRange},
    {"VSS",    {B::VSS},    &BotFight::VSSFireControl,    &BotFight::VSSAttack,    &BotFight::VSSForceAttack,    &BotFight::VSSWeaponSystem,    &BotFight::VSSChangeMelee,    &BotFight::VSSChangeRange},
};

// The launcher twins' own plain methods.
struct TwinMethods {
    // The name of the plain rifle, which the two grenade methods carry. The fire control is named
    // after the twin instead, so PlainEntries takes that name from the kind.
    const char* prefix;
    // The single kind these three methods serve. The twin is also listed in its rifle's row of
    // kHandlers, so M4FireControl and M4GLFireControl are both expected to work on an M4GL, while
    // on a plain M4 only the first may act.
    BotType twin;
    // Both grenade methods stand for the one shared GrenadeAttack and differ only in the flag
    // passed to it, false for the ordinary attack and true for the forced one.
    Method fireControl, grenadeAttack, forceGrenadeAttack;
};
const TwinMethods kTwins[] = {
    {"M4",   B::M4GL,   &BotFight::M4GLFireControl,   &BotFight::M4GrenadeAttack,   &BotFight::M4ForceGrenadeAttack},
    {"AKM",  B::AKMGL,  &BotFight::AKMGLFireControl,  &BotFight::AKMGrenadeAttack,  &BotFight::AKMForceGrenadeAttack},
    {"AK12", B::AK12GL, &BotFight::AK12GLFireControl, &BotFight::AK12GrenadeAttack, &BotFight::AK12ForceGrenadeAttack},
    {"MK16", B::MK16GL, &BotFight::MK16GLFireControl, &BotFight::MK16GrenadeAttack, &BotFight::MK16ForceGrenadeAttack},
};
// clang-format on

std::vector<PlainEntry> PlainEntries() {
    // Flattens the tables into one list of pairs, an entry point and its shared counterpart, so
    // that the matching test and the ring test walk the same set. A handler row gives six pairs,
    // or five when its weaponSystem is null, and a twin row gives three.
    std::vector<PlainEntry> out;
    for (const HandlerMethods& h : kHandlers) {
        const std::string p = h.prefix;
        // The lambda captures nothing: the weapon arrives by reference when the test runs it, and
        // its address goes on to the shared method. That keeps the entry valid after the loop
        // variable h is gone.
        out.push_back({p + "FireControl", h.serves, h.fireControl, [](BotFight& f, const WeaponDef& d) { f.FireControl(&d); }});
        out.push_back({p + "Attack", h.serves, h.attack, [](BotFight& f, const WeaponDef& d) { f.Attack(&d); }});
        out.push_back({p + "ForceAttack", h.serves, h.forceAttack, [](BotFight& f, const WeaponDef& d) { f.ForceAttack(&d); }});
        // A null member pointer has to be left out here, because the tests call every entry they
        // are given and calling through a null one is undefined behaviour.
        if (h.weaponSystem)
            out.push_back({p + "WeaponSystem", h.serves, h.weaponSystem, [](BotFight& f, const WeaponDef& d) { f.WeaponSystem(&d); }});
        out.push_back({p + "ChangeMelee", h.serves, h.changeMelee, [](BotFight& f, const WeaponDef& d) { f.ChangeMelee(&d); }});
        out.push_back({p + "ChangeRange", h.serves, h.changeRange, [](BotFight& f, const WeaponDef& d) { f.ChangeRange(&d); }});
    }
    // The M590's twin has an after-shot step of its own.
    auto system = [](BotFight& f, const WeaponDef& d) { f.WeaponSystem(&d); };
    // Each of these two serves a single kind, unlike the rest of the M590 row. The ring test
    // therefore also requires M590WeaponSystem to do nothing on an M590PSA, and the other way
    // round.
    out.push_back({"M590WeaponSystem", {B::M590}, &BotFight::M590WeaponSystem, system});
    out.push_back({"M590PSAWeaponSystem", {B::M590PSA}, &BotFight::M590PSAWeaponSystem, system});
    for (const TwinMethods& t : kTwins) {
        const std::string p = t.prefix;
        // Made a std::string so that a suffix can be appended with +; the same explicit conversion
        // is used wherever a kind name becomes part of a message.
        const std::string twin(units::KindName(t.twin));
        out.push_back({twin + "FireControl", {t.twin}, t.fireControl, [](BotFight& f, const WeaponDef& d) { f.FireControl(&d); }});
        // The flag is fixed in the lambda, so an entry point that passed the wrong one would be
        // compared with the other kind of launch. Stage puts the target and the forced fire point
        // in different directions to make the two distinguishable.
        out.push_back({p + "GrenadeAttack", {t.twin}, t.grenadeAttack, [](BotFight& f, const WeaponDef& d) { f.GrenadeAttack(&d, false); }});
        out.push_back({p + "ForceGrenadeAttack", {t.twin}, t.forceGrenadeAttack, [](BotFight& f, const WeaponDef& d) { f.GrenadeAttack(&d, true); }});
    }
    return out;
}

// The dispatchers on Type: 0 starts the first list, 1 the Type2 list, told the hand.
struct TypedEntry {
    // Goes into failure messages; the matching test adds the argument, as in "M12KReady(1)".
    const char* name;
    BotType serves;
    // Takes the type and returns nothing: the dispatcher starts the list itself. The methods in
    // kLists differ in that they return a sequence which the caller has to start.
    void (BotFight::*call)(int);
    // Type 0 is expected to start `first` and type 1 `second`. The same number is passed on as the
    // hand argument of the steps.
    Slot first, second;
};
// Only the two kinds that have a second Ready and a second Recharge list appear here. Their lists
// are also checked one by one in kLists through the Type1 and Type2 methods, so a failure here
// alone points at the dispatch.
const TypedEntry kTyped[] = {
    {"M12KReady", B::M12K, &BotFight::M12KReady, Slot::Ready, Slot::ReadyType2},
    {"M12KRecharge", B::M12K, &BotFight::M12KRecharge, Slot::Recharge, Slot::RechargeType2},
    {"PP1901Ready", B::PP1901, &BotFight::PP1901Ready, Slot::Ready, Slot::ReadyType2},
    {"PP1901Recharge", B::PP1901, &BotFight::PP1901Recharge, Slot::Recharge, Slot::RechargeType2},
};

// A sequence entry point and the list it plays: its slot and arguments, on the
// unit's own weapon unless `weapon` names another row.
struct ListEntry {
    // For messages only. Where one method is listed twice, the argument is part of the name, as in
    // "GL40Reload(0)" and "GL40Reload(1)".
    const char* name;
    Kinds serves;
    Slot slot;
    // What the shared Steps call is given. It has to agree with the literals written in `call`: a
    // row with kTactical calls its method with (1, 0.3f), and changing only one of the two makes
    // the runs differ.
    StepArgs args;
    // Builds the sequence without starting it. The matching test starts the result, while the ring
    // test only asks whether it is valid.
    std::function<engine::Sequence(BotFight&)> call;
    // MELEE is the marker for "use the unit's own row", which works because no list here is meant
    // to play on the knife fighter's row. The two GL40Reload rows set it, since there the argument
    // and not the unit picks the weapon.
    BotType weapon = B::MELEE;
};

// Arguments that differ from the defaults, so a dropped or swapped one shows.
constexpr StepArgs kNone{};
// For the magazine reloads that take a type and a delay. The two values differ from each other, so
// an entry point that passed them in the wrong order would build other steps.
constexpr StepArgs kTactical{.type = 1, .delay = 0.3f};
// For AutoRecharge, whose single argument is a time. The lambdas pass the same literal 0.2f, so
// both sides hold the identical float and the exact comparison of states is fair.
constexpr StepArgs kCycle{.time = 0.2f};
// Used both for methods that take the hand as an argument, such as M16Recharge(1), and for Type2
// methods that take none and have to supply hand 1 themselves.
constexpr StepArgs kHandB{.hand = 1};
constexpr StepArgs kHandA{.hand = 0};
// For the reloads of M24, M24PSA and SV98, which take a third argument. Type 0 is paired with an
// open bolt here, so dropping the flag would leave a different set of arguments.
constexpr StepArgs kOpenBoltReload{.type = 0, .delay = 0.3f, .boltOpen = true};
// Equal in value to kTactical but kept apart because it belongs to the Recharge of M24, M24PSA and
// SV98, which takes a type and a delay where other Recharge methods take a hand or nothing.
constexpr StepArgs kBoltRecharge{.type = 1, .delay = 0.3f};
// For M870Reload, the only pump reload in the table that takes an argument. Types other than 0 and
// 1 are covered by the last test, which compares them with type 1.
constexpr StepArgs kLoadOrder{.type = 1};

using F = BotFight;

// clang-format off
const ListEntry kLists[] = {
    {"M590Ready",           {B::M590},    Slot::Ready,        kNone, [](F& f) { return f.M590Ready(); }},
    {"M590Pump",            {B::M590},    Slot::Pump,         kNone, [](F& f) { return f.M590Pump(); }},
    {"M590Reload",          {B::M590},    Slot::EmptyLoad,    kNone, [](F& f) { return f.M590Reload(); }},
    {"M590StartLoad",       {B::M590},    Slot::StartLoad,    kNone, [](F& f) { return f.M590StartLoad(); }},
    {"M590LoadAmmoLoop",    {B::M590},    Slot::LoadAmmoLoop, kNone, [](F& f) { return f.M590LoadAmmoLoop(); }},
    {"M590PSAReady",        {B::M590PSA}, Slot::Ready,        kNone, [](F& f) { return f.M590PSAReady(); }},
    {"M590PSAPump",         {B::M590PSA}, Slot::Pump,         kNone, [](F& f) { return f.M590PSAPump(); }},
    {"M590PSAReload",       {B::M590PSA}, Slot::EmptyLoad,    kNone, [](F& f) { return f.M590PSAReload(); }},
    {"M590PSAStartLoad",    {B::M590PSA}, Slot::StartLoad,    kNone, [](F& f) { return f.M590PSAStartLoad(); }},
    {"M590PSALoadAmmoLoop", {B::M590PSA}, Slot::LoadAmmoLoop, kNone, [](F& f) { return f.M590PSALoadAmmoLoop(); }},
    {"M870Ready",           {B::M870},    Slot::Ready,        kNone, [](F& f) { return f.M870Ready(); }},
    {"M870Pump",            {B::M870},    Slot::Pump,         kNone, [](F& f) { return f.M870Pump(); }},
    {"M870Reload",          {B::M870},    Slot::EmptyLoad,    kLoadOrder, [](F& f) { return f.M870Reload(1); }},
    {"M870StartLoad",       {B::M870},    Slot::StartLoad,    kNone, [](F& f) { return f.M870StartLoad(); }},
    {"M870LoadAmmoLoop",    {B::M870},    Slot::LoadAmmoLoop, kNone, [](F& f) { return f.M870LoadAmmoLoop(); }},
    {"MR133Ready",          {B::MR133},   Slot::Ready,        kNone, [](F& f) { return f.MR133Ready(); }},
    {"MR133Pump",           {B::MR133},   Slot::Pump,         kNone, [](F& f) { return f.MR133Pump(); }},
    {"MR133Reload",         {B::MR133},   Slot::EmptyLoad,    kNone, [](F& f) { return f.MR133Reload(); }},
    {"MR133StartLoad",      {B::MR133},   Slot::StartLoad,    kNone, [](F& f) { return f.MR133StartLoad(); }},
    {"MR133LoadAmmoLoop",   {B::MR133},   Slot::LoadAmmoLoop, kNone, [](F& f) { return f.MR133LoadAmmoLoop(); }},
    {"M12KReadyType1",      {B::M12K},    Slot::Ready,          kHandA,    [](F& f) { return f.M12KReadyType1(); }},
    {"M12KReadyType2",      {B::M12K},    Slot::ReadyType2,     kHandB,    [](F& f) { return f.M12KReadyType2(); }},
    {"M12KAutoRecharge",    {B::M12K},    Slot::AutoRecharge,   kCycle,    [](F& f) { return f.M12KAutoRecharge(0.2f); }},
    {"M12KReload",          {B::M12K},    Slot::Reload,         kTactical, [](F& f) { return f.M12KReload(1, 0.3f); }},
    {"M12KRechargeType1",   {B::M12K},    Slot::Recharge,       kHandA,    [](F& f) { return f.M12KRechargeType1(); }},
    {"M12KRechargeType2",   {B::M12K},    Slot::RechargeType2,  kHandB,    [](F& f) { return f.M12KRechargeType2(); }},
    {"M12KFixMalfunction",  {B::M12K},    Slot::FixMalfunction, kNone,     [](F& f) { return f.M12KFixMalfunction(); }},

    {"MP5Ready",            {B::MP5},     Slot::Ready,          kNone,     [](F& f) { return f.MP5Ready(); }},
    {"MP5AutoRecharge",     {B::MP5},     Slot::AutoRecharge,   kCycle,    [](F& f) { return f.MP5AutoRecharge(0.2f); }},
    {"MP5Reload",           {B::MP5},     Slot::Reload,         kTactical, [](F& f) { return f.MP5Reload(1, 0.3f); }},
    {"MP5Recharge",         {B::MP5},     Slot::Recharge,       kNone,     [](F& f) { return f.MP5Recharge(); }},
    {"MP5FixMalfunction",   {B::MP5},     Slot::FixMalfunction, kNone,     [](F& f) { return f.MP5FixMalfunction(); }},
    {"MP7A1Ready",          {B::MP7A1},   Slot::Ready,          kNone,     [](F& f) { return f.MP7A1Ready(); }},
    {"MP7A1AutoRecharge",   {B::MP7A1},   Slot::AutoRecharge,   kCycle,    [](F& f) { return f.MP7A1AutoRecharge(0.2f); }},
    {"MP7A1Reload",         {B::MP7A1},   Slot::Reload,         kTactical, [](F& f) { return f.MP7A1Reload(1, 0.3f); }},
    {"MP7A1Recharge",       {B::MP7A1},   Slot::Recharge,       kNone,     [](F& f) { return f.MP7A1Recharge(); }},
    {"MP7A1FixMalfunction", {B::MP7A1},   Slot::FixMalfunction, kNone,     [](F& f) { return f.MP7A1FixMalfunction(); }},
    {"MP7A2Ready",          {B::MP7A2},   Slot::Ready,          kNone,     [](F& f) { return f.MP7A2Ready(); }},
    {"MP7A2AutoRecharge",   {B::MP7A2},   Slot::AutoRecharge,   kCycle,    [](F& f) { return f.MP7A2AutoRecharge(0.2f); }},
    {"MP7A2Reload",         {B::MP7A2},   Slot::Reload,         kTactical, [](F& f) { return f.MP7A2Reload(1, 0.3f); }},
    {"MP7A2Recharge",       {B::MP7A2},   Slot::Recharge,       kNone,     [](F& f) { return f.MP7A2Recharge(); }},
    {"MP7A2FixMalfunction", {B::MP7A2},   Slot::FixMalfunction, kNone,     [](F& f) { return f.MP7A2FixMalfunction(); }},
    {"P90Ready",            {B::P90},     Slot::Ready,          kNone,     [](F& f) { return f.P90Ready(); }},
    {"P90AutoRecharge",     {B::P90},     Slot::AutoRecharge,   kCycle,    [](F& f) { return f.P90AutoRecharge(0.2f); }},
    {"P90Reload",           {B::P90},     Slot::Reload,         kTactical, [](F& f) { return f.P90Reload(1, 0.3f); }},
    {"P90Recharge",         {B::P90},     Slot::Recharge,       kNone,     [](F& f) { return f.P90Recharge(); }},
    {"P90FixMalfunction",   {B::P90},     Slot::FixMalfunction, kNone,     [](F& f) { return f.P90FixMalfunction(); }},
    {"PP1901ReadyType1",    {B::PP1901},  Slot::Ready,          kHandA,    [](F& f) { return f.PP1901ReadyType1(); }},
    {"PP1901ReadyType2",    {B::PP1901},  Slot::ReadyType2,     kHandB,    [](F& f) { return f.PP1901ReadyType2(); }},
    {"PP1901AutoRecharge",  {B::PP1901},  Slot::AutoRecharge,   kCycle,    [](F& f) { return f.PP1901AutoRecharge(0.2f); }},
    {"PP1901Reload",        {B::PP1901},  Slot::Reload,         kTactical, [](F& f) { return f.PP1901Reload(1, 0.3f); }},
    {"PP1901RechargeType1", {B::PP1901},  Slot::Recharge,       kHandA,    [](F& f) { return f.PP1901RechargeType1(); }},
    {"PP1901RechargeType2", {B::PP1901},  Slot::RechargeType2,  kHandB,    [](F& f) { return f.PP1901RechargeType2(); }},
    {"PP1901FixMalfunction",{B::PP1901},  Slot::FixMalfunction, kNone,     [](F& f) { return f.PP1901FixMalfunction(); }},
    {"SR2MReady",           {B::SR2M},    Slot::Ready,          kNone,     [](F& f) { return f.SR2MReady(); }},
    {"SR2MAutoRecharge",    {B::SR2M},    Slot::AutoRecharge,   kCycle,    [](F& f) { return f.SR2MAutoRecharge(0.2f); }},
    {"SR2MReload",          {B::SR2M},    Slot::Reload,         kTactical, [](F& f) { return f.SR2MReload(1, 0.3f); }},
    {"SR2MRecharge",        {B::SR2M},    Slot::Recharge,       kNone,     [](F& f) { return f.SR2MRecharge(); }},
    {"SR2MFixMalfunction",  {B::SR2M},    Slot::FixMalfunction, kNone,     [](F& f) { return f.SR2MFixMalfunction(); }},
    {"GL40Ready",           {B::GL40, B::GL40PSA}, Slot::Ready,  kNone,     [](F& f) { return f.GL40Ready(); }},
    // Type 0 shows the GL40 pictures, 1 the GL40PSA pictures, on either kind.
    {"GL40Reload(0)",       {B::GL40, B::GL40PSA}, Slot::Reload, kNone,     [](F& f) { return f.GL40Reload(0); }, B::GL40},
    {"GL40Reload(1)",       {B::GL40, B::GL40PSA}, Slot::Reload, kNone,     [](F& f) { return f.GL40Reload(1); }, B::GL40PSA},

    {"M16Ready",            {B::M16},     Slot::Ready,          kNone,     [](F& f) { return f.M16Ready(); }},
    {"M16AutoRecharge",     {B::M16},     Slot::AutoRecharge,   kCycle,    [](F& f) { return f.M16AutoRecharge(0.2f); }},
    {"M16Reload",           {B::M16},     Slot::Reload,         kTactical, [](F& f) { return f.M16Reload(1, 0.3f); }},
    {"M16Recharge",         {B::M16},     Slot::Recharge,       kHandB,    [](F& f) { return f.M16Recharge(1); }},
    {"M16FixMalfunction",   {B::M16},     Slot::FixMalfunction, kNone,     [](F& f) { return f.M16FixMalfunction(); }},
    {"M4Ready",             {B::M4, B::M4GL}, Slot::Ready,          kNone,     [](F& f) { return f.M4Ready(); }},
    {"M4AutoRecharge",      {B::M4, B::M4GL}, Slot::AutoRecharge,   kCycle,    [](F& f) { return f.M4AutoRecharge(0.2f); }},
    {"M4Reload",            {B::M4, B::M4GL}, Slot::Reload,         kTactical, [](F& f) { return f.M4Reload(1, 0.3f); }},
    {"M4Recharge",          {B::M4, B::M4GL}, Slot::Recharge,       kHandB,    [](F& f) { return f.M4Recharge(1); }},
    {"M4FixMalfunction",    {B::M4, B::M4GL}, Slot::FixMalfunction, kNone,     [](F& f) { return f.M4FixMalfunction(); }},
    {"M203Reload",          {B::M4GL},        Slot::LauncherReload, kNone,     [](F& f) { return f.M203Reload(); }},
    {"M16PSAReady",         {B::M16PSA},  Slot::Ready,          kNone,     [](F& f) { return f.M16PSAReady(); }},
    {"M16PSAAutoRecharge",  {B::M16PSA},  Slot::AutoRecharge,   kCycle,    [](F& f) { return f.M16PSAAutoRecharge(0.2f); }},
    {"M16PSAReload",        {B::M16PSA},  Slot::Reload,         kTactical, [](F& f) { return f.M16PSAReload(1, 0.3f); }},
    {"M16PSARecharge",      {B::M16PSA},  Slot::Recharge,       kHandB,    [](F& f) { return f.M16PSARecharge(1); }},
    {"M16PSAFixMalfunction",{B::M16PSA},  Slot::FixMalfunction, kNone,     [](F& f) { return f.M16PSAFixMalfunction(); }},
    {"MK18Ready",           {B::MK18},    Slot::Ready,          kNone,     [](F& f) { return f.MK18Ready(); }},
    {"MK18AutoRecharge",    {B::MK18},    Slot::AutoRecharge,   kCycle,    [](F& f) { return f.MK18AutoRecharge(0.2f); }},
    {"MK18Reload",          {B::MK18},    Slot::Reload,         kTactical, [](F& f) { return f.MK18Reload(1, 0.3f); }},
    {"MK18Recharge",        {B::MK18},    Slot::Recharge,       kHandB,    [](F& f) { return f.MK18Recharge(1); }},
    {"MK18FixMalfunction",  {B::MK18},    Slot::FixMalfunction, kNone,     [](F& f) { return f.MK18FixMalfunction(); }},
    {"AKMReady",            {B::AKM, B::AKMGL}, Slot::Ready,          kHandB,    [](F& f) { return f.AKMReady(1); }},
    {"AKMAutoRecharge",     {B::AKM, B::AKMGL}, Slot::AutoRecharge,   kCycle,    [](F& f) { return f.AKMAutoRecharge(0.2f); }},
    {"AKMReload",           {B::AKM, B::AKMGL}, Slot::Reload,         kTactical, [](F& f) { return f.AKMReload(1, 0.3f); }},
    {"AKMRecharge",         {B::AKM, B::AKMGL}, Slot::Recharge,       kHandB,    [](F& f) { return f.AKMRecharge(1); }},
    {"AKMFixMalfunction",   {B::AKM, B::AKMGL}, Slot::FixMalfunction, kNone,     [](F& f) { return f.AKMFixMalfunction(); }},
    {"AKMGLReload",         {B::AKMGL},         Slot::LauncherReload, kNone,     [](F& f) { return f.AKMGLReload(); }},
    {"AK12Ready",           {B::AK12, B::AK12GL}, Slot::Ready,          kHandB,    [](F& f) { return f.AK12Ready(1); }},
    {"AK12AutoRecharge",    {B::AK12, B::AK12GL}, Slot::AutoRecharge,   kCycle,    [](F& f) { return f.AK12AutoRecharge(0.2f); }},
    {"AK12Reload",          {B::AK12, B::AK12GL}, Slot::Reload,         kTactical, [](F& f) { return f.AK12Reload(1, 0.3f); }},
    {"AK12Recharge",        {B::AK12, B::AK12GL}, Slot::Recharge,       kHandB,    [](F& f) { return f.AK12Recharge(1); }},
    {"AK12FixMalfunction",  {B::AK12, B::AK12GL}, Slot::FixMalfunction, kNone,     [](F& f) { return f.AK12FixMalfunction(); }},
    {"AK12GLReload",        {B::AK12GL},          Slot::LauncherReload, kNone,     [](F& f) { return f.AK12GLReload(); }},
    {"AK105Ready",          {B::AK105},   Slot::Ready,          kHandB,    [](F& f) { return f.AK105Ready(1); }},
    {"AK105AutoRecharge",   {B::AK105},   Slot::AutoRecharge,   kCycle,    [](F& f) { return f.AK105AutoRecharge(0.2f); }},
    {"AK105Reload",         {B::AK105},   Slot::Reload,         kTactical, [](F& f) { return f.AK105Reload(1, 0.3f); }},
    {"AK105Recharge",       {B::AK105},   Slot::Recharge,       kHandB,    [](F& f) { return f.AK105Recharge(1); }},
    {"AK105FixMalfunction", {B::AK105},   Slot::FixMalfunction, kNone,     [](F& f) { return f.AK105FixMalfunction(); }},
    {"ASVALReady",          {B::ASVAL},   Slot::Ready,          kNone,     [](F& f) { return f.ASVALReady(); }},
    {"ASVALAutoRecharge",   {B::ASVAL},   Slot::AutoRecharge,   kCycle,    [](F& f) { return f.ASVALAutoRecharge(0.2f); }},
    {"ASVALReload",         {B::ASVAL},   Slot::Reload,         kTactical, [](F& f) { return f.ASVALReload(1, 0.3f); }},
    {"ASVALRecharge",       {B::ASVAL},   Slot::Recharge,       kHandB,    [](F& f) { return f.ASVALRecharge(1); }},
    {"ASVALFixMalfunction", {B::ASVAL},   Slot::FixMalfunction, kNone,     [](F& f) { return f.ASVALFixMalfunction(); }},
    {"MK16Ready",           {B::MK16, B::MK16GL}, Slot::Ready,          kNone,     [](F& f) { return f.MK16Ready(); }},
    {"MK16AutoRecharge",    {B::MK16, B::MK16GL}, Slot::AutoRecharge,   kCycle,    [](F& f) { return f.MK16AutoRecharge(0.2f); }},
    {"MK16Reload",          {B::MK16, B::MK16GL}, Slot::Reload,         kTactical, [](F& f) { return f.MK16Reload(1, 0.3f); }},
    {"MK16Recharge",        {B::MK16, B::MK16GL}, Slot::Recharge,       kHandB,    [](F& f) { return f.MK16Recharge(1); }},
    {"MK16FixMalfunction",  {B::MK16, B::MK16GL}, Slot::FixMalfunction, kNone,     [](F& f) { return f.MK16FixMalfunction(); }},
    {"MK16EGLMReload",      {B::MK16GL},          Slot::LauncherReload, kNone,     [](F& f) { return f.MK16EGLMReload(); }},

    {"MK17Ready",           {B::MK17},    Slot::Ready,          kNone,     [](F& f) { return f.MK17Ready(); }},
    {"MK17AutoRecharge",    {B::MK17},    Slot::AutoRecharge,   kCycle,    [](F& f) { return f.MK17AutoRecharge(0.2f); }},
    {"MK17Reload",          {B::MK17},    Slot::Reload,         kTactical, [](F& f) { return f.MK17Reload(1, 0.3f); }},
    {"MK17Recharge",        {B::MK17},    Slot::Recharge,       kHandB,    [](F& f) { return f.MK17Recharge(1); }},
    {"MK17FixMalfunction",  {B::MK17},    Slot::FixMalfunction, kNone,     [](F& f) { return f.MK17FixMalfunction(); }},
    {"M14Ready",            {B::M14},     Slot::Ready,          kNone,     [](F& f) { return f.M14Ready(); }},
    {"M14AutoRecharge",     {B::M14},     Slot::AutoRecharge,   kCycle,    [](F& f) { return f.M14AutoRecharge(0.2f); }},
    {"M14Reload",           {B::M14},     Slot::Reload,         kTactical, [](F& f) { return f.M14Reload(1, 0.3f); }},
    {"M14Recharge",         {B::M14},     Slot::Recharge,       kNone,     [](F& f) { return f.M14Recharge(); }},
    {"M14FixMalfunction",   {B::M14},     Slot::FixMalfunction, kNone,     [](F& f) { return f.M14FixMalfunction(); }},
    {"MK14Ready",           {B::MK14},    Slot::Ready,          kNone,     [](F& f) { return f.MK14Ready(); }},
    {"MK14AutoRecharge",    {B::MK14},    Slot::AutoRecharge,   kCycle,    [](F& f) { return f.MK14AutoRecharge(0.2f); }},
    {"MK14Reload",          {B::MK14},    Slot::Reload,         kTactical, [](F& f) { return f.MK14Reload(1, 0.3f); }},
    {"MK14Recharge",        {B::MK14},    Slot::Recharge,       kNone,     [](F& f) { return f.MK14Recharge(); }},
    {"MK14FixMalfunction",  {B::MK14},    Slot::FixMalfunction, kNone,     [](F& f) { return f.MK14FixMalfunction(); }},
    {"M17Ready",            {B::M17},     Slot::Ready,          kNone,     [](F& f) { return f.M17Ready(); }},
    {"M17AutoRecharge",     {B::M17},     Slot::AutoRecharge,   kCycle,    [](F& f) { return f.M17AutoRecharge(0.2f); }},
    {"M17Reload",           {B::M17},     Slot::Reload,         kTactical, [](F& f) { return f.M17Reload(1, 0.3f); }},
    {"M17Recharge",         {B::M17},     Slot::Recharge,       kHandB,    [](F& f) { return f.M17Recharge(1); }},
    {"M17FixMalfunction",   {B::M17},     Slot::FixMalfunction, kNone,     [](F& f) { return f.M17FixMalfunction(); }},
    {"M24Ready",            {B::M24},     Slot::Ready,          kNone,           [](F& f) { return f.M24Ready(); }},
    {"M24Reload",           {B::M24},     Slot::Reload,         kOpenBoltReload, [](F& f) { return f.M24Reload(0, 0.3f, true); }},
    {"M24Recharge",         {B::M24},     Slot::Recharge,       kBoltRecharge,   [](F& f) { return f.M24Recharge(1, 0.3f); }},
    {"M24PSAReady",         {B::M24PSA},  Slot::Ready,          kNone,           [](F& f) { return f.M24PSAReady(); }},
    {"M24PSAReload",        {B::M24PSA},  Slot::Reload,         kOpenBoltReload, [](F& f) { return f.M24PSAReload(0, 0.3f, true); }},
    {"M24PSARecharge",      {B::M24PSA},  Slot::Recharge,       kBoltRecharge,   [](F& f) { return f.M24PSARecharge(1, 0.3f); }},
    {"SV98Ready",           {B::SV98},    Slot::Ready,          kNone,           [](F& f) { return f.SV98Ready(); }},
    {"SV98Reload",          {B::SV98},    Slot::Reload,         kOpenBoltReload, [](F& f) { return f.SV98Reload(0, 0.3f, true); }},
    {"SV98Recharge",        {B::SV98},    Slot::Recharge,       kBoltRecharge,   [](F& f) { return f.SV98Recharge(1, 0.3f); }},
    {"SVDReady",            {B::SVD},     Slot::Ready,          kNone,     [](F& f) { return f.SVDReady(); }},
    {"SVDAutoRecharge",     {B::SVD},     Slot::AutoRecharge,   kCycle,    [](F& f) { return f.SVDAutoRecharge(0.2f); }},
    {"SVDReload",           {B::SVD},     Slot::Reload,         kTactical, [](F& f) { return f.SVDReload(1, 0.3f); }},
    {"SVDRecharge",         {B::SVD},     Slot::Recharge,       kNone,     [](F& f) { return f.SVDRecharge(); }},
    {"SVDFixMalfunction",   {B::SVD},     Slot::FixMalfunction, kNone,     [](F& f) { return f.SVDFixMalfunction(); }},
    {"VSSReady",            {B::VSS},     Slot::Ready,          kNone,     [](F& f) { return f.VSSReady(); }},
    {"VSSAutoRecharge",     {B::VSS},     Slot::AutoRecharge,   kCycle,    [](F& f) { return f.VSSAutoRecharge(0.2f); }},
    {"VSSReload",           {B::VSS},     Slot::Reload,         kTactical, [](F& f) { return f.VSSReload(1, 0.3f); }},
    {"VSSRecharge",         {B::VSS},     Slot::Recharge,       kNone,     [](F& f) { return f.VSSRecharge(); }},
    {"VSSFixMalfunction",   {B::VSS},     Slot::FixMalfunction, kNone,     [](F& f) { return f.VSSFixMalfunction(); }},
};
// clang-format on

bool Serves(const Kinds& kinds, BotType t) { return std::find(kinds.begin(), kinds.end(), t) != kinds.end(); }

// --- what a unit shows, frame by frame

struct UnitState {
    // Copies of the unit's whole value arrays, not references, so a snapshot stays as it was while
    // the world runs on. They are compared exactly, without a tolerance, because both runs are
    // expected to do the same arithmetic.
    std::vector<float> floats;
    std::vector<int> ints;
    std::vector<bool> flags;
    // Three vectors for each object present, so nine when the weapon and both hands exist. A
    // missing object adds nothing, which makes the lengths differ and so still counts as a
    // difference.
    std::vector<glm::vec3> pictures;  // weapon, HandA, HandB: place, scale, angles
    std::string sprite;
    int drawOrder = 0;
    bool flipped = false, knifeShown = false, handBShown = false;
    std::string log;  // shots, jams and the lists started
    size_t bullets = 0, grenades = 0;
    // Heading of the newest projectile, taken from the newest grenade as soon as the world holds
    // one and from the newest bullet otherwise. It stays 0 while nothing has been fired.
    float lastHeading = 0;
    glm::vec3 lastGrenadeTarget{0.0f};
    // Counted over the whole scene, not for this unit alone. ExpectSameRun therefore compares it
    // with the count taken before the call instead of with zero.
    size_t sequences = 0;
    int pathResets = 0;
    // The defaulted comparison takes in every member, so a new field takes part at once.
    // Differences has to be extended by hand, or a mismatch in the new field would be reported
    // with no name.
    bool operator==(const UnitState&) const = default;
};

// Treats a missing object, an object without a sprite renderer and a hidden renderer alike: all
// give false. Callers can pass the raw pointer without checking it first.
bool Shown(engine::GameObject* o) {
    auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->visible;
}

// Reads everything a firearm method could change into one value. It advances no frame, so two
// snapshots around a call differ only by what that call did.
UnitState StateOf(CombatWorld& world, BotBase& bot) {
    UnitState s;
    s.floats = bot.Floats;
    s.ints = bot.Ints;
    s.flags = bot.Boolean;
    // The order is fixed because the vectors go into one flat list. With all three objects
    // present, entries 0 to 2 belong to the weapon, 3 to 5 to HandA and 6 to 8 to HandB.
    for (int slot : {BotObject::WeaponSprite, BotObject::HandA, BotObject::HandB}) {
        if (engine::GameObject* o = bot.Objects[slot].get()) {
            const engine::Transform& t = o->GetTransform();
            s.pictures.insert(s.pictures.end(), {t.LocalPosition(), t.LocalScale(), t.EulerAngles()});
        }
    }
    engine::GameObject* weapon = bot.Objects[BotObject::WeaponSprite].get();
    // Without a weapon object or its renderer the picture fields keep their defaults, so such a
    // unit can still be compared.
    if (auto* r = weapon ? weapon->GetComponent<engine::SpriteRenderer>() : nullptr) {
        // Compared by name, not by pointer: each world has its own sprite objects, so the pointers
        // would differ even when the pictures are the same. NameSprites supplies the names this
        // relies on.
        s.sprite = r->sprite ? r->sprite->name : "";
        s.drawOrder = r->sortingOrder;
        s.flipped = r->flipX;
    }
    s.knifeShown = Shown(bot.Objects[BotObject::KnifeSprite].get());
    s.handBShown = Shown(bot.Objects[BotObject::HandB].get());
    if (auto* fight = bot.GetComponent<BotFight>()) {
        nlohmann::json log;
        // The handler's own record is turned into text so that it compares and prints as one
        // value. nlohmann::json keeps object keys sorted by default, so equal contents give equal
        // text whatever the order of insertion.
        fight->Dump(log);
        s.log = log.dump();
    }
    s.bullets = world.bullets.size();
    s.grenades = world.grenades.size();
    if (!world.bullets.empty()) s.lastHeading = world.bullets.back().heading;
    // Comes after the bullet check on purpose: with both kinds of projectile present, the
    // grenade's heading replaces the bullet's. Bullets still show through their count.
    if (!world.grenades.empty()) {
        s.lastHeading = world.grenades.back().heading;
        s.lastGrenadeTarget = world.grenades.back().targetPoint;
    }
    s.sequences = world.scene.Sequences().Count();
    // Catches a method that touches the unit's movement, which none of the values above need show.
    s.pathResets = CombatWorld::Mover(bot).pathResets;
    return s;
}

// The fields two states differ in, for the failure message.
std::string Differences(const UnitState& a, const UnitState& b) {
    // Builds a list such as "Floats, weapon picture" from two snapshots. Equal snapshots give an
    // empty string, since each note adds text only for a real difference.
    std::string out;
    auto note = [&out](bool differs, const char* what) {
        // The separator goes in front of every name but the first, so there is no comma to trim at
        // the end.
        if (differs) out += std::string(out.empty() ? "" : ", ") + what;
    };
    note(a.floats != b.floats, "Floats");
    note(a.ints != b.ints, "Ints");
    note(a.flags != b.flags, "Boolean");
    note(a.pictures != b.pictures, "weapon and hand places");
    note(a.sprite != b.sprite, "weapon picture");
    note(a.drawOrder != b.drawOrder || a.flipped != b.flipped, "draw order or flip");
    note(a.knifeShown != b.knifeShown || a.handBShown != b.handBShown, "knife or HandB shown");
    note(a.log != b.log, "lists, shots or jams");
    // Counts, heading and target share one name because they describe the same event: a shot fired
    // one way and not the other usually changes several of them together.
    note(a.bullets != b.bullets || a.grenades != b.grenades || a.lastHeading != b.lastHeading ||
             a.lastGrenadeTarget != b.lastGrenadeTarget,
         "projectiles");
    note(a.sequences != b.sequences, "running sequences");
    note(a.pathResets != b.pathResets, "path resets");
    // The logs are printed in full, first a and then b, because the general label does not say
    // which list or shot differs. The other fields are only named, to keep the message short.
    if (a.log != b.log) out += " [" + a.log + " | " + b.log + "]";
    return out;
}

// Gives a readied unit a zombie in reach 30 m east and a fire point 20 m north:
// a shot at the target, a forced shot, a launch, a switch and each list all leave
// their own marks. Fire at will is off, so a fire decision only waits.
void Stage(CombatWorld& world, BotBase& bot, BotBase& target) {
    // Aiming comes first and the direct writes after it, so the values set below are the ones in
    // force when the tested method is called.
    world.Aim(bot, target);
    // Well beyond both the 30 m to the target in Shooter and the 10 m radius of the ring, so range
    // is never the reason a method does nothing.
    bot.Floats[BotFloat::AttackRange] = 100;
    bot.Floats[BotFloat::AimDrift] = 0;
    // Relative to where the unit stands, so each unit of the ring gets its own point. In Shooter
    // the target lies along +x and this point along +z, so a forced shot and an aimed one have
    // clearly different headings.
    bot.ForcePosition[units::BotPoint::ForceAttackPoint] = bot.GetTransform().Position() + glm::vec3(0, 0, 20);
    bot.Boolean[BotBool::FireAtWill] = false;
    // Puts the unit on its gun with the knife away, the same start for every kind. A switch to
    // melee then has something to change.
    bot.Boolean[BotBool::GunMode] = true;
    bot.Boolean[BotBool::KnifeInHand] = false;
    bot.Boolean[BotBool::IsSelected] = false;
    // Capped by the magazine so the count is never more than the weapon holds: a magazine of 30
    // gets 5 rounds, one of 2 gets 2. FindWeapon gives null for the knife fighter, whose count is
    // left as it is.
    if (const WeaponDef* def = FindWeapon(bot.Type)) bot.Ints[BotInt::RoundsLoaded] = std::min(5, def->magazineSize);
}

// Replaces every sprite of the world's data with one named after its index, so slot 12 reads "12"
// in a snapshot. Both users call it before they spawn a unit, so the units start out with the
// named sprites in place.
void NameSprites(CombatWorld& world) {
    auto& sprites = world.data->TheSprites;
    for (size_t i = 0; i < sprites.size(); ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::to_string(i);
        sprites[i] = std::move(sprite);
    }
}

// One armed unit with its target in a world of its own. Two Shooters of the same kind are built by
// the same steps and share no world, which is what lets ExpectSameRun set them side by side.
struct Shooter {
    CombatWorld world;
    // Refers to a unit of the `world` member above, so it is valid only as long as this Shooter
    // is. It is null only until the constructor has readied the unit.
    BotBase* bot = nullptr;

    // The order matters: sprites are named before any unit exists, the shooter is readied before
    // the zombie is there, and Stage comes last because it needs both units.
    explicit Shooter(BotType kind) {
        NameSprites(world);
        bot = &world.Ready(BotFaction::GUR, kind);
        BotBase& target = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {30, 0, 0});
        Stage(world, *bot, target);
    }
    BotFight& Fight() { return CombatWorld::Fight(*bot); }
    UnitState State() { return StateOf(world, *bot); }
};

// 720 frames, 12 s at 60 frames a second, against about 540 for a chain of 9 s. Reaching the limit
// is not a failure in itself; the two runs have then matched on every frame up to it. A longer
// chain needs a larger value to be compared to its end.
constexpr int kMostFrames = 12 * 60;  // the longest chain, a pump's full load, takes about 9 s

// Runs `entry` on one unit and `shared` on its double in a second world, and holds
// the two frame for frame until both have finished.
void ExpectSameRun(const std::string& what, BotType kind, const std::function<void(BotFight&)>& entry,
                   const std::function<void(BotFight&)>& shared) {
    Shooter a(kind), b(kind);
    const std::string on = what + " on " + std::string(units::KindName(kind));
    // Taken before either call and used three times: to prove both worlds start alike, to prove
    // the shared call has an effect, and as the sequence count that marks the end of the run.
    const UnitState idle = b.State();
    // A fatal assertion leaves only this helper, so the calling test goes on with its next entry.
    // Without an equal start, any later difference would say nothing about the entry point.
    ASSERT_EQ(a.State(), idle) << on << ": the two worlds must start alike";
    entry(a.Fight());
    shared(b.Fight());
    // Guards against an empty pass: if the shared call changed nothing, an entry point with an
    // empty body would match it perfectly. It is checked on b at once, before any frame has run.
    EXPECT_NE(b.State(), idle) << on << ": the shared logic leaves no mark here, so the case proves nothing";
    for (int frame = 0; frame < kMostFrames; ++frame) {
        // Compared before the worlds advance, so frame 0 shows the direct effect of the two calls
        // and later frames what their lists go on to do.
        const UnitState sa = a.State(), sb = b.State();
        // Stops at the first difference. The later ones would mostly follow from it, and the frame
        // number of the first is the useful part of the message.
        if (sa != sb) {
            ADD_FAILURE() << on << " differs from the run it must match at frame " << frame << ": " << Differences(sa, sb);
            return;
        }
        // Looking at b is enough, since the two states have just been found equal. The run ends no
        // earlier than frame 31, about half a second in, so a list that starts with a short delay
        // is not mistaken for a finished one. After that the scene has to be back at its idle
        // count with the weapon no longer busy.
        if (frame > 30 && sb.sequences <= idle.sequences && !sb.flags[BotBool::WeaponBusy]) return;
        // Both worlds advance by the same single frame. Stepping one of them more often would
        // shift its timers and make equal runs look different.
        a.world.Frames(1);
        b.world.Frames(1);
    }
}

// The number of times list `slot` has started on the unit.
int Started(BotFight& fight, Slot slot) {
    // Reads the count back from the handler's dump, under "Lists" and the slot's name. A list that
    // has never started has no entry and counts as 0. Dump has to write "Lists" as an object,
    // because value() throws on other JSON types.
    nlohmann::json log;
    fight.Dump(log);
    return log["Lists"].value(SlotName(slot), 0);
}

}  // namespace

// Runs every pair from PlainEntries on each kind it serves, so M590Attack is tried on an M590 and
// again on an M590PSA. Every call gets two fresh worlds, so no case depends on the one before.
TEST(EntryPointRouting, APlainEntryPointRunsTheSharedLogicWithItsUnitsOwnWeapon) {
    for (const PlainEntry& e : PlainEntries()) {
        for (BotType kind : e.serves) {
            const Method call = e.call;
            const auto shared = e.shared;
            // The row is looked up by the kind under test, not by the handler's prefix. An entry
            // point that used its base kind's row would differ on a twin wherever the two rows do.
            // FindWeapon is dereferenced unchecked, so every kind in `serves` needs a row.
            ExpectSameRun(e.name, kind, [call](BotFight& f) { (f.*call)(); },
                          [shared, kind](BotFight& f) { shared(f, *FindWeapon(kind)); });
        }
    }
}

// Tries both types on each dispatcher and compares it with starting the expected list directly.
TEST(EntryPointRouting, ATypedDispatcherStartsTheListOfItsType) {
    for (const TypedEntry& e : kTyped) {
        for (int type : {0, 1}) {
            // For M12KReady, type 0 gives Slot::Ready and type 1 gives Slot::ReadyType2, so a
            // dispatcher that ignored its argument would fail one of the two cases.
            const Slot slot = type == 0 ? e.first : e.second;
            auto call = e.call;
            ExpectSameRun(std::string(e.name) + "(" + std::to_string(type) + ")", e.serves,
                          [call, type](BotFight& f) { (f.*call)(type); },
                          [slot, type, kind = e.serves](BotFight& f) {
                              // The hand is set to the type, so a dispatcher that picks the right
                              // list but does not pass the hand on differs as soon as the steps
                              // move the other hand.
                              f.StartSequence(f.Steps(FindWeapon(kind), slot, {.hand = type}));
                          });
        }
    }
}

// Checks each list in two ways: that it is logged under the expected slot, and that it plays the
// same as the shared steps built with the expected weapon and arguments.
TEST(EntryPointRouting, ASequenceEntryPointPlaysTheListItsNameGivesWithItsArguments) {
    for (const ListEntry& e : kLists) {
        for (BotType kind : e.serves) {
            // Resolves the marker: M590Ready on an M590 uses the M590 row, while GL40Reload(1) on
            // a plain GL40 is held to the GL40PSA row.
            const BotType weapon = e.weapon == B::MELEE ? kind : e.weapon;
            {
                // Lives in its own block with its own world. Starting the list changes the unit,
                // and the comparison below needs units that have played nothing yet.
                Shooter s(kind);
                // Counted before and after, because readying the unit may already have started the
                // same list. Exactly one more start is required, so a list started twice fails as
                // well.
                const int before = Started(s.Fight(), e.slot);
                s.Fight().StartSequence(e.call(s.Fight()));
                EXPECT_EQ(Started(s.Fight(), e.slot), before + 1)
                    << e.name << " on " << units::KindName(kind) << " starts its " << SlotName(e.slot) << " list";
            }
            const auto call = e.call;
            // The sequence is built and started on the same unit, as a caller in the game logic
            // would do it. Building it alone would leave no mark, and ExpectSameRun would report
            // that the entry differs.
            ExpectSameRun(e.name, kind, [call](BotFight& f) { f.StartSequence(call(f)); },
                          [&e, weapon](BotFight& f) { f.StartSequence(f.Steps(FindWeapon(weapon), e.slot, e.args)); });
        }
    }
}

// One unit of every firearm kind and a knife fighter around one zombie, each set
// up so that a method serving it would fire, switch or start a list.
TEST(EntryPointRouting, AnEntryPointLeavesAUnitOfAnotherKindAlone) {
    // All units share one world here, unlike the other tests. That is enough because a call on the
    // wrong kind must change nothing, so no unit is altered for the next check.
    CombatWorld world;
    NameSprites(world);
    std::vector<BotBase*> ring;
    // Walks the enum by number, so a newly added kind joins the ring as soon as it has a weapon
    // row, without a change here.
    for (int i = 0; i < BotBase::kTypeCount; ++i) {
        const BotType kind = static_cast<BotType>(i);
        // Keeps the knife fighter although it may lack a weapon row: it is the one unit in the
        // ring that no entry point serves.
        if (kind != B::MELEE && !FindWeapon(kind)) continue;
        // Spaced by the number of units placed, not by i, so skipped kinds leave no gap. On a
        // radius of 10 a step of 0.17 rad is about 1.7 m. Index 36 stands at 6.12 rad and index 37
        // at 6.29, just past a full turn, so more than 37 units would begin to overlap.
        const float angle = 0.17f * static_cast<float>(ring.size());
        ring.push_back(&world.Spawn(BotFaction::GUR, kind, {10 * std::cos(angle), 0, 10 * std::sin(angle)}));
    }
    // Gives every unit time to get ready while no zombie is in the world yet. Nothing advances the
    // world after this, so the state that Stage sets up holds for all the checks below.
    world.Seconds(3);
    BotBase& target = world.Spawn(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL);
    for (BotBase* bot : ring) Stage(world, *bot, target);

    // Compares the unit just before and just after the call, with no frame in between, so nothing
    // but the call can account for a difference. It sees immediate effects, including a list being
    // started, since that appears in the log and the sequence count.
    auto alone = [&](const std::string& what, BotBase& bot, const std::function<void(BotFight&)>& call) {
        const UnitState before = StateOf(world, bot);
        call(CombatWorld::Fight(bot));
        const UnitState after = StateOf(world, bot);
        EXPECT_EQ(after, before) << what << " on " << units::KindName(bot.Type) << " changed " << Differences(after, before);
    };
    for (const PlainEntry& e : PlainEntries()) {
        const Method call = e.call;
        // Pairs every plain entry with each unit it does not serve. Kinds it does serve are
        // skipped, because there the call is meant to act and would disturb the unit for later
        // entries.
        for (BotBase* bot : ring)
            if (!Serves(e.serves, bot->Type)) alone(e.name, *bot, [call](BotFight& f) { (f.*call)(); });
    }
    // Both types are tried, since each one takes its own path to a list and either could miss the
    // check of the kind.
    for (const TypedEntry& e : kTyped) {
        auto call = e.call;
        for (BotBase* bot : ring)
            if (bot->Type != e.serves)
                for (int type : {0, 1}) alone(e.name, *bot, [call, type](BotFight& f) { (f.*call)(type); });
    }
    // Checked by validity instead of by state: on a kind it does not serve, the method has to
    // return an invalid sequence, and on one it serves a valid one. The sequences are not started,
    // so served units can be included without being changed.
    for (const ListEntry& e : kLists)
        for (BotBase* bot : ring)
            EXPECT_EQ(e.call(CombatWorld::Fight(*bot)).Valid(), Serves(e.serves, bot->Type))
                << e.name << " on " << units::KindName(bot->Type);
}

// The M870's load order is tube-first for every Type but 0.
TEST(EntryPointRouting, AnM870ReloadOfAnyOtherOrderLoadsTubeFirst) {
    // Samples of the values beyond 0 and 1. Type 1 itself is tied to the shared step list by its
    // row in kLists, so matching it here ties 2 and 5 to that list as well.
    for (int type : {2, 5}) {
        ExpectSameRun("M870Reload(" + std::to_string(type) + ")", B::M870,
                      [type](BotFight& f) { f.StartSequence(f.M870Reload(type)); },
                      [](BotFight& f) { f.StartSequence(f.M870Reload(1)); });
    }
}
