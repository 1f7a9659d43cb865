#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/dump.h"
#include "engine/scene.h"

using namespace engine;
using nlohmann::json;

// Objects come in scene order, each with its id and, when it has one, its
// parent's id; "active" is whether it is active with its parents.
TEST(Dump, ObjectsComeInSceneOrderEachNamingItsParentById) {
    Scene scene;
    GameObject& unit = scene.CreateObject("unit");
    GameObject& part = unit.AddChild("part");
    scene.CreateObject("other");
    part.AddChild("inner");
    unit.SetActive(false);
    const json objects = DumpScene(scene)["objects"];
    ASSERT_EQ(objects.size(), 4u);
    const struct {
        const char* name;
        int id, parent;  // -1: none
    } expected[] = {{"unit", 0, -1}, {"part", 1, 0}, {"other", 2, -1}, {"inner", 3, 1}};
    for (size_t i = 0; i < objects.size(); ++i) {
        const json& o = objects[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(o["name"], expected[i].name);
        EXPECT_EQ(o["id"], expected[i].id);
        EXPECT_EQ(o.value("parent", -1), expected[i].parent);
        EXPECT_EQ(o["active"], expected[i].name == std::string("other"));
    }
}

// The frame rate the scene asked for, -1 until one asks.
TEST(Dump, TheTargetFrameRateIsTheOneTheSceneAskedFor) {
    Scene scene;
    EXPECT_EQ(DumpScene(scene)["targetFrameRate"], -1);
    scene.App().SetTargetFrameRate(30);
    EXPECT_EQ(DumpScene(scene)["targetFrameRate"], 30);
}

// What is destroyed is gone from the dump at once, before the frame that frees it.
TEST(Dump, ADestroyedComponentOrObjectIsLeftOutAtOnce) {
    struct Part : Component {
        void Dump(json& out) const override { out["shown"] = true; }
    };
    Scene scene;
    GameObject& unit = scene.CreateObject("unit");
    Part& part = unit.AddComponent<Part>();
    GameObject& gone = unit.AddChild("gone");
    scene.Destroy(&part);
    scene.Destroy(&gone);
    const json objects = DumpScene(scene)["objects"];
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["name"], "unit");
    EXPECT_EQ(objects[0]["components"], json::object());
}
