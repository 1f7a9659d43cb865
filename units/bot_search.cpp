#include "units/bot_search.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene.h"
#include "units/bot_base.h"
#include "units/data_system.h"
#include "units/hostility.h"

namespace units {
namespace {

constexpr float kTinyDistance = 0.00001f;
constexpr float kSweepRadius = 3.0f;
constexpr float kSpottedTime = 10.0f;

struct Candidate {
    BotBase* bot;
    float distance;
};

BotBase* NearestOf(std::vector<Candidate>& list) {
    if (list.empty()) return nullptr;
    std::stable_sort(list.begin(), list.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    return list.front().bot;
}

}  // namespace

void BotSearch::OnStart() { StartSequence(SearchLoop()); }

engine::Sequence BotSearch::SearchLoop() {
    for (;;) {
        co_await engine::WaitUntil{[this] { return TheBotCore->Floats[BotFloat::SearchTimer] <= 0.0f; }};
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

    // Candidates in walk order; the known list from the flags as they were before any marking.
    std::vector<Candidate> candidates, known, visible;
    for (const engine::Ref<engine::GameObject>& ref : GetScene().FindAllWithTag("Bot")) {
        engine::GameObject* o = ref.get();
        BotBase* other = o ? o->GetComponent<BotBase>() : nullptr;
        if (!other || other == &self || other->Boolean[BotBool::IsDead]) continue;
        const float d = glm::distance(own, o->GetTransform().Position());
        if (d > TheRange || !IsHostile(data, self.Faction, other->Faction)) continue;
        candidates.push_back({other, d});
        if (other->Boolean[BotBool::FiredRecently] || other->Boolean[BotBool::SpottedBy + faction])
            known.push_back({other, d});
    }
    for (const Candidate& c : candidates) {
        if (!IsVisible(self, c.bot->Object(), IgnoreWall)) continue;
        MarkSeen(self, *c.bot);
        visible.push_back(c);
    }
    BotBase* chosen = NearestOf(visible);
    if (!chosen) chosen = NearestOf(known);
    if (chosen) EnterFight(&chosen->Object());
}

bool BotSearch::IsVisible(const BotBase& self, const engine::GameObject& candidate, bool ignoreWall) const {
    const DataSystem& data = *self.TheData;
    const glm::vec3 own = self.GetTransform().Position();
    const glm::vec3 to = candidate.GetTransform().Position();
    const float d = glm::distance(own, to);
    const glm::vec3 dir = d <= kTinyDistance ? glm::vec3(0.0f) : (to - own) / d;
    engine::PhysicsWorld& physics = engine::Physics(GetScene());
    if (!ignoreWall && physics.Raycast(own, dir, d, data.TheLayers[DataLayer::WallLayerMask])) return false;
    if (self.Boolean[BotBool::MeleeKind]) return true;
    // Another unit standing in the line of fire hides the candidate from a gun.
    const auto hit = physics.SphereCast(own, kSweepRadius, dir, d, data.TheLayers[DataLayer::UnitLayerMask]);
    return !hit || hit->object == &candidate;
}

void BotSearch::MarkSeen(const BotBase& self, BotBase& seen) const {
    const DataSystem& data = *self.TheData;
    auto mark = [&](BotFaction f) {
        seen.Boolean[BotBool::SpottedBy + Index(f)] = true;
        seen.Floats[BotFloat::SpottedTimers + Index(f)] = kSpottedTime;
    };
    mark(self.Faction);
    // GUR and PSA share sightings while they leave each other alone.
    if (self.Faction == BotFaction::GUR && !data.TheBoolean[DataBool::GURHostileToPSA]) mark(BotFaction::PSA);
    if (self.Faction == BotFaction::PSA && !data.TheBoolean[DataBool::PSAHostileToGUR]) mark(BotFaction::GUR);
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
