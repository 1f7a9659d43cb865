// Writes the dump of a battle of the benchmark's two armies, or of one of the
// players' layouts, for checking that a change of speed leaves every slot of
// the battle as it was:
//   battle_dump UNITS SECONDS SEED OUT.json [contact|meeting]
#include <cstdio>
#include <memory>
#include <string>

#include "bench/battle_field.h"
#include "engine/dump.h"
#include "engine/whole_file.h"

int main(int argc, char** argv) {
    const std::string layout = argc == 6 ? argv[5] : "";
    if ((argc != 5 && argc != 6) || (argc == 6 && layout != "contact" && layout != "meeting")) {
        std::fprintf(stderr, "usage: battle_dump UNITS SECONDS SEED OUT.json [contact|meeting]\n");
        return 2;
    }
    int units = 0;
    float seconds = 0;
    unsigned long long seed = 0;
    if (std::sscanf(argv[1], "%d", &units) != 1 || units < 0 || std::sscanf(argv[2], "%f", &seconds) != 1 ||
        seconds < 0 || std::sscanf(argv[3], "%llu", &seed) != 1) {
        std::fprintf(stderr, "battle_dump: UNITS, SECONDS and SEED must be non-negative numbers\n");
        return 2;
    }
    std::unique_ptr<bench::BattleField> field;
    try {
        if (layout.empty())
            field = std::make_unique<bench::BattleField>(units, seed);
        else
            field = std::make_unique<bench::BattleField>(
                layout == "contact" ? bench::Layout::Contact : bench::Layout::Meeting, units, seed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "battle_dump: %s\n", e.what());
        return 1;
    }
    field->Seconds(seconds);
    const std::string failed = engine::WriteWholeFile(argv[4], engine::DumpScene(field->scene).dump(1) + '\n');
    if (!failed.empty()) {
        std::fprintf(stderr, "battle_dump: cannot write %s: %s\n", argv[4], failed.c_str());
        return 1;
    }
    std::printf("%d units placed, %d alive after %.1f s\n", units, field->Alive(), seconds);
    return 0;
}
