/*
 * Fills a scene with the menu: a camera and a ground plane first, then the sound player and shell
 * starters, then the canvas with its controls. The buttons hold no logic of their own. Each keeps
 * a list of click handlers, and the last one is bound to a component on the canvas that changes
 * the scene or quits. Taps on the grass take another path, through an invisible picture stretched
 * over the canvas to a spawner that holds the soldier's template.
 */
#include "scene/menu_scene.h"

#include "control/exit_game.h"
#include "control/scene_change.h"
#include "control/temp_spawn.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/ground_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/assets/sprite_library.h"
#include "scene/battle_map.h"
#include "scene/battle_services.h"
#include "scene/interface_parts.h"
#include "scene/interface_shell.h"
#include "ui/button.h"

namespace scene {
namespace {

using engine::GameObject;

// The two buttons are centred at y 40 and y -80, so 120 apart; at a height of 90 this leaves a gap
// of 30. A taller button needs new offsets below.
constexpr glm::vec2 kMenuButtonSize{360.0f, 90.0f};

// A soldier lying on the ground, for the taps on the grass.
engine::TemplateRef DroppedSoldier() {
    // Made on the first call and shared by later ones, so the sprite is not set up anew for each
    // menu.
    static const engine::TemplateRef soldier = engine::MakeTemplate("Dropped Soldier", [](GameObject& root) {
        GameObject& look = root.AddChild("Picture");
        // Tipping the child by 90 degrees lays the picture flat and leaves the root's own rotation
        // free for a turn about the vertical.
        look.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        look.GetTransform().SetLocalScale(glm::vec3(1.5f));
        auto& r = look.AddComponent<engine::SpriteRenderer>();
        r.sprite = assets::FindSprite("body.GUR.soldier");
        r.castsShadow = true;
    });
    return soldier;
}

void BuildGrass(engine::Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0.0f, 40.0f, 0.0f});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 6.0f;
    camera.renderShadows = true;
    GameObject& ground = s.CreateObject("Ground");
    auto& g = ground.AddComponent<engine::GroundRenderer>();
    g.size = {120.0f, 60.0f};
    g.material = BattleGroundMaterial(kStartGroundMaterial);
}

// Returns the button so that the caller can append its action; the click sound is already in the
// list by then.
ui::Button& AddMenuButton(engine::Scene& s, const std::string& name, GameObject& canvas, float y,
                          engine::Color color, std::string caption) {
    GameObject& o = AddButton(s, name, canvas, kCentre, {0.0f, y}, kMenuButtonSize, color, std::move(caption));
    // The label is looked up on the finished button, and a button without one just keeps its size
    // settings.
    if (engine::ui::Text* label = ButtonLabel(o)) label->fontSize = 40.0f;
    auto& button = o.AddComponent<ui::Button>();
    button.onClick.push_back(EnterSound(s));
    return button;
}

void BuildMenuInterface(engine::Scene& s) {
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();

    // Under everything else: taps that reach the grass drop a soldier.
    auto& dropper = s.CreateObject("Temp Spawn").AddComponent<control::TempSpawn>();
    dropper.TheSpawnObject = DroppedSoldier();
    // Nothing here sets a depth, so its place below the title and the buttons rests on being
    // created before them.
    GameObject& grass = s.CreateObject("Menu Grass", &canvas);
    grass.AddComponent<engine::ui::RectTransform>().Stretch();
    // Zero in each component, alpha included: the picture is there to be tapped and shows nothing.
    AddImage(grass, engine::Color(0.0f), true);
    grass.AddComponent<control::Temp>().TheSpawnScript = &dropper;

    // Offsets count upwards from the anchor: -120 hangs the title below the top edge, while the
    // hint's 60 lifts it above the bottom one.
    GameObject& title = AddElement(s, "Menu Title", canvas, kTopCentre, {0.0f, -120.0f}, {900.0f, 140.0f});
    AddImage(title, kPanelColor, false);
    AddLabel(s, title, "战场沙盒", 84.0f);

    auto& change = canvas.AddComponent<control::SceneChange>();
    change.SceneName = {"battle"};
    // The scene change and the exit wait equally long, since both take kShellDelay.
    change.DelayTime = kShellDelay;
    AddMenuButton(s, "Battle Button", canvas, 40.0f, {0.2f, 0.36f, 0.72f, 1.0f}, "开始战斗")
        .onClick.push_back(ui::Bind(change, &control::SceneChange::ChangeToScene0));

    auto& exit = canvas.AddComponent<control::ExitGame>();
    exit.ExitDelay = kShellDelay;
    AddMenuButton(s, "Exit Button", canvas, -80.0f, {0.45f, 0.12f, 0.12f, 1.0f}, "退出游戏")
        .onClick.push_back(ui::Bind(exit, &control::ExitGame::StartExitGame));

    GameObject& hint = AddElement(s, "Menu Hint", canvas, {0.5f, 0.0f}, {0.0f, 60.0f}, {900.0f, 60.0f});
    AddLabel(s, hint, "点击草地放下一名士兵", 30.0f);
}

}  // namespace

void BuildMenu(engine::Scene& target) {
    BuildGrass(target);
    AddInterfaceSoundPlayer(target);
    AddShellStarters(target);
    BuildMenuInterface(target);
}

}  // namespace scene
