// Writes the dump of a battle of the benchmark's two armies, for checking that
// a change of speed leaves every slot of the battle as it was:
//   battle_dump UNITS SECONDS SEED OUT.json
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/battle_field.h"
#include "engine/dump.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: battle_dump UNITS SECONDS SEED OUT.json\n");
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
    bench::BattleField field(units, seed);
    field.Seconds(seconds);
    std::ofstream out(argv[4]);
    if (!out) {
        std::fprintf(stderr, "battle_dump: cannot write %s\n", argv[4]);
        return 1;
    }
    out << engine::DumpScene(field.scene).dump(1) << '\n';
    std::printf("%d units placed, %d alive after %.1f s\n", units, field.Alive(), seconds);
    return out ? 0 : 1;
}
