// The orders script of the README: a rifleman is selected, ordered to a point,
// fires at a pressed point, reloads, is followed and then driven; each effect
// shows in a dump.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/headless.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "scene/scenes.h"
#include "support/temp_path.h"

namespace {

using nlohmann::json;

// The test plays the script in the docs directory itself, so a changed time or point in
// orders.json also changes what the assertions below have to expect.
const std::filesystem::path kScript = std::filesystem::path(SANDBOX_DOCS_DIR) / "orders.json";

// A dump that was not written leaves the stream unreadable, and json::parse throws on it, so the
// test stops here instead of failing at a later lookup.
json Load(const std::filesystem::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

// Returns the first match as a pointer into the dump, which has to outlive it. An empty tag
// accepts any object of that name; the unit needs the tag "Bot" because its placement button is
// called "GUR M4" too.
const json* ObjectNamed(const json& dump, const std::string& name, const std::string& tag = "") {
    for (const json& o : dump["objects"])
        if (o["name"] == name && (tag.empty() || o["tag"] == tag)) return &o;
    return nullptr;
}

const json* ObjectTagged(const json& dump, const std::string& tag) {
    for (const json& o : dump["objects"])
        if (o["tag"] == tag) return &o;
    return nullptr;
}

int CountTagged(const json& dump, const std::string& tag) {
    int n = 0;
    for (const json& o : dump["objects"]) n += o["tag"] == tag;
    return n;
}

}  // namespace

// The whole run finishes before anything is checked; the assertions then read the saved dumps in
// time order, one moment for each order in the script.
TEST(OrdersScript, SelectsMovesFiresReloadsFollowsAndDrivesTheUnit) {
    engine::Scene scene(1);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    engine::ui::UiSystem::Of(scene);
    const test_support::ScratchDir dir("orders_script_test");
    engine::HeadlessOptions run;
    run.seconds = 11.0;
    run.scriptPath = kScript.string();
    run.dumpPath = (dir / "orders.json").string();
    // Each time becomes a suffix of the dump's file name without trailing zeros, so 9.0 is read
    // back as "orders-9"; the state at the end of the run, 11 s, goes to plain "orders".
    run.dumpTimes = {1.1, 2.9, 4.2, 5.1, 9.0};
    ASSERT_EQ(engine::RunHeadless(scene, run), 0);

    // Owns its dump because the accessors return references into it. They dereference their
    // lookups unchecked, so the unit's presence is asserted before unit() is first used.
    struct Moment {
        json dump;
        const json& unit() const { return *ObjectNamed(dump, "GUR M4", "Bot"); }
        const json& bot() const { return unit()["components"]["BotBase"]; }
        const json& flags() const { return bot()["Boolean"]; }
        const json& control() const { return (*ObjectTagged(dump, "Control System"))["components"]["ControlSystem"]; }
        const json& camera() const { return (*ObjectNamed(dump, "Main Camera"))["position"]; }
    };
    auto at = [&](const std::string& stem) { return Moment{Load(dir / (stem + ".json"))}; };

    const Moment selected = at("orders-1.1");
    ASSERT_NE(ObjectNamed(selected.dump, "GUR M4", "Bot"), nullptr);
    EXPECT_TRUE(selected.flags()["IsSelected"]);
    EXPECT_EQ(selected.control()["CurrentBot"], selected.unit()["id"]);
    EXPECT_EQ(CountTagged(selected.dump, "Lock Icon"), 1);

    const Moment moving = at("orders-2.9");
    EXPECT_TRUE(moving.flags()["ForceMoving"]);
    // Whole coordinates have exact binary values, so the ordered point can be compared with plain
    // equality.
    EXPECT_EQ(moving.bot()["ForcePosition"]["ForceMovePoint"], json::array({2008.0, 0.0, 1004.0}));
    // The unit only has to be past x 2000; it need not have reached 2008 yet.
    EXPECT_GT(moving.unit()["position"][0].get<float>(), 2000.0f);

    const Moment firing = at("orders-4.2");
    EXPECT_TRUE(firing.flags()["ForceAttackOrder"]);
    EXPECT_EQ(firing.bot()["ForcePosition"]["ForceAttackPoint"], json::array({2019.0, 0.0, 1006.0}));
    EXPECT_LT(firing.bot()["Ints"]["RoundsLoaded"].get<int>(), 30);
    EXPECT_GT(CountTagged(firing.dump, "Bullet"), 0);

    const Moment reloading = at("orders-5.1");
    EXPECT_FALSE(reloading.flags()["ForceAttackOrder"]);
    EXPECT_TRUE(reloading.flags()["WeaponBusy"]);

    const Moment following = at("orders-9");
    EXPECT_GT(following.bot()["Ints"]["RoundsLoaded"].get<int>(), 20);
    EXPECT_TRUE(following.control()["Boolean"]["FollowBot"]);
    // Only x and z are compared, since the camera keeps its own height.
    EXPECT_EQ(following.camera()[0], following.unit()["position"][0]);
    EXPECT_EQ(following.camera()[2], following.unit()["position"][2]);

    const Moment driven = at("orders");
    EXPECT_FALSE(driven.flags()["MoveAllowed"]);
    EXPECT_FALSE(driven.flags()["PatrolAllowed"]);
    const json& move = (*ObjectTagged(driven.dump, "Move System"))["components"]["KeyBoardMove"];
    EXPECT_TRUE(move["Boolean"]["DirectDrive"]);
    // Measured from the 9 s dump: more than 8 units in a push of 1.5 s means an average above 5.3
    // units a second.
    const float z = driven.unit()["position"][2].get<float>();
    EXPECT_GT(z, following.unit()["position"][2].get<float>() + 8.0f);  // pushed forward for 1.5 s
    EXPECT_NEAR(driven.camera()[2].get<float>(), z, 0.5f);  // the camera stays on it
}
