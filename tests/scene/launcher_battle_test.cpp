// Grenade launchers in a real fight: GL40s and under-barrel riflemen of the
// three armies against a zombie crowd. The dumps taken along the way show the
// grenades of every army in flight, their blasts, and the GL40s' reloads.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/dump.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene.h"
#include "scene/battle_objects.h"
#include "scene/unit_physics.h"
#include "scene/unit_templates.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"
#include "units/data_slots.h"
#include "units/data_system.h"

using namespace units;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Field {
    engine::Scene scene{23};
    DataSystem* data = &scene::CreateBattleServices(scene, scene::RegistryData{});

    Field() {
        engine::NavBuildSettings nav;
        nav.min = {-100, -100};
        nav.max = {100, 100};
        EXPECT_TRUE(engine::Navigation(scene).Build(nav, {}));
        for (int b = DataBool::GURHostileToAPR; b <= DataBool::PSAHostileToAPR; ++b) data->TheBoolean[b] = false;
    }
    BotBase& Place(BotFaction f, BotType t, glm::vec3 at) {
        scene::UnitTemplateParts parts;
        parts.physics = scene::AddUnitPhysics;
        const engine::TemplateRef tmpl = scene::MakeUnitTemplate({"Field Unit", f, t}, parts);
        BotBase& b = *scene.Instantiate(*tmpl, at).GetComponent<BotBase>();
        b.Boolean[BotBool::FireAtWill] = true;  // as placement does
        b.Boolean[BotBool::MoveAllowed] = true;
        return b;
    }
};

// What the dumps showed, by object id.
struct Seen {
    std::map<std::string, std::set<uint64_t>> grenadesByFaction;
    std::set<uint64_t> blasts;
    std::map<uint64_t, std::string> launcherRounds;  // GL40s: the run of RoundsLoaded values, "1" "0" ...

    void Look(const nlohmann::json& dump) {
        for (const auto& o : dump["objects"]) {
            const uint64_t id = o["id"];
            const auto& parts = o["components"];
            if (parts.contains("Grenade")) grenadesByFaction[parts["Grenade"]["Faction"]].insert(id);
            if (o["name"].get<std::string>().find("Explosion") != std::string::npos) blasts.insert(id);
            if (!parts.contains("BotBase") || parts["BotBase"]["Type"] != "GL40") continue;
            const std::string rounds = std::to_string(parts["BotBase"]["Ints"]["RoundsLoaded"].get<int>());
            std::string& run = launcherRounds[id];
            if (run.empty() || run.back() != rounds.back()) run += rounds;
        }
    }
};

}  // namespace

TEST(LauncherBattle, LaunchesBlastsAndReloadsShowInTheDump) {
    Field f;
    f.Place(BotFaction::GUR, BotType::GL40, {-30, 0, -8});
    f.Place(BotFaction::GUR, BotType::GL40, {-30, 0, 8});
    f.Place(BotFaction::PSA, BotType::GL40PSA, {-30, 0, 0});
    f.Place(BotFaction::GUR, BotType::M4GL, {-32, 0, -12});
    f.Place(BotFaction::APR, BotType::AKMGL, {-32, 0, -4});
    f.Place(BotFaction::APR, BotType::AK12GL, {-32, 0, 4});
    f.Place(BotFaction::PSA, BotType::MK16GL, {-32, 0, 12});
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            f.Place(BotFaction::ZOMBIE, BotType::ZOMBIENORMAL, {25.0f + 3 * i, 0, -12.0f + 8 * j});

    Seen seen;
    for (int frame = 1; frame <= 8 * 60; ++frame) {
        f.scene.Step(kFrame);
        if (frame % 6 == 0) seen.Look(engine::DumpScene(f.scene));
    }

    for (const char* army : {"GUR", "APR", "PSA"})
        EXPECT_FALSE(seen.grenadesByFaction[army].empty()) << army << " launched nothing";
    EXPECT_GE(seen.grenadesByFaction["APR"].size(), 2u) << "both AK twins launch";
    EXPECT_GE(seen.blasts.size(), 3u);
    ASSERT_EQ(seen.launcherRounds.size(), 2u);
    for (const auto& [id, run] : seen.launcherRounds)
        EXPECT_NE(run.find("101"), std::string::npos) << "GL40 " << id << " rounds went " << run;
    EXPECT_GT(f.data->TheInts[DataInt::DeathCount + static_cast<int>(BotFaction::ZOMBIE)], 0);
}
