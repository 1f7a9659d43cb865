#pragma once
// A headless world for placement and map-input tests: the registry, the
// control services, the battle interface over a camera at the origin, and the
// unit templates with a scripted mover. Pointer events go through the
// interface as the mouse's do; frames are 60 Hz.
#include <string>

#include "control/auto_spawn_system.h"
#include "control/control_system.h"
#include "control/input_panel.h"
#include "control/patrol_system.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "control/ui_objects.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "scene/battle_interface.h"
#include "scene/battle_objects.h"
#include "scene/battle_services.h"
#include "scene/unit_templates.h"
#include "units/bot_base.h"
#include "units/data_system.h"
#include "../units/unit_test_world.h"

namespace control_tests {

using units::BotBase;
namespace BotBool = units::BotBool;
namespace DataUI = units::DataUI;

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr glm::vec4 kBounds{-50.0f, 50.0f, -30.0f, 30.0f};

struct ControlWorld {
    engine::Scene scene{11};
    units::DataSystem* data = nullptr;
    control::SpawnSystem* spawn = nullptr;
    control::ControlSystem* controls = nullptr;
    control::PatrolSystem* patrol = nullptr;
    control::AutoSpawnSystem* waves = nullptr;
    control::InputPanel* input = nullptr;

    ControlWorld() {
        scene::RegistryData registry;
        registry.mapBounds = kBounds;
        data = &scene::CreateBattleServices(scene, registry);
        engine::GameObject& cam = scene.CreateObject("Main Camera");
        cam.GetTransform().SetPosition({0.0f, 40.0f, 0.0f});
        cam.AddComponent<engine::Camera>().orthographicSize = 40.0f;  // 80 by 142 units on screen
        scene::CreateControlServices(scene, scene::MakeUnitTemplates(ScriptedParts()));
        scene::BuildBattleInterface(scene, *data);
        engine::ui::UiSystem::Of(scene);
        spawn = scene.FindComponentWithTag<control::SpawnSystem>(control::kSpawnSystemTag);
        controls = scene.FindComponentWithTag<control::ControlSystem>(control::kControlSystemTag);
        patrol = scene.FindComponentWithTag<control::PatrolSystem>(control::kPatrolSystemTag);
        waves = scene.FindComponentWithTag<control::AutoSpawnSystem>(control::kAutoSpawnSystemTag);
        input = data->TheUIObjects[DataUI::InputLayer]->GetComponent<control::InputPanel>();
        Frames(1);
    }

    static scene::UnitTemplateParts ScriptedParts() {
        scene::UnitTemplateParts parts;
        parts.physics = [](engine::GameObject& root) -> units::UnitMover* {
            return &root.AddComponent<unit_tests::ScriptedMover>();
        };
        return parts;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }

    glm::vec2 ScreenOf(float x, float z) const {
        return engine::Camera::Main(const_cast<engine::Scene&>(scene))->WorldToScreen({x, 0.0f, z});
    }
    engine::ui::UiSystem& Router() { return engine::ui::UiSystem::Of(scene); }
    void Press(float x, float z) { Router().PointerDown(ScreenOf(x, z)); }
    void Drag(float x, float z) { Router().PointerMove(ScreenOf(x, z)); }
    void Release(float x, float z) { Router().PointerUp(ScreenOf(x, z)); }
    void Tap(float x, float z) {
        Press(x, z);
        Release(x, z);
    }
    // A click on a shown interface element, at its centre.
    void Click(const std::string& name) {
        engine::GameObject* o = scene.FindByName(name);
        ASSERT_NE(o, nullptr) << name;
        const auto centre = Router().ElementCentre(*o);
        ASSERT_TRUE(centre.has_value()) << name << " is not shown";
        Router().PointerDown(*centre);
        Router().PointerUp(*centre);
    }
    // Arms unit button k (1..50) by a click on it, turning to its page first.
    void ArmButton(int k) {
        const int page = (k - 1) / scene::kUnitButtonsPerPage + 1;
        Click("Unit Page Tab " + std::to_string(page));
        Frames(1);  // the page's buttons start
        Click(control::ArmingOperations()[k - 1].name);
    }

    std::vector<BotBase*> Units() const {
        std::vector<BotBase*> out;
        for (const auto& o : scene.FindAllWithTag("Bot"))
            if (BotBase* b = o->GetComponent<BotBase>()) out.push_back(b);
        return out;
    }
    int Count(const std::string& name) const {
        int n = 0;
        scene.ForEachObject([&](engine::GameObject& o) { n += o.Name() == name; });
        return n;
    }
    bool Shown(int uiSlot) const { return data->TheUIObjects[uiSlot]->ActiveSelf(); }
    // Places one unit of button k at (x, z) and closes placement again.
    BotBase& Place(int button, float x, float z) {
        ArmButton(button);
        Tap(x, z);
        Click("Mode Close Button");
        Frames(1);
        return *Units().back();
    }
    // A key held for exactly one frame.
    void TapKey(engine::Key k) {
        scene.GetInput().SetKey(k, true);
        Frames(1);
        scene.GetInput().SetKey(k, false);
    }
    bool LayerCatches() const { return control::InputLayerCatching(*data); }
};

}  // namespace control_tests
