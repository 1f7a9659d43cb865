// A headless battle on the battle map: bolt-action riflemen of the three kinds,
// placed by their unit buttons' arming operations, hold off a zombie horde. The
// dumps taken along the fight show their shots, bolt cycles and reloads.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "control/spawn_system.h"
#include "engine/dump.h"
#include "engine/scene.h"
#include "scene/scenes.h"
#include "units/bot_base.h"
#include "units/bot_slots.h"
#include "units/data_system.h"
#include "support/weapon_battle.h"

namespace {

// Builds a battle from a fixed seed, steps it at 60 frames a second for 15 seconds and judges it
// from JSON dumps taken at every twentieth frame. Each dump goes through Read, which adds to
// totals kept outside the loop, so something seen once stays seen, and the expectations run after
// the last frame. The riflemen are spawned and cut to three rounds before the zombies are placed,
// so the loop over the bots leaves the horde alone.
constexpr float kFrame = 1.0f / 60.0f;

// What the dumps showed of one rifle kind.
struct Seen {
    bool emptied = false;   // a unit of the kind stood at 0 rounds
    bool refilled = false;  // and later at a full magazine
    // Set once a dump catches WeaponBusy; dumps are 20 frames apart, so a shorter lock can fall
    // between two of them.
    bool busy = false;
    std::set<std::string> pictures;  // the weapon pictures its units showed
};

// Folds one dump into the totals. The emptied set keeps unit ids across calls, because a unit runs
// dry in one dump and is full again only in a later one.
void Read(const nlohmann::json& dump, const std::map<std::string, int>& magazines, std::map<std::string, Seen>& seen,
          std::set<std::string>& sounds, std::set<uint64_t>& shells, std::set<uint64_t>& emptied) {
    // The weapon picture sits on a separate object that BotBase names by id, so an index is built
    // first.
    std::map<uint64_t, const nlohmann::json*> byId;
    for (const auto& o : dump["objects"]) byId[o["id"].get<uint64_t>()] = &o;
    for (const auto& o : dump["objects"]) {
        const std::string name = o["name"];
        if (o["tag"] == "Shell") shells.insert(o["id"].get<uint64_t>());
        if (name.find("Audio.") != std::string::npos) sounds.insert(name.substr(0, name.find('.')));
        if (o["tag"] != "Bot" || !o["components"].contains("BotBase")) continue;
        const auto& bot = o["components"]["BotBase"];
        const auto magazine = magazines.find(bot["Type"]);
        if (magazine == magazines.end()) continue;
        Seen& s = seen[magazine->first];
        const uint64_t id = o["id"];
        const int rounds = bot["Ints"]["RoundsLoaded"];
        if (rounds == 0) emptied.insert(id);
        s.emptied = s.emptied || rounds == 0;
        // An M24 counts as refilled when the very unit that stood at 0 now holds 5; a full
        // magazine on another unit proves nothing.
        s.refilled = s.refilled || (emptied.count(id) && rounds == magazine->second);
        s.busy = s.busy || bot["Boolean"]["WeaponBusy"].get<bool>();
        const auto& weapon = *byId.at(bot["Objects"]["WeaponSprite"].get<uint64_t>());
        s.pictures.insert(weapon["components"]["SpriteRenderer"]["sprite"].get<std::string>());
    }
}

}  // namespace

TEST(BoltActionBattle, RiflemenShootCycleTheirBoltsAndReloadInTheDump) {
    engine::Scene scene(5);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    scene.Step(kFrame);
    auto& data = *scene.FindComponentWithTag<units::DataSystem>("Data System");
    weapon_battle::OnlyZombiesAreFoes(data);
    auto& spawn = *scene.FindComponentWithTag<control::SpawnSystem>("Spawn System");
    using Arm = void (control::SpawnSystem::*)();
    const std::pair<Arm, float> riflemen[] = {{&control::SpawnSystem::ReadyGURM24, 990},
                                              {&control::SpawnSystem::ReadyPSAM24, 1000},
                                              {&control::SpawnSystem::ReadyAPRSV98, 1010}};
    for (const auto& [arm, z] : riflemen) {
        (spawn.*arm)();
        spawn.SpawnNewBot({1985, 0, z});
    }
    // Three rounds left each, so every magazine runs dry early in the fight.
    for (const auto& unit : scene.FindAllWithTag("Bot"))
        unit->GetComponent<units::BotBase>()->Ints[units::BotInt::RoundsLoaded] = 3;
    spawn.ReadyZombieNormal();
    // Three columns in six rows: i = 7 lands at x 2064, z 995.
    for (int i = 0; i < 18; ++i) spawn.SpawnNewBot({2060.0f + 4 * (i % 3), 0, 985.0f + 5 * (i / 3)});
    spawn.CloseSpawn();

    const std::map<std::string, int> magazines = {{"M24", 5}, {"M24PSA", 10}, {"SV98", 10}};
    std::map<std::string, Seen> seen;
    std::set<std::string> sounds;
    std::set<uint64_t> shells, emptied;
    for (int frame = 1; frame <= 15 * 60; ++frame) {
        scene.Step(kFrame);
        if (frame % 20 == 0) Read(engine::DumpScene(scene), magazines, seen, sounds, shells, emptied);
    }

    for (const auto& [kind, size] : magazines) {
        // A kind that no dump showed gets an empty Seen here and fails under its own name.
        const Seen& s = seen[kind];
        EXPECT_TRUE(s.busy) << kind;
        EXPECT_TRUE(s.emptied && s.refilled) << kind << " emptied its magazine and loaded a full one";
        const std::string prefix = "weapon." + kind + ".";
        EXPECT_TRUE(s.pictures.count(prefix + "BoltBack")) << kind << " worked its bolt";
        // Chance decides whether the magazine is changed with the bolt open or closed, and each
        // order has its own picture.
        EXPECT_TRUE(s.pictures.count(prefix + "MagazineOut") || s.pictures.count(prefix + "MagazineOutBoltBack"))
            << kind << " changed its magazine";
    }
    for (const char* sound : {"M24FireAudio", "M24SilencedFireAudio", "SV98FireAudio", "M24BoltAudio", "SV98BoltAudio",
                              "M24MagazineAudio", "SV98MagazineAudio"})
        EXPECT_TRUE(sounds.count(sound)) << sound;
    EXPECT_FALSE(shells.empty());
}
