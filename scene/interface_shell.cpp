/*
 * Builds the parts of a scene that surround the game itself: music, frame rate, the system page
 * and the bar that opens pages. The page canvas and the bar are found by name in the scene and
 * made on first use, so callers need no setup and each scene gets its own. RegisterPage ties a
 * page to the bar: it adds the page to the bar's shared list, widens the bar, and makes an opener
 * and a close button. BuildBattleShell prepares the ground's materials before the system page,
 * whose material button needs the pointer to them.
 */
#include "scene/interface_shell.h"

#include <vector>

#include "control/enable_objects.h"
#include "control/exit_game.h"
#include "control/music_player.h"
#include "control/scene_change.h"
#include "control/set_frame.h"
#include "control/terrain_material_set.h"
#include "control/ui_audio_play.h"
#include "engine/audio/sound_template.h"
#include "engine/game_object.h"
#include "engine/render/ground_renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scene/assets/asset_tables.h"
#include "scene/assets/sound_library.h"
#include "scene/battle_map.h"
#include "scene/interface_parts.h"
#include "ui/button.h"
#include "ui/map_material_reset_button.h"
#include "ui/spawn_shadow_button.h"

namespace scene {
namespace {

using engine::GameObject;

constexpr const char* kShellCanvasName = "Shell Canvas";
constexpr const char* kPageBarName = "Page Bar";
constexpr glm::vec2 kOpenerSize{170.0f, 60.0f};
constexpr glm::vec2 kShellButtonSize{240.0f, 70.0f};
constexpr float kGap = 8.0f;
constexpr float kMargin = 16.0f;

constexpr engine::Color kOpenerColor{0.25f, 0.3f, 0.36f, 1.0f};
constexpr engine::Color kCloseColor{0.3f, 0.3f, 0.34f, 1.0f};
// Mid grey, so that the switches' cyan and black labels both read.
constexpr engine::Color kSwitchColor{0.55f, 0.58f, 0.62f, 1.0f};
constexpr engine::Color kLeaveColor{0.45f, 0.12f, 0.12f, 1.0f};

// Built on the first call and shared by later ones, so the sound template is made once per run.
const std::vector<engine::TemplateRef>& MusicTracks() {
    static const std::vector<engine::TemplateRef> tracks = {
        engine::MakeSoundTemplate({"Music", assets::FindSound(assets::kMusicTrack), 0.35f, "Music", true, false}),
    };
    return tracks;
}

// The lookup by name is what keeps the canvas single; another object with this name would be taken
// for it.
GameObject& ShellCanvas(engine::Scene& scene) {
    if (GameObject* found = scene.FindByName(kShellCanvasName)) return *found;
    GameObject& canvas = scene.CreateObject(kShellCanvasName);
    canvas.AddComponent<engine::ui::Canvas>().sortOrder = 1;  // pages and the bar over the battle's panels
    return canvas;
}

// Starts with zero width, which RegisterPage sets as pages arrive. RegisterPage also relies on the
// EnableObjects added here and uses it without a null check.
GameObject& PageBar(engine::Scene& scene) {
    if (GameObject* found = scene.FindByName(kPageBarName)) return *found;
    GameObject& bar = AddElement(scene, kPageBarName, ShellCanvas(scene), kBottomRight, {-kMargin, kMargin},
                                 {0.0f, kOpenerSize.y});
    bar.AddComponent<control::EnableObjects>();  // every registered page, for closing them all
    return bar;
}

// Returns the script and not the object, so that the caller can assign onClick in the same
// statement.
ui::Button& AddShellButton(engine::Scene& s, const std::string& name, GameObject& parent, glm::vec2 position,
                           engine::Color color, std::string caption) {
    return AddButton(s, name, parent, kTopLeft, position, kShellButtonSize, color, std::move(caption))
        .AddComponent<ui::Button>();
}

// A grid of two columns and three rows, the title taking the top left cell. The size is 3 * 16 + 2
// * 240 = 528 by 4 * 16 + 3 * 70 = 274. `ground` is null when the scene has no suitable ground
// object.
void AddSystemPage(engine::Scene& s, control::TerrainMaterialSet* ground) {
    const glm::vec2 size{3 * kMargin + 2 * kShellButtonSize.x, 4 * kMargin + 3 * kShellButtonSize.y};
    GameObject& page = AddElement(s, "System Page", ShellCanvas(s), kCentre, {0.0f, 0.0f}, size);
    AddImage(page, kPanelColor, true);
    GameObject& title = AddElement(s, "System Page Title", page, kTopLeft, {kMargin, -kMargin}, kShellButtonSize);
    AddLabel(s, title, "系统", 34.0f);

    const float left = kMargin;
    // Columns start at 16 and 272, rows at -102 and -188, which leaves a margin of 16 at the right
    // and bottom. The top right cell stays free for the close button that RegisterPage adds.
    const float right = 2 * kMargin + kShellButtonSize.x;
    const float row1 = -(2 * kMargin + kShellButtonSize.y);
    const float row2 = row1 - kMargin - kShellButtonSize.y;

    // The first caption is made from kStartIndex, so the label names the starting material before
    // any tap.
    GameObject& material = AddButton(s, "Map Material Button", page, kTopLeft, {left, row1}, kShellButtonSize,
                                     kSwitchColor, ui::GroundMaterialLabel(control::TerrainMaterialSet::kStartIndex));
    auto& materialButton = material.AddComponent<ui::MapMaterialResetButton>();
    materialButton.TheText = ButtonLabel(material);
    materialButton.TheMaterialSet = ground;

    GameObject& shadow = AddButton(s, "Shadow Button", page, kTopLeft, {right, row1}, kShellButtonSize,
                                   kSwitchColor, "阴影");
    shadow.AddComponent<ui::SpawnShadowButton>().TheText = ButtonLabel(shadow);

    auto& change = page.AddComponent<control::SceneChange>();
    change.SceneName = {"menu"};
    change.DelayTime = kShellDelay;
    AddShellButton(s, "Menu Button", page, {left, row2}, kCloseColor, "返回菜单").onClick = {
        EnterSound(s), ui::Bind(change, &control::SceneChange::ChangeToScene0)};

    auto& exit = page.AddComponent<control::ExitGame>();
    exit.ExitDelay = kShellDelay;
    AddShellButton(s, "Exit Button", page, {right, row2}, kLeaveColor, "退出游戏").onClick = {
        EnterSound(s), ui::Bind(exit, &control::ExitGame::StartExitGame)};

    RegisterPage(s, "系统", page);
}

}  // namespace

// Captures the scene by reference, so the scene must outlive the buttons that hold the handler.
std::function<void()> EnterSound(engine::Scene& scene) {
    return [&scene] {
        control::PlayEnter(scene);
    };
}

// Creates both objects without looking for existing ones. BuildBattleShell already calls this, so
// a battle scene must not call it again.
void AddShellStarters(engine::Scene& scene) {
    scene.CreateObject("Music Player").AddComponent<control::MusicPlayer>().TheList = MusicTracks();
    scene.CreateObject("Set Frame").AddComponent<control::SetFrame>();
}

void BuildBattleShell(engine::Scene& scene) {
    AddShellStarters(scene);
    control::TerrainMaterialSet* ground = nullptr;
    // An object named "Ground" counts only if it also has a GroundRenderer; otherwise `ground`
    // stays null and no materials are set.
    if (GameObject* o = scene.FindByName("Ground"); o && o->GetComponent<engine::GroundRenderer>()) {
        ground = &o->AddComponent<control::TerrainMaterialSet>();
        for (int i = 0; i < 4; ++i) ground->TheMaterial[i] = BattleGroundMaterial(i);
    }
    AddSystemPage(scene, ground);
}

GameObject& RegisterPage(engine::Scene& scene, const std::string& caption, GameObject& page) {
    GameObject& bar = PageBar(scene);
    auto* all = bar.GetComponent<control::EnableObjects>();
    // Taken before the page is added, so it is the page's own index: 0 for the first page, 1 for
    // the second.
    const int slot = static_cast<int>(all->ObjectList.size());
    all->ObjectList.emplace_back(&page);
    auto* barRect = bar.GetComponent<engine::ui::RectTransform>();
    // There is no gap after the last opener: one page gives 170, two give 2 * 178 - 8 = 348. The
    // bar is pinned at its right end, so it grows to the left, and the openers, placed from its
    // left end, move with it.
    barRect->sizeDelta.x = (slot + 1) * (kOpenerSize.x + kGap) - kGap;
    page.SetActive(false);

    GameObject& opener = AddButton(scene, page.Name() + " Opener", bar, kTopLeft,
                                   {slot * (kOpenerSize.x + kGap), 0.0f}, kOpenerSize, kOpenerColor, caption);
    auto& own = opener.AddComponent<control::EnableObjects>();
    own.ObjectList = {engine::Ref<GameObject>(&page)};
    // The order matters. The bar's list includes this page too, so hiding after showing would
    // close the page that was just opened.
    opener.AddComponent<ui::Button>().onClick = {EnterSound(scene),
                                                 ui::Bind(*all, &control::EnableObjects::DisableObject),
                                                 ui::Bind(own, &control::EnableObjects::EnableObject)};

    GameObject& close = AddButton(scene, page.Name() + " Close", page, kTopRight, {-kGap, -kGap},
                                  {120.0f, 56.0f}, kCloseColor, "关闭");
    // Uses the opener's own list, which holds this page alone, so closing touches no other page.
    close.AddComponent<ui::Button>().onClick = {EnterSound(scene),
                                                ui::Bind(own, &control::EnableObjects::DisableObject)};
    return opener;
}

}  // namespace scene
