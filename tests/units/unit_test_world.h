#pragma once
// A headless world for unit tests: the registry and pause switch, units made
// from the scene's templates, a scripted mover, fixed 60 Hz frames.
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "scene/battle_objects.h"
#include "scene/unit_templates.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"
#include "units/data_system.h"
#include "units/frozen_system.h"

namespace unit_tests {

using units::BotBase;
using units::BotFaction;
using units::BotType;

// Records what the unit asks of its agent and body; arrives when told to.
struct MoverLog {
    int destinations = 0;
    int pathResets = 0;
    int removals = 0;
    float speed = 0.0f;
    float acceleration = 8.0f;
    float mass = 5.0f;
    glm::vec3 destination{0.0f};
    float remaining = 0.0f;  // what RemainingDistance reports
};

class ScriptedMover : public units::UnitMover {
public:
    std::shared_ptr<MoverLog> log = std::make_shared<MoverLog>();
    void SetSpeed(float s) override { log->speed = s; }
    void SetAcceleration(float a) override { log->acceleration = a; }
    void SetDestination(const glm::vec3& p) override {
        log->destination = p;
        ++log->destinations;
    }
    float RemainingDistance() const override { return log->remaining; }
    void ResetPath() override { ++log->pathResets; }
    void SetMass(float m) override { log->mass = m; }
    void RemoveParts() override {
        ++log->removals;
        GetScene().Destroy(this);
    }
};

inline constexpr float kFrame = 1.0f / 60.0f;

struct UnitTestWorld {
    engine::Scene scene;
    units::DataSystem* data = nullptr;

    explicit UnitTestWorld(uint64_t seed = 7) : scene(seed) {
        data = &scene::CreateBattleServices(scene, scene::RegistryData{});
    }

    // A unit from the template of that faction and kind, with a scripted mover.
    BotBase& Spawn(BotFaction f, BotType t, glm::vec3 at = glm::vec3(0.0f)) {
        return SpawnFrom(*Template(f, t), at);
    }
    BotBase& SpawnFrom(const engine::Template& t, glm::vec3 at) {
        return *scene.Instantiate(t, at).GetComponent<BotBase>();
    }
    static engine::TemplateRef Template(BotFaction f, BotType t) {
        scene::UnitTemplateParts parts;
        parts.physics = [](engine::GameObject& root) -> units::UnitMover* {
            return &root.AddComponent<ScriptedMover>();
        };
        return scene::MakeUnitTemplate({"Test Unit", f, t}, parts);
    }
    static MoverLog& Mover(const BotBase& bot) { return *bot.GetComponent<ScriptedMover>()->log; }

    // A unit the physics queries see (a sphere on the "Bot" layer) whose searches run by hand.
    BotBase& Solid(BotFaction f, BotType t, glm::vec3 at, float radius = 1.0f) {
        BotBase& b = Spawn(f, t, at);
        b.Object().AddComponent<engine::SphereCollider>().radius = radius;
        b.Floats[units::BotFloat::SearchTimer] = 1000.0f;
        return b;
    }
    void Wall(glm::vec3 at, glm::vec2 size) {
        engine::GameObject& w = scene.CreateObject("wall");
        w.SetLayer(scene.LayerByName("Wall"));
        w.GetTransform().SetPosition(at);
        w.AddComponent<engine::BoxCollider>().size = {size.x, 1.0f, size.y};
    }

    int Int(int slot) const { return data->TheInts[slot]; }
    void SetFrozen(bool frozen) { scene.FindComponentWithTag<units::FrozenSystem>("Frozen System")->IsFrozen = frozen; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

}  // namespace unit_tests
