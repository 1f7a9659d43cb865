/*
 * Builds the wave panel's strings from the auto spawn system's current values. The weight text is
 * driven by tables that pair each label with a TheInts index, so a line is added or moved by
 * editing a table. Those indexes must agree with the slots the weight buttons edit, or a press
 * would change the number beside another label.
 */
#include "ui/wave_texts.h"

#include <array>
#include <span>
#include <utility>

#include "ui/custom_point_ui.h"
#include "ui/number_format.h"

namespace ui {
namespace {

namespace S = control::AutoSpawnSlot;
using Line = std::pair<const char*, int>;  // label, TheInts index

// The first label also carries the heading; each later one starts with the line breaks that part
// it from the number before.
const std::array<Line, 9> kGURWeights = {{
    {"生成权重\n\n近战单位 ", 4}, {"\n\n持盾单位 ", 5}, {"\n\n霰弹枪 ", 15}, {"\n\n冲锋枪 ", 19},
    {"\n\n榴弹发射器 ", 24}, {"\n\n突击步枪 ", 26}, {"\n\n步枪下挂榴弹 ", 30}, {"\n\n战斗步枪 ", 34},
    {"\n\n狙击步枪 ", 37},
}};
// Index 29 is the slot APR's GrenadeLauncher buttons edit; index 35, edited by its BattleRifle
// buttons, has no line here.
const std::array<Line, 8> kAPRWeights = {{
    {"生成权重\n\n近战单位 ", 6}, {"\n\n持盾单位 ", 7}, {"\n\n泵动霰弹枪 ", 16}, {"\n\n自动霰弹枪 ", 18},
    {"\n\n冲锋枪 ", 20}, {"\n\n突击步枪 ", 27}, {"\n\n步枪下挂榴弹 ", 29}, {"\n\n狙击步枪 ", 38},
}};
const std::array<Line, 9> kPSAWeights = {{
    {"生成权重\n\n近战单位 ", 8}, {"\n\n持盾单位 ", 9}, {"\n\n霰弹枪 ", 17}, {"\n\n冲锋枪 ", 21},
    {"\n\n榴弹发射器 ", 25}, {"\n\n突击步枪 ", 28}, {"\n\n步枪下挂榴弹 ", 31}, {"\n\n战斗步枪 ", 36},
    {"\n\n狙击步枪 ", 39},
}};
const std::array<Line, 7> kZombieWeights = {{
    {"生成权重\n\n普通僵尸 ", 10}, {"\n\n极速僵尸 ", 11}, {"\n\n爆炸僵尸 ", 12}, {"\n\n盾牌僵尸 ", 13},
    {"\n\n棺材僵尸 ", 14}, {"\n\n爆炸盾牌僵尸 ", 22}, {"\n\n爆炸棺材僵尸 ", 23},
}};

// The tables differ in length, so a span gives them one type without copying.
std::span<const Line> WeightLines(int f) {
    switch (f) {
        case 0: return kGURWeights;
        case 1: return kAPRWeights;
        case 2: return kPSAWeights;
        case 3: return kZombieWeights;
    }
    return {};
}

}  // namespace

std::string WaveDataText(const control::AutoSpawnSystem& w, int f) {
    if (!IsFaction(f)) return {};
    return "生成数量 " + std::to_string(w.TheInts[S::SpawnCount + f]) + "\n\n\n\n\n生成间隔 " +
           FormatFloat(w.TheFloats[S::SpawnInterval + f]) + " 秒\n\n\n\n\n数量限制 " +
           std::to_string(w.TheInts[S::CountLimit + f]);
}

std::string WaveWeightText(const control::AutoSpawnSystem& w, int f) {
    std::string text;
    // An unknown faction has no lines, so the text stays empty without an IsFaction test.
    for (const auto& [label, slot] : WeightLines(f)) text += label + std::to_string(w.TheInts[slot]);
    return text;
}

std::string WavePointText(const control::AutoSpawnSystem& w, int f) {
    if (!IsFaction(f)) return {};
    return CustomPointLines(w.TheBoolean, S::PointSet, w.TheCustomPositions, f);
}

}  // namespace ui
