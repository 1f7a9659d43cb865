#pragma once
// The texts of the patrol panel, rebuilt every frame for one faction: interval,
// radius and full speed; random or fixed-point mode; nearest or random point
// with its description; the four custom points.
#include <array>
#include <string>

#include "control/patrol_system.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace ui {

enum class PatrolTextType { GUR, APR, PSA, Zombie };

std::string PatrolDataText(const control::PatrolSystem& patrol, int f);
std::string PatrolModeText(const control::PatrolSystem& patrol, int f);
std::string PatrolPointModeText(const control::PatrolSystem& patrol, int f);
std::string PatrolPointModeDescription(const control::PatrolSystem& patrol, int f);
std::string PatrolPointText(const control::PatrolSystem& patrol, int f);

template <std::string (*Build)(const control::PatrolSystem&, int)>
class PatrolText : public engine::Component {
public:
    using TextType = PatrolTextType;
    TextType Type = TextType::GUR;
    engine::Ref<engine::ui::Text> TheText;  // set by the scene
    engine::Ref<control::PatrolSystem> ThePatrolSystem;

    void OnStart() override { ThePatrolSystem = control::FindPatrolSystem(GetScene()); }
    void OnFrame(float) override {
        if (TheText && ThePatrolSystem) TheText->text = Build(*ThePatrolSystem, static_cast<int>(Type));
    }
};

// Named classes, so that dumps and look-ups name each text by its own class.
class PatrolSystemDataText : public PatrolText<PatrolDataText> {};
class PatrolSystemModeText : public PatrolText<PatrolModeText> {};
class PatrolSystemCustomPointText : public PatrolText<PatrolPointText> {};

class PatrolSystemPointModeText : public engine::Component {
public:
    PatrolTextType Type = PatrolTextType::GUR;
    std::array<engine::Ref<engine::ui::Text>, 2> TheText;  // [0] the mode line, [1] the description
    engine::Ref<control::PatrolSystem> ThePatrolSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
};

}  // namespace ui
