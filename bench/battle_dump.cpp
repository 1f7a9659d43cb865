// Writes the dump of a battle of the benchmark's two armies, or of one of the
// players' layouts, for checking that a change of speed leaves every slot of
// the battle as it was:
//   battle_dump UNITS SECONDS SEED OUT.json [contact|meeting]
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench/battle_field.h"
#include "engine/dump.h"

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
    std::ofstream out(argv[4]);
    if (!out) {
        std::fprintf(stderr, "battle_dump: cannot write %s\n", argv[4]);
        return 1;
    }
    out << engine::DumpScene(field->scene).dump(1) << '\n';
    std::printf("%d units placed, %d alive after %.1f s\n", units, field->Alive(), seconds);
    return out ? 0 : 1;
}
