// A scripted click on an element that has never been shown does what a
// player's tap on the shown element does: the element starts first, as
// showing it would start it.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "control/spawn_system.h"
#include "engine/input_script.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scene/interface_parts.h"
#include "scene/scenes.h"
#include "ui/all_units_settings.h"
#include "units/bot_base.h"
#include "units/data_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Battle {
    engine::Scene scene{3};
    engine::InputScript script;

    explicit Battle(const char* events) {
        EXPECT_TRUE(scene::BuildScene(scene, "battle"));
        engine::ui::UiSystem::Of(scene);
        script = engine::InputScript::FromJson(nlohmann::json::parse(events));
        scene.StartPending();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            script.ApplyDue(scene, scene.Time() + kFrame);
            scene.Step(kFrame);
        }
    }
    units::DataSystem& Data() { return *scene.FindComponentWithTag<units::DataSystem>("Data System"); }
};

}  // namespace

TEST(ScriptClick, AUnitButtonOnAPageNotYetShownArmsItsKind) {
    // "APR VSS" is the last of the 50 buttons, on the third page of the unit panel.
    Battle b(R"([{"at": 0.1, "click": "APR VSS"},
                 {"at": 0.2, "press": {"world": [2000, 1000]}}, {"at": 0.25, "release": {}}])");
    ASSERT_FALSE(b.scene.FindByName("APR VSS")->ActiveInHierarchy());
    b.Frames(30);
    auto* spawn = b.scene.FindComponentWithTag<control::SpawnSystem>("Spawn System");
    ASSERT_NE(spawn, nullptr);
    EXPECT_TRUE(spawn->AllowSpawn);
    ASSERT_TRUE(spawn->TheBots[control::kArmedSlot]);
    EXPECT_EQ(spawn->TheBots[control::kArmedSlot]->name, "APR VSS");
    int placed = 0;
    b.scene.ForEachObject([&](engine::GameObject& o) { placed += o.Tag() == "Bot" && o.Name() == "APR VSS"; });
    EXPECT_EQ(placed, 1) << "the map tap places the armed kind";
    EXPECT_FALSE(b.scene.FindByName("APR VSS")->ActiveInHierarchy()) << "the click shows no page";
}

TEST(ScriptClick, ANewUnitSwitchClickedBeforeItsPageOpensKeepsItsState) {
    // The switch turns patrols off for new units; the page opens afterwards.
    Battle b(R"([{"at": 0.1, "click": "New Unit 0"}, {"at": 0.3, "click": "Settings Page Opener"}])");
    b.Frames(30);
    auto* button = b.scene.FindByName("New Unit 0")->GetComponent<ui::NewSpawnSetButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(b.scene.FindByName("New Unit 0")->ActiveInHierarchy()) << "the page is open";
    EXPECT_FALSE(b.Data().TheBoolean[units::DataBool::NewBotPatrol]);
    EXPECT_FALSE(button->TheBoolean) << "the shown state changes only together with the registry's";
    EXPECT_EQ(scene::ButtonLabel(button->Object())->text, "新单位巡逻：关闭");
}
