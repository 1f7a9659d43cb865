#include "units/bot_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/data_system.h"
#include "units/hostility.h"
#include "units/unit_index.h"

namespace units {
namespace {

constexpr float kTinyDistance = 0.00001f;
constexpr float kSweepRadius = 3.0f;
constexpr float kSpottedTime = 10.0f;
constexpr float kBandWidth = 4.0f;
constexpr size_t kEntryAhead = 8;  // units whose index entry the walk asks for ahead
constexpr size_t kAhead = 4;       // and whose reading, once the entry is near
constexpr size_t kMarksAhead = 2;  // and whose timers and body, once their record is near

struct Candidate {
    BotBase* bot;
    const engine::RigidBody* body;
    float distance;
    uint64_t order;
    bool known;
};

// A hostile unit filed near the searcher, not yet read: its ground distance
// when the index was read, and the band of distances that puts it in.
struct Nearby {
    UnitIndex::Entry* entry;
    float rough;
    int band;
};

// Nearest first; of equally near units the one the scene lists first.
bool Nearer(const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
}

// How a searcher looks: what it asks of every candidate, read once a search.
struct Looking {
    glm::vec3 own;       // where it stands
    bool gun;            // whether units in the line of fire hide others
    bool ignoreWall;
    uint32_t wallMask;
};

// Whether the searcher sees the candidate standing at `to`: no wall between
// them (unless walls are ignored) and, for a gun, no other unit standing first
// in the line of fire.
bool IsVisible(engine::Scene& scene, const Looking& look, const glm::vec3& to, const Candidate& c,
               engine::SphereCastFan& sweeps) {
    const engine::GameObject& candidate = c.bot->Object();
    const float d = c.distance;
    const glm::vec3 dir = d <= kTinyDistance ? glm::vec3(0.0f) : (to - look.own) / d;
    // Another unit standing in the line of fire hides the candidate from a
    // gun; in a crowd that rules out most, so it is asked before the walls.
    if (look.gun && !sweeps.MeetsFirstOrNothing(dir, d, candidate, c.body)) return false;
    return look.ignoreWall || !engine::Physics(scene).Raycast(look.own, dir, d, look.wallMask);
}

// How many bands of distance reach up to `reach`, and which of them a unit
// that stood `rough` away falls in (the last also takes the rest).
int BandCount(float reach) { return static_cast<int>(std::max(reach, 0.0f) / kBandWidth) + 1; }
int BandOf(float rough, float reach, int bands) {
    return rough < reach ? static_cast<int>(rough / kBandWidth) : bands - 1;
}

// The units near the searcher by bands of the distance they stood at, nearest
// band first and in the order found within a band: a counting pass, where a
// full sort would cost more than the search itself in a crowd. One list for
// every search, as the units' own.
const std::vector<Nearby>& InBands(const std::vector<Nearby>& nearby, int bands) {
    static std::vector<Nearby> banded;
    static std::vector<uint32_t> starts;
    starts.assign(bands + 1, 0);
    for (const Nearby& n : nearby) ++starts[n.band + 1];
    for (int b = 0; b < bands; ++b) starts[b + 1] += starts[b];
    banded.resize(nearby.size());
    for (const Nearby& n : nearby) banded[starts[n.band]++] = n;
    return banded;
}

}  // namespace

void BotSearch::OnStart() { StartSequence(SearchLoop()); }

engine::Sequence BotSearch::SearchLoop() {
    for (;;) {
        // A record removed on its own ends the loop rather than leave it reading freed slots.
        co_await engine::WaitUntil{[this] { return !TheBotCore || TheBotCore->Floats[BotFloat::SearchTimer] <= 0.0f; }};
        if (!TheBotCore) co_return;
        BotBase& self = *TheBotCore;
        if (self.Boolean[BotBool::UnitFrozen]) {
            co_await engine::Wait{0.0f};  // look again next frame, timer left at 0
            continue;
        }
        SearchTarget(self.Floats[BotFloat::SightRange], false);
        self.Floats[BotFloat::SearchTimer] = Rng().Range(0.5f, 1.0f);
    }
}

void BotSearch::SearchTarget(float TheRange, bool IgnoreWall) {
    BotBase& self = *TheBotCore;
    const DataSystem& data = *self.TheData;
    const glm::vec3 own = self.GetTransform().Position();
    const int faction = Index(self.Faction);
    const uint8_t marked = MarkedFactions(self);

    // Hostile units filed near enough, unread. One list for every search, kept
    // for its capacity: nothing below searches again before the choice is made.
    static std::vector<Nearby> nearby;
    nearby.clear();
    UnitIndex& index = UnitIndex::Of(GetScene());
    const float reach = TheRange + UnitIndex::kMoveSlack;
    const int bands = BandCount(reach);
    for (int f = 0; f < UnitIndex::kFactions; ++f) {
        const auto other = static_cast<BotFaction>(f);
        if (!IsHostile(data, self.Faction, other)) continue;
        index.ForEachRoughlyNear(other, own, TheRange, [&](UnitIndex::Entry& e, float rough) {
            nearby.push_back({&e, rough, BandOf(rough, reach, bands)});
        });
    }
    const std::vector<Nearby>& banded = InBands(nearby, bands);

    // The choice is the nearest visible candidate; every visible one is
    // marked. A candidate is tested unless it cannot beat the best so far
    // and seeing it would not renew its marks. Near bands come first, so the
    // best is soon found, and what the sweeps meet close by hides the
    // farther ones. A unit that surely stands farther than the best and was
    // seen fresh in this pass is passed over unread: in a frame where many
    // search, most are.
    static std::vector<Candidate> candidates;  // those read before any was seen, "known" as they stood then
    candidates.clear();
    engine::SphereCastFan sweeps =
        engine::Physics(GetScene()).SphereCastsFrom(own, kSweepRadius, data.TheLayers[DataLayer::UnitLayerMask]);
    const Looking look{own, !self.Boolean[BotBool::MeleeKind], IgnoreWall, data.TheLayers[DataLayer::WallLayerMask]};
    std::optional<Candidate> chosen;
    // Held apart from the list, which the calls below could otherwise be
    // taken to change, so that its length is not read again at every step.
    const Nearby* const list = banded.data();
    const size_t count = banded.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kEntryAhead < count) __builtin_prefetch(list[i + kEntryAhead].entry);
        if (i + kAhead < count) UnitIndex::Prefetch(*list[i + kAhead].entry);
        if (i + kMarksAhead < count) UnitIndex::PrefetchMarksAndBody(*list[i + kMarksAhead].entry);
        const Nearby& n = list[i];
        if (chosen && n.rough - UnitIndex::kMoveSlack > chosen->distance && index.MarksFresh(*n.entry, marked))
            continue;
        BotBase* bot = UnitIndex::Usable(*n.entry);
        if (!bot || bot == &self) continue;
        const glm::vec3 at = bot->GetTransform().Position();
        const float d = glm::distance(own, at);
        if (d > TheRange) continue;
        Candidate c{bot, n.entry->body, d, n.entry->order, false};
        // The fallback below reads the list only if nothing is ever seen: once
        // a unit is, the rest are left out of it.
        if (!chosen) {
            c.known = bot->Boolean[BotBool::FiredRecently] || bot->Boolean[BotBool::SpottedBy + faction];
            candidates.push_back(c);
        }
        const bool renews = MarkWouldChange(marked, *bot);
        if (!renews) index.NoteFreshMarks(*n.entry, marked);
        if (chosen && !Nearer(c, *chosen) && !renews) continue;
        if (!IsVisible(GetScene(), look, at, c, sweeps)) continue;
        MarkSeen(self, *bot);
        index.NoteFreshMarks(*n.entry, marked);
        if (!chosen || Nearer(c, *chosen)) chosen = c;
    }
    // Seeing none, nothing was marked and every candidate was read.
    if (!chosen)
        for (const Candidate& c : candidates)
            if (c.known && (!chosen || Nearer(c, *chosen))) chosen = c;
    if (chosen) EnterFight(&chosen->bot->Object());
}

namespace {

// The factions whose sighting marks a sighting by `self` sets: its own, and
// GUR and PSA share theirs while they leave each other alone.
template <class Fn>
void ForEachMarkedFaction(const BotBase& self, Fn&& fn) {
    const DataSystem& data = *self.TheData;
    fn(self.Faction);
    if (self.Faction == BotFaction::GUR && !data.TheBoolean[DataBool::GURHostileToPSA]) fn(BotFaction::PSA);
    if (self.Faction == BotFaction::PSA && !data.TheBoolean[DataBool::PSAHostileToGUR]) fn(BotFaction::GUR);
}

}  // namespace

void BotSearch::MarkSeen(const BotBase& self, BotBase& seen) const {
    ForEachMarkedFaction(self, [&](BotFaction f) {
        seen.Boolean[BotBool::SpottedBy + Index(f)] = true;
        seen.Floats[BotFloat::SpottedTimers + Index(f)] = kSpottedTime;
    });
}

uint8_t BotSearch::MarkedFactions(const BotBase& self) {
    uint8_t bits = 0;
    ForEachMarkedFaction(self, [&](BotFaction f) { bits |= uint8_t{1} << Index(f); });
    return bits;
}

bool BotSearch::MarkWouldChange(uint8_t marked, const BotBase& seen) {
    for (unsigned left = marked; left; left &= left - 1) {
        const int f = std::countr_zero(left);
        if (!seen.Boolean[BotBool::SpottedBy + f] || seen.Floats[BotFloat::SpottedTimers + f] != kSpottedTime)
            return true;
    }
    return false;
}

void BotSearch::EnterFight(engine::GameObject* TheNewTarget) {
    BotBase& self = *TheBotCore;
    float& think = self.Floats[BotFloat::ThinkDelay];
    if (!self.Boolean[BotBool::HasGun] && think <= 0.0f) think += Rng().Range(0.2f, 0.5f);
    if (self.Objects[BotObject::TargetObject].get() == TheNewTarget) return;
    self.SendActiveAudio();
    self.Boolean[BotBool::HasTarget] = true;
    self.Objects[BotObject::TargetObject] = engine::Ref<engine::GameObject>(TheNewTarget);
    if (!self.Boolean[BotBool::IsSelected]) think += Rng().Range(0.1f, 0.3f);
}

}  // namespace units
