// The trace checker on small traces: busy stretches held by a pause, and two
// battles one after another whose object ids start again from 0.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/trace_invariants.h"

namespace {

using nlohmann::json;

struct Unit {
    uint64_t id;
    bool busy = false;
};

// One sample of a GUR crowd: the registry (object 3) counts the units, and
// `deaths` GUR units killed by APR.
json Sample(double t, const std::vector<Unit>& units, bool frozen = false, int deaths = 0) {
    json counts = {{"GUR", 0}, {"APR", 0}, {"PSA", 0}, {"ZOMBIE", 0}};
    json kills = {{"GUR", counts}, {"APR", counts}, {"PSA", counts}, {"ZOMBIE", counts}};
    kills["GUR"]["APR"] = deaths;
    json deathCount = counts;
    deathCount["GUR"] = deaths;
    json alive = counts;
    alive["GUR"] = static_cast<int>(units.size());
    json objects = json::array();
    objects.push_back({{"id", 3},
                       {"tag", "Data System"},
                       {"components",
                        {{"DataSystem", {{"AliveCount", alive}, {"DeathCount", deathCount}, {"KillMatrix", kills}}}}}});
    for (const Unit& u : units) {
        const json flags = {{"IsDead", false}, {"UnitFrozen", frozen}, {"WeaponBusy", u.busy}};
        objects.push_back({{"id", u.id},
                           {"tag", "Bot"},
                           {"components",
                            {{"BotBase", {{"Faction", "GUR"}, {"Boolean", flags}, {"Ints", {{"RoundsLoaded", 5}}}}}}}});
    }
    return {{"time", t}, {"frame", static_cast<int>(t * 60)}, {"objects", objects}};
}

// A sample every second from `from` to `to`.
void Seconds(trace::Checker& c, int from, int to, const std::vector<Unit>& units, bool frozen = false,
             int deaths = 0) {
    for (int t = from; t <= to; ++t) c.Sample(Sample(t, units, frozen, deaths));
}

}  // namespace

TEST(TraceCheck, APausedStretchCountsOnlyItsUnpausedTime) {
    trace::Checker c;
    // Unit 10 is busy 40 s, held by a pause for 260 s, then busy 14 s more: 54 s of play.
    // Unit 11 stays busy 6 s longer and reaches a minute.
    Seconds(c, 0, 40, {{10, true}, {11, true}});
    Seconds(c, 41, 300, {{10, true}, {11, true}}, true);
    Seconds(c, 301, 315, {{10, true}, {11, true}});
    Seconds(c, 316, 330, {{10, false}, {11, true}});
    ASSERT_EQ(c.FaultCount(), 1);
    EXPECT_EQ(c.Faults()[0], "at 321.000 s: unit 11 busy for 60 s of unpaused play since 0.00 s");
}

TEST(TraceCheck, UnitsOfTwoBattlesAreNotJoined) {
    // The second battle's unit 41 is another unit, busy only 50 s; the new battle shows
    // in the death count falling back, or in an object new to the trace with an id
    // below those seen.
    const struct {
        const char* what;
        int deaths;
        std::vector<Unit> second;
    } cases[] = {
        {"the deaths start again", 2, {{41, true}}},
        {"the ids start again", 0, {{12}, {41, true}}},
    };
    for (const auto& k : cases) {
        trace::Checker c;
        Seconds(c, 0, 40, {{40}, {41, true}}, false, k.deaths);
        Seconds(c, 41, 90, k.second);
        EXPECT_EQ(c.Battles(), 2) << k.what;
        EXPECT_EQ(c.FaultCount(), 0) << k.what << ": " << (c.Faults().empty() ? "" : c.Faults()[0]);
    }
}
