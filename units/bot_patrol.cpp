/*
 * Sends an idle unit to random points, through a loop that OnStart launches and that runs as long
 * as the unit record exists. A pass waits for the record's patrol timer, checks the unit's flags,
 * then takes a centre, a spread and a speed from the faction's settings and hands the agent a
 * destination. It ends by refilling the timer, which is counted down outside this class.
 */
#include "units/bot_patrol.h"

#include <vector>

#include "engine/random.h"
#include "engine/scene.h"
#include "units/data_system.h"
#include "units/patrol_settings.h"

namespace units {
namespace {

constexpr float kRetryMin = 6.0f;
constexpr float kRetryMax = 9.0f;
constexpr float kSlowPaceMin = 1.0f;
constexpr float kSlowPaceMax = 3.0f;
constexpr float kIntervalSpread = 3.0f;

}  // namespace

// A failed lookup is not retried here; the loop tests the reference before it patrols and
// otherwise falls back to the retry delay.
void BotPatrol::OnCreate() {
    ThePatrolSystem = GetScene().FindComponentWithTag<PatrolSettings>(kPatrolSystemTag);
}

void BotPatrol::OnStart() { StartSequence(PatrolLoop()); }

engine::Sequence BotPatrol::PatrolLoop() {
    for (;;) {
        // A record removed on its own ends the loop rather than leave it reading freed slots.
        co_await engine::WaitUntil{[this] { return !TheBotCore || TheBotCore->Floats[BotFloat::PatrolTimer] <= 0.0f; }};
        if (!TheBotCore) co_return;
        BotBase& self = *TheBotCore;
        if (MayPatrol() && ThePatrolSystem) {
            CreateRandomMove(self.Faction);
            self.Floats[BotFloat::PatrolTimer] = GetPatrolInterval(self.Faction);
        } else {
            // Both branches must refill the timer: left at zero, the next wait would find its
            // condition already met.
            self.Floats[BotFloat::PatrolTimer] = Rng().Range(kRetryMin, kRetryMax);
        }
    }
}

// A weapon action alone does not hold the patrol of a unit that is not selected.
bool BotPatrol::MayPatrol() const {
    const std::vector<bool>& b = TheBotCore->Boolean;
    if (!b[BotBool::PatrolAllowed]) return false;
    if (b[BotBool::UnitFrozen] || b[BotBool::HasTarget] || b[BotBool::ForceMoving] || b[BotBool::ForceAttackOrder])
        return false;
    return !(b[BotBool::WeaponBusy] && b[BotBool::IsSelected]);
}

void BotPatrol::CreateRandomMove(BotFaction TheFaction) {
    const bool fixedPoint = ThePatrolSystem->TheBoolean[PatrolSlot::FixedPointPatrol + Index(TheFaction)];
    RandomPatrol(fixedPoint ? GetCustomPoint() : TheBotCore->GetTransform().Position());
}

glm::vec3 BotPatrol::GetCustomPoint() {
    const PatrolSettings& s = *ThePatrolSystem;
    const int f = Index(TheBotCore->Faction);
    const glm::vec3 own = TheBotCore->GetTransform().Position();
    std::vector<glm::vec3> points;
    for (int k = 0; k < PatrolSlot::PointsPerFaction; ++k) {
        // Points lie in one flat array, a block per faction; the same index selects the point and
        // its set flag.
        const int p = PatrolSlot::PointsPerFaction * f + k;
        if (s.TheBoolean[PatrolSlot::PointSet + p]) points.push_back(s.TheCustomPoints[p]);
    }
    // With no point set the unit patrols around itself, and the code below never reads from an
    // empty list.
    if (points.empty()) return own;
    if (!s.TheBoolean[PatrolSlot::UseNearestPoint + f])
        return points[Rng().Range(0, static_cast<int>(points.size()))];
    const glm::vec3* nearest = &points.front();
    for (const glm::vec3& p : points)
        if (glm::distance(own, p) < glm::distance(own, *nearest)) nearest = &p;  // the lower k keeps a tie
    return *nearest;
}

void BotPatrol::RandomPatrol(const glm::vec3& TheCenterPoint) {
    BotBase& self = *TheBotCore;
    const float r = GetPatrolRange(self.Faction);
    // Separate draws for x and z make the area a square: with r = 10 a corner is about 14.1 away.
    const float dx = Rng().Range(-r, r);
    const float dz = Rng().Range(-r, r);
    const float speed = GetPatrolSpeed(self.Faction);
    if (!self.Agent) return;
    self.Agent->SetSpeed(speed);
    self.Agent->SetDestination(FixRandomPoint({TheCenterPoint.x + dx, 0.0f, TheCenterPoint.z + dz}));
}

float BotPatrol::GetPatrolRange(BotFaction TheFaction) const {
    return ThePatrolSystem->TheFloats[PatrolSlot::PatrolRange + Index(TheFaction)];
}

float BotPatrol::GetPatrolSpeed(BotFaction TheFaction) {
    if (ThePatrolSystem->TheBoolean[PatrolSlot::FullSpeedSwitch + Index(TheFaction)])
        return TheBotCore->Floats[BotFloat::MoveSpeed];
    return Rng().Range(kSlowPaceMin, kSlowPaceMax);
}

float BotPatrol::GetPatrolInterval(BotFaction TheFaction) {
    // A setting of 5 gives a wait of 5 to 8.
    return ThePatrolSystem->TheFloats[PatrolSlot::PatrolInterval + Index(TheFaction)] +
           Rng().Range(0.0f, kIntervalSpread);
}

// Clamps to the map bounds, stored as min x, max x, min z, max z: with a max x of 50, an x of 60
// becomes 50. Without data the point passes unchanged.
glm::vec3 BotPatrol::FixRandomPoint(glm::vec3 ThePoint) const {
    const DataSystem* data = TheBotCore->TheData.get();
    if (!data) return ThePoint;
    const std::vector<float>& f = data->TheFloats;
    const int b = DataFloat::MapBounds;
    if (ThePoint.x < f[b]) ThePoint.x = f[b];
    if (ThePoint.z < f[b + 2]) ThePoint.z = f[b + 2];
    if (ThePoint.x > f[b + 1]) ThePoint.x = f[b + 1];
    if (ThePoint.z > f[b + 3]) ThePoint.z = f[b + 3];
    return ThePoint;
}

}  // namespace units
