/*
 * Formats the data system's counters into a faction's live count with its wave countdown, and into
 * one column of the statistics table. The components find their sources once in OnStart, then pass
 * them to free functions that only read them. A faction index outside 0 to 3 yields no string, and
 * the label then keeps its previous text.
 */
#include "ui/statistics_texts.h"

#include <array>


#include "control/auto_spawn_system.h"
#include "control/service_tags.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "ui/number_format.h"
#include "units/data_system.h"

namespace ui {
namespace {

namespace DataInt = units::DataInt;
namespace Slot = control::AutoSpawnSlot;

constexpr std::array<const char*, 4> kCountLabels = {"当前 GUR 兵力 ", "当前 APR 兵力 ", "当前 PSA 兵力 ",
                                                     "当前 ZOMBIE 数量 "};
constexpr std::array<const char*, 4> kColumnHeads = {"GUR", "APR", "PSA", "ZOMBIE"};

// The countdown needs both the common switch and the faction's own permission.
bool WavesRun(const control::AutoSpawnSystem& waves, int f) {
    return waves.TheBoolean[Slot::AutoSpawnOn] && waves.TheBoolean[Slot::FactionAllowed + f];
}

// K[v, k]: units of faction v killed by faction k.
int Kills(const std::vector<int>& ints, int victim, int killer) {
    // Each victim has a row of four killers: victim 2 killed by faction 1 is at KillMatrix + 9.
    return ints[DataInt::KillMatrix + 4 * victim + killer];
}

}  // namespace

std::optional<std::string> FactionCountText(const units::DataSystem& data, const control::AutoSpawnSystem* waves,
                                            int f) {
    if (f < 0 || f > 3) return std::nullopt;
    std::string out = kCountLabels[f] + std::to_string(data.TheInts[DataInt::AliveCount + f]);
    // A null waves pointer is allowed and leaves just the count.
    if (waves && WavesRun(*waves, f))
        out += "\n\n下一波次 " + FormatFloat(RoundHalfEven(waves->TheFloats[Slot::WaveCountdown + f], 2));
    return out;
}

std::optional<std::string> StatisticsColumn(const std::vector<int>& ints, int f) {
    if (f < 0 || f > 3) return std::nullopt;
    int kills = 0;
    // Sums over the victims, the faction itself included; for f = 1 this reads KillMatrix + 1, +
    // 5, + 9 and + 13.
    for (int v = 0; v < 4; ++v) kills += Kills(ints, v, f);
    std::string out = kColumnHeads[f];
    // Row order: alive, kills, deaths, deaths by killer 0 to 3, damage dealt. In these Kills calls
    // f is the victim, the reverse of the sum above.
    for (int value : {ints[DataInt::AliveCount + f], kills, ints[DataInt::DeathCount + f], Kills(ints, f, 0),
                      Kills(ints, f, 1), Kills(ints, f, 2), Kills(ints, f, 3), ints[DataInt::DamageDealt + f]})
        out += "\n\n" + std::to_string(value);
    // Only the first column gets this extra last row, the deaths of all four factions together.
    if (f == 0) {
        int deaths = 0;
        for (int k = 0; k < 4; ++k) deaths += ints[DataInt::DeathCount + k];
        out += "\n\n" + std::to_string(deaths);
    }
    return out;
}

void FactionCountShowText::OnStart() {
    TheText = GetComponent<engine::ui::Text>();
    TheDataSystem = GetScene().FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    TheAutoSpawnSystem = GetScene().FindComponentWithTag<control::AutoSpawnSystem>(control::kAutoSpawnSystemTag);
}

void FactionCountShowText::OnFrame(float) {
    if (!TheText || !TheDataSystem) return;
    if (auto text = FactionCountText(*TheDataSystem, TheAutoSpawnSystem.get(), static_cast<int>(Type)))
        TheText->text = std::move(*text);
}

void TextStatisticsData::OnStart() {
    TheData = GetScene().FindComponentWithTag<units::DataSystem>(units::kDataSystemTag);
    TheText = GetComponent<engine::ui::Text>();
}

void TextStatisticsData::OnFrame(float) {
    if (!TheText || !TheData) return;
    if (auto text = StatisticsColumn(TheData->TheInts, static_cast<int>(TheType))) TheText->text = std::move(*text);
}

}  // namespace ui
