// Writes the dump of a battle of the benchmark's two armies, or of one of the
// players' layouts, for checking that a change of speed leaves every slot of
// the battle as it was:
//   battle_dump UNITS SECONDS SEED OUT.json [contact|meeting]
#include <cstdio>
#include <memory>
#include <string>

#include "bench/battle_field.h"
#include "bench/bench_input.h"
#include "engine/dump.h"
#include "engine/whole_file.h"

int main(int argc, char** argv) {
    const std::string layout = argc == 6 ? argv[5] : "";
    if ((argc != 5 && argc != 6) || (argc == 6 && layout != "contact" && layout != "meeting")) {
        std::fprintf(stderr, "usage: battle_dump UNITS SECONDS SEED OUT.json [contact|meeting]\n");
        return 2;
    }
    const auto units = bench::ReadWhole(argv[1], 0, 100000);
    const auto seconds = bench::ReadNumber(argv[2], 0.0, 86400.0);
    const auto seed = bench::ReadWhole(argv[3], 0, ~0ull);
    if (!units || !seconds || !seed) {
        std::fprintf(stderr, "battle_dump: UNITS (0 to 100000), SECONDS (0 to 86400) and SEED must be numbers\n");
        return 2;
    }
    std::unique_ptr<bench::BattleField> field;
    try {
        if (layout.empty())
            field = std::make_unique<bench::BattleField>(static_cast<int>(*units), *seed);
        else
            field = std::make_unique<bench::BattleField>(
                layout == "contact" ? bench::Layout::Contact : bench::Layout::Meeting, static_cast<int>(*units), *seed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "battle_dump: %s\n", e.what());
        return 1;
    }
    field->Seconds(static_cast<float>(*seconds));
    const std::string failed = engine::WriteWholeFile(argv[4], engine::DumpScene(field->scene).dump(1) + '\n');
    if (!failed.empty()) {
        std::fprintf(stderr, "battle_dump: cannot write %s: %s\n", argv[4], failed.c_str());
        return 1;
    }
    std::printf("%llu units placed, %d alive after %.1f s\n", *units, field->Alive(), *seconds);
    return 0;
}
