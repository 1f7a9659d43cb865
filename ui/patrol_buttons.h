#pragma once
// The controls of the patrol panel: raise and lower buttons of a faction's
// interval and radius and its full-speed switch (on press), the random or
// fixed-point switch with its two pages, the step-by-5 switch, the nearest or
// random point switch and the new-leg-now button (on tap).
#include <array>

#include "control/patrol_system.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "units/bot_base.h"

namespace engine {
class GameObject;
}

namespace ui {

class PatrolSystemDataSetButton : public engine::Component {
public:
    enum class SetFaction { GUR, APR, PSA, Zombie };
    enum class SetType { PatrolInterval, PatrolRange, FullSpeedSwitch };
    enum class ChangeType { Add, Reduce, Switch };
    SetFaction Faction = SetFaction::GUR;
    SetType TheSetType = SetType::PatrolInterval;
    ChangeType TheChangeType = ChangeType::Add;
    engine::Ref<control::PatrolSystem> ThePatrolSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;

    void SetGURData() { SetData(0); }
    void SetAPRData() { SetData(1); }
    void SetPSAData() { SetData(2); }
    void SetZombieData() { SetData(3); }

private:
    void SetData(int f);
};

class PatrolSystemModeChangeButton : public engine::Component {
public:
    enum class TheFaction { GUR, APR, PSA, Zombie };
    TheFaction Faction = TheFaction::GUR;
    std::array<engine::Ref<engine::GameObject>, 2> ThePage;  // [0] random mode, [1] fixed-point mode
    engine::Ref<control::PatrolSystem> ThePatrolSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class PatrolSystemMultAddSwitchButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    engine::Ref<control::PatrolSystem> ThePatrolSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class PatrolSystemPointModeChangeButton : public engine::Component {
public:
    enum class TheFaction { GUR, APR, PSA, Zombie };
    TheFaction Faction = TheFaction::GUR;
    engine::Ref<control::PatrolSystem> ThePatrolSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class PatrolSystemTimerResetButton : public engine::Component {
public:
    enum class TheFaction { GUR, APR, PSA, Zombie };
    TheFaction Faction = TheFaction::GUR;
    engine::Ref<control::PatrolSystem> ThePatrolSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;

    // Every live, unfrozen unit of the faction plans its next leg at once.
    void ResetTimer(units::BotFaction TheBotFaction);
};

}  // namespace ui
