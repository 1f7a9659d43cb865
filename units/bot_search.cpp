#include "units/bot_search.h"

#include <algorithm>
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
constexpr int kFactionCount = 4;
constexpr float kBandWidth = 4.0f;

struct Candidate {
    BotBase* bot;
    const engine::RigidBody* body;
    float distance;
    uint64_t order;
    bool known;
};

// Nearest first; of equally near units the one the scene lists first.
bool Nearer(const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
}

// Whether the searcher sees the candidate: no wall between them (unless
// walls are ignored) and, for a gun, no other unit standing first in the
// line of fire.
bool IsVisible(engine::Scene& scene, const BotBase& self, const Candidate& c, bool ignoreWall,
               engine::SphereCastFan& sweeps) {
    const DataSystem& data = *self.TheData;
    const engine::GameObject& candidate = c.bot->Object();
    const glm::vec3 own = self.GetTransform().Position();
    const glm::vec3 to = candidate.GetTransform().Position();
    const float d = glm::distance(own, to);
    const glm::vec3 dir = d <= kTinyDistance ? glm::vec3(0.0f) : (to - own) / d;
    // Another unit standing in the line of fire hides the candidate from a
    // gun; in a crowd that rules out most, so it is asked before the walls.
    if (!self.Boolean[BotBool::MeleeKind] && !sweeps.MeetsFirstOrNothing(dir, d, candidate, c.body)) return false;
    return ignoreWall || !engine::Physics(scene).Raycast(own, dir, d, data.TheLayers[DataLayer::WallLayerMask]);
}

// The candidates by bands of distance, nearest band first and in the order
// found within a band: a counting pass, where a full sort by distance would
// cost more than the search itself in a crowd. One list for every search, as
// the candidates' own.
const std::vector<Candidate>& InBands(const std::vector<Candidate>& candidates, float range) {
    static std::vector<Candidate> banded;
    static std::vector<uint32_t> starts;
    const int bands = static_cast<int>(std::max(range, 0.0f) / kBandWidth) + 1;
    auto band = [&](const Candidate& c) { return std::min(bands - 1, static_cast<int>(c.distance / kBandWidth)); };
    starts.assign(bands + 1, 0);
    for (const Candidate& c : candidates) ++starts[band(c) + 1];
    for (int b = 0; b < bands; ++b) starts[b + 1] += starts[b];
    banded.resize(candidates.size());
    for (const Candidate& c : candidates) banded[starts[band(c)]++] = c;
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

    // Hostile live units in range; "known" from the flags as they stand before
    // any marking. One list for every search, kept for its capacity: nothing
    // below searches again before the choice is made.
    static std::vector<Candidate> candidates;
    candidates.clear();
    UnitIndex& index = UnitIndex::Of(GetScene());
    for (int f = 0; f < kFactionCount; ++f) {
        const auto other = static_cast<BotFaction>(f);
        if (!IsHostile(data, self.Faction, other)) continue;
        index.ForEachNear(other, own, TheRange, [&](BotBase& bot, const UnitIndex::Entry& e) {
            if (&bot == &self) return;
            const float d = glm::distance(own, bot.GetTransform().Position());
            if (d > TheRange) return;
            const bool known = bot.Boolean[BotBool::FiredRecently] || bot.Boolean[BotBool::SpottedBy + faction];
            candidates.push_back({&bot, e.body, d, e.order, known});
        });
    }
    const std::vector<Candidate>& banded = InBands(candidates, TheRange);

    // The choice is the nearest visible candidate; every visible one is
    // marked. A candidate is tested unless it cannot beat the best so far
    // and seeing it would not renew its marks. Near bands come first, so the
    // best is soon found, and what the sweeps meet close by hides the
    // farther ones.
    engine::SphereCastFan sweeps =
        engine::Physics(GetScene()).SphereCastsFrom(own, kSweepRadius, data.TheLayers[DataLayer::UnitLayerMask]);
    const Candidate* chosen = nullptr;
    for (const Candidate& c : banded) {
        if (chosen && !Nearer(c, *chosen) && !MarkWouldChange(self, *c.bot)) continue;
        if (!IsVisible(GetScene(), self, c, IgnoreWall, sweeps)) continue;
        MarkSeen(self, *c.bot);
        if (!chosen || Nearer(c, *chosen)) chosen = &c;
    }
    if (!chosen)
        for (const Candidate& c : banded)
            if (c.known && (!chosen || Nearer(c, *chosen))) chosen = &c;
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

bool BotSearch::MarkWouldChange(const BotBase& self, const BotBase& seen) const {
    bool change = false;
    ForEachMarkedFaction(self, [&](BotFaction f) {
        change = change || !seen.Boolean[BotBool::SpottedBy + Index(f)] ||
                 seen.Floats[BotFloat::SpottedTimers + Index(f)] != kSpottedTime;
    });
    return change;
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
