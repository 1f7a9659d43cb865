/*
 * Builds the label strings of the patrol panel from the patrol system's current flags and numbers.
 * A faction's value sits at a slot base plus its index, so the four factions must lie side by side
 * in the order of kFactionWords. An index that IsFaction rejects gives an empty string before any
 * array is read.
 */
#include "ui/patrol_texts.h"

#include "engine/game_object.h"
#include "ui/custom_point_ui.h"
#include "ui/number_format.h"

namespace ui {
namespace {

namespace P = control::PatrolSlot;

// Indexed by faction number, so the order must match PatrolTextType: 0 is GUR, 3 is Zombie.
constexpr std::array<const char*, 4> kFactionWords = {"GUR", "APR", "PSA", "Zombie"};

}  // namespace

std::string PatrolDataText(const control::PatrolSystem& p, int f) {
    if (!IsFaction(f)) return {};
    const std::string word = kFactionWords[f];
    return word + " 巡逻间隔 (秒) " + FormatFloat(p.TheFloats[P::PatrolInterval + f]) + "\n\n\n\n\n" + word +
           " 巡逻半径 (格) " + FormatFloat(p.TheFloats[P::PatrolRange + f]) + "\n\n\n\n\n" + word + " 全速巡逻 " +
           (p.TheBoolean[P::FullSpeedSwitch + f] ? "开启" : "关闭");
}

std::string PatrolModeText(const control::PatrolSystem& p, int f) {
    if (!IsFaction(f)) return {};
    return std::string(kFactionWords[f]) + " 巡逻模式 " + (p.TheBoolean[P::FixedPointPatrol + f] ? "定点" : "随机");
}

std::string PatrolPointModeText(const control::PatrolSystem& p, int f) {
    if (!IsFaction(f)) return {};
    return std::string(kFactionWords[f]) + " 定点模式 " +
           (p.TheBoolean[P::UseNearestPoint + f] ? "使用最近" : "随机使用");
}

std::string PatrolPointModeDescription(const control::PatrolSystem& p, int f) {
    if (!IsFaction(f)) return {};
    return p.TheBoolean[P::UseNearestPoint + f] ? "AI 将优先使用距离自身最近的一个已指定的点，并以此点为中心进行随机巡逻"
                                                : "AI 将随机使用一个已指定的点，并以此点为中心进行随机巡逻";
}

std::string PatrolPointText(const control::PatrolSystem& p, int f) {
    if (!IsFaction(f)) return {};
    return CustomPointLines(p.TheBoolean, P::PointSet, p.TheCustomPoints, f);
}

// Its own label is the mode line.
void PatrolSystemPointModeText::OnStart() {
    ThePatrolSystem = control::FindPatrolSystem(GetScene());
    // TheText[1] is not looked up here, so the description appears only if that reference is set
    // from outside.
    TheText[0] = GetComponent<engine::ui::Text>();
}

void PatrolSystemPointModeText::OnFrame(float) {
    // Without a patrol system both labels keep the text they had.
    if (!ThePatrolSystem) return;
    const int f = static_cast<int>(Type);
    if (TheText[0]) TheText[0]->text = PatrolPointModeText(*ThePatrolSystem, f);
    if (TheText[1]) TheText[1]->text = PatrolPointModeDescription(*ThePatrolSystem, f);
}

}  // namespace ui
