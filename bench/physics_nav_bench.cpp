// Cost of one simulated frame against the number of units: N units walk to
// random points on a map with walls (bodies, colliders, agents), each doing one
// sight sweep and two ray casts every 0.5 s and one overlap sphere every second.
// The map grows with N so that every N sees the same crowding (one unit per
// 20 square units), and once more on a fixed 200 x 200 map.
//
// A second table walks the same agents (navigation only, no bodies) with our
// steering on Detour path queries and with DetourCrowd, which led to the choice
// of the former.
//
//   build/bench/physics_nav_bench [frames]
#include <DetourCrowd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bench/bench_input.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_impl.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene.h"

using namespace engine;

namespace {

// Each measurement builds its own World from the same seed, steps it through MillisPerFrame and
// gives back one figure, so no column inherits state from another. FullFrame times units with
// bodies whose Walker components send physics queries. OwnSteering and DetourCrowd start from the
// same body-free World, and the second takes only the mesh and the start positions from it. main
// prints both tables and turns the first and last rows into growth exponents.
constexpr float kFrame = 1.0f / 60.0f;
// One simulated second, as long as the largest starting offset of a Walker timer, so the checks
// are under way before timing begins.
constexpr int kWarmupFrames = 60;
// Half a simulated second, one full sight period, so each run carries about the same share of
// sight checks.
constexpr int kRunFrames = 30;
// 2000 units need 40000 square units, a side of 200, so the last row has the same size in both map
// columns.
constexpr float kAreaPerUnit = 20.0f;
constexpr float kSightRange = 40.0f;

struct Map {
    float side = 0.0f;
    std::vector<NavObstacle> walls;
};

// A side of 200 gives 40000 / 400 + 1 = 101 walls. Walls may overlap, and the margin of 5 needs a
// side above 10.
Map MakeMap(float side, Random& rng) {
    Map m;
    m.side = side;
    const int count = static_cast<int>(side * side / 400.0f) + 1;  // a wall per 20 x 20
    for (int i = 0; i < count; ++i) {
        NavObstacle w;
        // Braces evaluate from left to right, so the draws keep their order and a seed gives the
        // same map again.
        w.center = {rng.Range(5.0f, side - 5.0f), rng.Range(5.0f, side - 5.0f)};
        w.halfExtents = {rng.Range(0.5f, 1.0f), rng.Range(2.0f, 6.0f)};
        w.yawDegrees = rng.Range(0.0f, 180.0f);
        m.walls.push_back(w);
    }
    return m;
}

// The point is not tested against the walls and may lie inside one. Callers that need a place on
// the mesh look up the nearest one themselves.
glm::vec3 RandomPoint(const Map& m, Random& rng) {
    return {rng.Range(1.0f, m.side - 1.0f), 0.0f, rng.Range(1.0f, m.side - 1.0f)};
}


// What a unit asks of the engine, on the unit's own timers.
struct Walker : Component {
    // Both pointers lead into the World that made this unit, which has to stay in place while the
    // scene steps.
    const Map* map = nullptr;
    std::vector<GameObject*>* all = nullptr;
    uint32_t unitMask = 0, wallMask = 0;
    float sightTimer = 0.0f, overlapTimer = 0.0f;
    size_t seen = 0;

    void OnFrame(float dt) override {
        NavAgent& agent = *GetComponent<NavAgent>();
        if (!agent.HasPath()) agent.SetDestination(RandomPoint(*map, Rng()));
        PhysicsWorld& physics = Physics(GetScene());
        const glm::vec3 here = GetTransform().Position();
        if ((sightTimer -= dt) <= 0.0f) {
            // Adding the period instead of resetting the timer keeps the overshoot, so the rate
            // stays at two checks a second whatever the frame time.
            sightTimer += 0.5f;
            // The pick may be the unit itself, which makes the distance 0. The size is not a valid
            // index, so the upper bound has to be exclusive.
            const GameObject* other = (*all)[Rng().Range(0, static_cast<int>(all->size()))];
            const glm::vec3 to = other->GetTransform().Position() - here;
            // Units 55 apart are checked over 40, units 25 apart over 25.
            const float d = std::min(glm::length(to), kSightRange);
            if (physics.SphereCast(here, 3.0f, to, d, unitMask)) ++seen;
            if (physics.Raycast(here, to, d, wallMask)) ++seen;
            if (physics.Raycast(here, to, d, unitMask)) ++seen;
        }
        if ((overlapTimer -= dt) <= 0.0f) {
            overlapTimer += 1.0f;
            seen += physics.OverlapSphere(here, 11.0f, unitMask).size();
        }
    }
};

struct World {
    Scene scene{42};
    Map map;
    std::vector<GameObject*> units;

    World(int n, float side, bool bodies) {
        map = MakeMap(side, scene.Rng());
        const int wallLayer = scene.LayerByName("Wall");
        const int botLayer = scene.LayerByName("Bot");
        for (const NavObstacle& w : map.walls) {
            GameObject& o = scene.CreateObject("wall");
            o.SetLayer(wallLayer);
            o.GetTransform().SetPosition({w.center.x, 0, w.center.y});
            o.GetTransform().SetEulerAngles({0, w.yawDegrees, 0});
            // Colliders take full sizes and obstacles half sizes: half extents of 0.75 and 4
            // become a box of 1.5 x 1 x 8.
            o.AddComponent<BoxCollider>().size = {2 * w.halfExtents.x, 1, 2 * w.halfExtents.y};
        }
        NavBuildSettings s;
        s.max = {side, side};
        // The mesh is built from the obstacle list, not from the colliders, and must exist before
        // the units below ask it for their places.
        if (!Navigation(scene).Build(s, map.walls)) std::abort();
        for (int i = 0; i < n; ++i) {
            const glm::vec3 at = *Navigation(scene).NearestPoint(RandomPoint(map, scene.Rng()));
            GameObject& o = scene.CreateObject("unit");
            o.SetLayer(botLayer);
            o.GetTransform().SetPosition(at);
            NavAgent& agent = o.AddComponent<NavAgent>();
            // Speed and acceleration equal those given to dtCrowd below, so both kinds of steering
            // move agents under the same limits.
            agent.speed = 3.5f;
            agent.acceleration = 8.0f;
            if (bodies) {
                o.AddComponent<SphereCollider>();
                o.AddComponent<RigidBody>();
                Walker& w = o.AddComponent<Walker>();
                w.map = &map;
                w.all = &units;
                w.unitMask = Scene::LayerMask(botLayer);
                w.wallMask = Scene::LayerMask(wallLayer);
                // Random first delays spread the checks over the frames; equal ones would make all
                // units check in the same frame.
                w.sightTimer = scene.Rng().Range(0.0f, 0.5f);
                w.overlapTimer = scene.Rng().Range(0.0f, 1.0f);
            }
            units.push_back(&o);
        }
    }
};

// The median over runs of 30 frames, so that a busy machine's pauses do not count.
double MillisPerFrame(const std::function<void()>& frame, int frames) {
    for (int i = 0; i < kWarmupFrames; ++i) frame();
    std::vector<double> runs;
    // Frames round up to whole runs: 100 gives 4 runs, 120 frames. At least 1 is needed, or there
    // would be no run to take the median of.
    for (int done = 0; done < frames; done += kRunFrames) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRunFrames; ++i) frame();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        runs.push_back(spent.count() / kRunFrames);
    }
    // Only the middle element has to be in place. With 20 runs it is index 10, the upper of the
    // two middle ones.
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
}

double FullFrame(int n, float side, int frames) {
    World w(n, side, true);
    return MillisPerFrame([&] { w.scene.Step(kFrame); }, frames);
}

// Navigation only: agents without bodies, re-targeted when they arrive.
double OwnSteering(int n, int frames) {
    World w(n, std::sqrt(n * kAreaPerUnit), false);
    Random& rng = w.scene.Rng();
    return MillisPerFrame(
        [&] {
            for (GameObject* u : w.units) {
                NavAgent& a = *u->GetComponent<NavAgent>();
                // Path requests count towards the timed frame, as retargeting does in DetourCrowd.
                if (!a.HasPath()) a.SetDestination(RandomPoint(w.map, rng));
            }
            w.scene.Step(kFrame);
        },
        frames);
}

// The scene is never stepped here, so its own agents stand idle and only the crowd update and the
// arrival checks are timed.
double DetourCrowd(int n, int frames, bool avoidance) {
    World w(n, std::sqrt(n * kAreaPerUnit), false);
    NavMesh::Impl& nav = Navigation(w.scene).impl();
    Random& rng = w.scene.Rng();
    // Declared after the World, so the crowd is freed before the mesh it refers to.
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    crowd->init(n, 0.5f, nav.mesh.get());
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2.0f;
    p.maxAcceleration = 8.0f;
    p.maxSpeed = 3.5f;
    p.collisionQueryRange = 6.0f;
    p.pathOptimizationRange = 15.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // separationWeight has an effect only when the separation flag is set here.
    if (avoidance) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const float extents[3] = {2, 4, 2};
    auto retarget = [&](int i) {
        const glm::vec3 t = RandomPoint(w.map, rng);
        const float c[3] = {t.x, 0, t.z};
        dtPolyRef ref;
        float nearest[3];
        crowd->getNavMeshQuery()->findNearestPoly(c, extents, crowd->getFilter(0), &ref, nearest);
        crowd->requestMoveTarget(i, ref, nearest);
    };
    for (int i = 0; i < n; ++i) {
        const glm::vec3 at = w.units[i]->GetTransform().Position();
        const float pos[3] = {at.x, 0, at.z};
        // A new crowd fills its slots in order and none is removed, so agent i is unit i. It must
        // be added before it can get a target.
        crowd->addAgent(pos, &p);
        retarget(i);
    }
    return MillisPerFrame(
        [&] {
            crowd->update(kFrame, nullptr);
            for (int i = 0; i < n; ++i) {
                const dtCrowdAgent* a = crowd->getAgent(i);
                const float dx = a->npos[0] - a->targetPos[0], dz = a->npos[2] - a->targetPos[2];
                // Arrival is within 0.5 on the ground, compared squared: offsets of 0.3 and 0.3
                // give 0.18 and a new target, 0.4 and 0.4 give 0.32 and none.
                if (dx * dx + dz * dz < 0.25f) retarget(i);
            }
        },
        frames);
}

// The power e in time ~ n^e: twice the units at four times the time gives log 4 / log 2 = 2. The
// cast prevents integer division.
double Exponent(double t0, double t1, int n0, int n1) { return std::log(t1 / t0) / std::log(double(n1) / n0); }

}  // namespace

int main(int argc, char** argv) {
    const auto given = argc == 1 ? std::optional<unsigned long long>(600)
                       : argc == 2 ? bench::ReadWhole(argv[1], 1, 1000000)
                                   : std::nullopt;
    if (!given) {
        std::fprintf(stderr, "usage: physics_nav_bench [FRAMES], FRAMES from 1 to 1000000\n");
        return 2;
    }
    const int frames = static_cast<int>(*given);
    // The arrays of four below and the 100 and 2000 passed to Exponent must follow this list.
    const int sizes[] = {100, 500, 1000, 2000};

    std::printf("One simulated frame (1/60 s): median of runs of %d frames, %d frames after %d warm-up frames, "
                "one core\n\n",
                kRunFrames, frames, kWarmupFrames);
    std::printf("| N | map side | ms per frame | fixed 200 x 200 map: ms per frame |\n|---|---|---|---|\n");
    double grown[4], fixed[4];
    for (int i = 0; i < 4; ++i) {
        const float side = std::sqrt(sizes[i] * kAreaPerUnit);
        grown[i] = FullFrame(sizes[i], side, frames);
        fixed[i] = FullFrame(sizes[i], 200.0f, frames);
        std::printf("| %d | %.0f | %.3f | %.3f |\n", sizes[i], side, grown[i], fixed[i]);
    }
    // The N log N reference is the same formula fed with 460.5 and 15202, which gives about 1.17.
    std::printf("\nGrowth exponent from N = 100 to N = 2000: %.2f (same crowding), %.2f (fixed map); "
                "N log N would be %.2f\n\n",
                Exponent(grown[0], grown[3], 100, 2000), Exponent(fixed[0], fixed[3], 100, 2000),
                Exponent(100 * std::log(100.0), 2000 * std::log(2000.0), 100, 2000));

    std::printf("Navigation only, ms per frame\n\n");
    std::printf("| N | Detour paths + own steering | DetourCrowd | DetourCrowd with avoidance |\n|---|---|---|---|\n");
    // The order in which the arguments are evaluated is unspecified, which does no harm because
    // each call has its own World.
    for (int n : sizes)
        std::printf("| %d | %.3f | %.3f | %.3f |\n", n, OwnSteering(n, frames), DetourCrowd(n, frames, false),
                    DetourCrowd(n, frames, true));
    return 0;
}
