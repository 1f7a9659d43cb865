// The music start: one track of the list, drawn uniformly over the whole list,
// copied once at the origin, and the player's own object removed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "control/music_player.h"
#include "engine/game_object.h"
#include "engine/scene.h"

TEST(MusicStart, OneTrackOfTheWholeListStartsAndThePlayerGoes) {
    const std::string names[] = {"Track 0", "Track 1", "Track 2"};
    std::set<std::string> chosen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Scene scene{seed};
        auto& player = scene.CreateObject("Music Player").AddComponent<control::MusicPlayer>();
        for (const std::string& name : names) player.TheList.push_back(engine::MakeTemplate(name, nullptr));
        scene.Step(1.0f / 60.0f);
        scene.Step(1.0f / 60.0f);
        int tracks = 0, players = 0;
        scene.ForEachObject([&](engine::GameObject& o) {
            players += o.Name() == "Music Player";
            if (o.Name().rfind("Track ", 0) != 0) return;
            ++tracks;
            chosen.insert(o.Name());
            EXPECT_EQ(o.GetTransform().Position(), glm::vec3(0.0f));
        });
        EXPECT_EQ(tracks, 1) << "seed " << seed;
        EXPECT_EQ(players, 0) << "seed " << seed;
    }
    // Every track, the last one included, can be the one that plays.
    EXPECT_EQ(chosen, std::set<std::string>(std::begin(names), std::end(names)));
}
