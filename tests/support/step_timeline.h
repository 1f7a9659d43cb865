#pragma once
// Timelines of weapon step lists, written as each weapon's step table reads, and
// held against what the lists do when a chain is walked dry.
//
// A list's expectation is its wait column and a run of rows (seconds, event),
// the seconds counted from the list's start, or from the end of its leading
// DelayTime wait where the list leads with one. A row may hold only for some arguments of the list
// (`.When(If::Type1)`), as a step of a table does. A chain is the lists it plays
// in turn (its legs), each with the arguments its caller passes; each list ends
// at its `Next` row (it hands over), its `Done` row (it settles and unlocks) or
// its `End` row (neither: the action cycle of a shot). The acts of one step may
// come in any order, so events of one moment are compared as a set.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "combat/step_dry_run.h"
#include "combat/weapon_def.h"
#include "scene/firearm_kinds.h"
#include "units/bot_base.h"

namespace step_timeline {

using combat::DryRun;
using combat::DryUnit;
using combat::DryWhat;
using combat::Slot;
using combat::SpriteRole;
using combat::StepArgs;
using units::BotType;

// The one door to the kinds' step lists: a chain walked dry from `slot`, as the
// game's firearm table gives them.
inline DryRun Walk(BotType kind, Slot slot, StepArgs args, DryUnit unit) {
    return scene::DryRunChain(*combat::FindWeapon(kind), slot, args, unit);
}

// What a row's step tests: the list's Type, HandChoice, BoltOpen, the rounds at
// that moment, whether a pump goes on loading after the shell, or whether the
// unit is the launcher twin of the rifle whose lists it plays.
enum class If : uint8_t { Always, Type0, Type1, Hand0, Hand1, Open, Closed, Rounds, Empty, GoesOn, Closes, Twin };

inline bool IsLauncherTwin(BotType k) {
    return k == BotType::M4GL || k == BotType::AKMGL || k == BotType::AK12GL || k == BotType::MK16GL;
}

enum class Mark : uint8_t { Event, Next, Done, End };

struct Row {
    float at = 0;
    DryWhat what = DryWhat::Sound;
    const char* name = nullptr;
    int value = 0;
    bool add = false;  // rounds: += value
    Mark mark = Mark::Event;
    If when = If::Always;
    If also = If::Always;  // a second test the step makes

    constexpr Row When(If w, If w2 = If::Always) const {
        Row copy = *this;
        copy.when = w;
        copy.also = w2;
        return copy;
    }
};

constexpr Row Sound(float at, const char* service, int variant) { return {at, DryWhat::Sound, service, variant}; }
constexpr Row Casing(float at, const char* service) { return {at, DryWhat::Casing, service}; }
constexpr Row Picture(float at, SpriteRole role) { return {at, DryWhat::Picture, nullptr, static_cast<int>(role)}; }
constexpr Row Rounds(float at, int n) { return {at, DryWhat::Rounds, nullptr, n}; }
constexpr Row AddRounds(float at, int n) { return {at, DryWhat::Rounds, nullptr, n, true}; }
// The list hands over to the next of the chain here.
constexpr Row Next(float at) { return {.at = at, .mark = Mark::Next}; }
// The list settles and unlocks here: the chain's end.
constexpr Row Done(float at) { return {.at = at, .what = DryWhat::Settle, .mark = Mark::Done}; }
// The list ends here without either (the action cycle of a shot).
constexpr Row End(float at) { return {.at = at, .mark = Mark::End}; }

// A step's wait, as the table's wait column gives it; a wait the step makes
// only for some arguments of the list holds `when` (and `also`).
struct Wait {
    float seconds;
    If when = If::Always;
    If also = If::Always;
};

// The two halves of an action cycle of 1 s.
inline constexpr Wait kHalfCycles[] = {{0.5f}, {0.5f}};

struct List {
    const char* name;
    std::span<const Row> rows;
    std::span<const Wait> waits;  // after the leading DelayTime wait, where the list leads with one
    bool leadsWithDelay = false;  // row seconds count from the end of the DelayTime wait
};

// One list of a chain and the arguments it runs with.
struct Leg {
    const List* list;
    int type = 0;
    int hand = 0;
    float delay = 0;
    bool open = false;
    bool goesOn = false;
};

struct Chain {
    BotType kind;
    std::string name;
    Slot slot;  // where the chain starts, with these arguments
    StepArgs args;
    DryUnit unit;
    std::vector<Leg> legs;
};

struct Event {
    long tick;  // seconds in tenths of a millisecond
    DryWhat what;
    std::string name;
    int value;
    auto Key() const { return std::tie(tick, what, name, value); }
    bool operator<(const Event& o) const { return Key() < o.Key(); }
    bool operator==(const Event& o) const { return Key() == o.Key(); }
};

inline long Tick(float seconds) { return std::lround(seconds * 10000.0); }

inline bool Holds(If when, const Leg& p, int rounds, BotType kind) {
    switch (when) {
        case If::Twin: return IsLauncherTwin(kind);
        case If::Always: return true;
        case If::Type0: return p.type == 0;
        case If::Type1: return p.type == 1;
        case If::Hand0: return p.hand == 0;
        case If::Hand1: return p.hand == 1;
        case If::Open: return p.open;
        case If::Closed: return !p.open;
        case If::Rounds: return rounds != 0;
        case If::Empty: return rounds == 0;
        case If::GoesOn: return p.goesOn;
        case If::Closes: return !p.goesOn;
    }
    return false;
}

struct Expectation {
    std::vector<Event> events;  // in time order; a step's own acts may come in any order,
                                // so events of one moment are sorted by what they are
    std::vector<float> waits;   // every wait of the chain, in order
};

// What the tables give for the chain. A list's waits must add up to the second
// its table ends it at, or the table is misread.
inline Expectation Expected(const Chain& c, std::vector<std::string>& problems) {
    Expectation x;
    float start = 0;
    int rounds = c.unit.rounds;
    for (const Leg& p : c.legs) {
        x.events.push_back({Tick(start), DryWhat::ListStart, {}, 0});
        const float lead = p.list->leadsWithDelay ? p.delay : 0;
        float waited = lead;
        if (p.list->leadsWithDelay) x.waits.push_back(p.delay);
        for (const Wait& w : p.list->waits)
            if (Holds(w.when, p, rounds, c.kind) && Holds(w.also, p, rounds, c.kind)) {
                x.waits.push_back(w.seconds);
                waited += w.seconds;
            }
        bool ended = false;
        for (const Row& r : p.list->rows) {
            if (!Holds(r.when, p, rounds, c.kind) || !Holds(r.also, p, rounds, c.kind)) continue;
            const float at = start + lead + r.at;
            if (r.mark == Mark::Event && r.what == DryWhat::Rounds) rounds = r.add ? rounds + r.value : r.value;
            if (r.mark != Mark::Next && r.mark != Mark::End)
                x.events.push_back({Tick(at), r.what, r.name ? r.name : "", r.what == DryWhat::Rounds ? rounds : r.value});
            if (r.mark == Mark::Event) continue;
            if (Tick(lead + r.at) != Tick(waited))
                problems.push_back(fmt::format("{}: the waits of {} add up to {}, its end is at {}", c.name,
                                               p.list->name, waited, lead + r.at));
            start = at;
            ended = true;
            break;
        }
        if (!ended) problems.push_back(fmt::format("{}: the list {} neither hands over nor settles", c.name, p.list->name));
    }
    std::stable_sort(x.events.begin(), x.events.end());
    return x;
}

inline std::vector<Event> Actual(const DryRun& run) {
    std::vector<Event> out;
    for (const combat::DryEvent& e : run.timeline)
        out.push_back({Tick(e.at), e.what, e.name, e.what == DryWhat::ListStart ? 0 : e.value});
    std::stable_sort(out.begin(), out.end());
    return out;
}

inline std::string Describe(const Event& e) {
    static constexpr const char* kRoles[] = {"Normal",   "MagazineOut", "BoltBack", "MagazineOutBoltBack",
                                             "HandleBack", "HandleUp",  "PumpBack", "LauncherOpen"};
    const double at = e.tick / 10000.0;
    switch (e.what) {
        case DryWhat::ListStart: return fmt::format("{:7.4f}  list starts", at);
        case DryWhat::Sound: return fmt::format("{:7.4f}  sound {}({})", at, e.name, e.value);
        case DryWhat::Casing: return fmt::format("{:7.4f}  casing {}", at, e.name);
        case DryWhat::Picture:
            return fmt::format("{:7.4f}  picture {}", at, e.value >= 0 && e.value < 8 ? kRoles[e.value] : "?");
        case DryWhat::Rounds: return fmt::format("{:7.4f}  rounds {}", at, e.value);
        case DryWhat::Settle: return fmt::format("{:7.4f}  settles", at);
    }
    return "?";
}

inline std::string SideBySide(const std::vector<Event>& want, const std::vector<Event>& got) {
    std::string out = fmt::format("{:<44}{}\n", "the table", "the lists");
    for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string w = i < want.size() ? Describe(want[i]) : "";
        const std::string g = i < got.size() ? Describe(got[i]) : "";
        out += fmt::format("{} {:<42}{}\n", i < want.size() && i < got.size() && want[i] == got[i] ? ' ' : '*', w, g);
    }
    return out;
}

// How a magazine weapon readies: with no HandChoice, with one that picks the
// racking hand inside its one list, or by a dispatcher between a Type1 and a
// Type2 list.
enum class Readies : uint8_t { Plain, ByHand, ByType };

// The lists of a magazine weapon, each as its table gives it.
struct MagazineKind {
    BotType kind;
    int magazine;
    Readies readies;
    const List* ready[2];  // by HandChoice
    const List* autoRecharge;
    const List* reload;
    const List* recharge[2];  // after an empty reload, by the fresh HandChoice
    const List* fix;
    float fixReloadDelay;  // of the empty reload that the jam clearing of an empty weapon starts
    const List* launcherReload = nullptr;
};

// The chains the callers of a magazine weapon start: the ready sequence, the
// action cycle (TheTime 1 s) with rounds left and after the last round, tactical
// reloads by the watcher and by the order, the empty reload and its charging, and
// the jam clearing with rounds left and on an empty magazine.
inline std::vector<Chain> MagazineChains(const MagazineKind& k) {
    const int half = k.magazine / 2;
    std::vector<Chain> c;
    for (int h : {0, 1}) {
        if (k.readies == Readies::Plain && h == 1) break;
        const Slot slot = k.readies == Readies::ByType && h == 1 ? Slot::ReadyType2 : Slot::Ready;
        c.push_back({k.kind, fmt::format("Ready hand {}", h), slot, {.hand = h}, {k.magazine, true, 0}, {{.list = k.ready[h], .hand = h}}});
    }
    c.push_back({k.kind, "AutoRecharge", Slot::AutoRecharge, {.time = 1}, {half, false, 0}, {{.list = k.autoRecharge}}});
    c.push_back({k.kind, "AutoRecharge last round", Slot::AutoRecharge, {.time = 1}, {0, false, 0}, {{.list = k.autoRecharge}}});
    for (float d : {0.5f, 0.1f})
        c.push_back({k.kind, fmt::format("TacticalReload {}", d), Slot::Reload, {.type = 1, .delay = d}, {half, true, 0},
                     {{.list = k.reload, .type = 1, .delay = d}}});
    c.push_back({k.kind, "FixMalfunction rounds left", Slot::FixMalfunction, {}, {half, true, 0}, {{.list = k.fix}}});
    for (int h : {0, 1}) {
        c.push_back({k.kind, fmt::format("EmptyReload fresh hand {}", h), Slot::Reload, {.type = 0, .delay = 0.5f},
                     {0, true, h}, {{.list = k.reload, .type = 0, .delay = 0.5f}, {.list = k.recharge[h], .hand = h}}});
        c.push_back({k.kind, fmt::format("FixMalfunction empty fresh hand {}", h), Slot::FixMalfunction, {}, {0, true, h},
                     {{.list = k.fix}, {.list = k.reload, .type = 0, .delay = k.fixReloadDelay}, {.list = k.recharge[h], .hand = h}}});
    }
    if (k.launcherReload)
        c.push_back({k.kind, "LauncherReload", Slot::LauncherReload, {}, {half, false, 0}, {{.list = k.launcherReload}}});
    return c;
}

// Walks every chain dry and holds its timeline against the tables.
inline void ExpectTimelines(const std::vector<Chain>& chains) {
    for (const Chain& c : chains) {
        const std::string what = fmt::format("{} {}", units::KindName(c.kind), c.name);
        std::vector<std::string> problems;
        const Expectation want = Expected(c, problems);
        for (const std::string& p : problems) ADD_FAILURE() << what << ": " << p;
        const DryRun run = Walk(c.kind, c.slot, c.args, c.unit);
        for (const std::string& p : run.problems) ADD_FAILURE() << what << ": " << p;
        const std::vector<Event> got = Actual(run);
        EXPECT_TRUE(want.events == got) << what << "\n" << SideBySide(want.events, got);
        std::vector<long> wantWaits, gotWaits;
        for (float w : want.waits) wantWaits.push_back(Tick(w));
        for (float w : run.waits) gotWaits.push_back(Tick(w));
        EXPECT_EQ(wantWaits, gotWaits) << what << ": the waits, step by step, in tenths of a millisecond";
    }
}

}  // namespace step_timeline
