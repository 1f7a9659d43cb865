#pragma once
// The set and clear buttons of the custom points on the wave and patrol
// panels, acting on a tap with the select sound. Set hands the next map tap to
// the service (the map layer catches it) and hides the settings page; clear
// drops the point at once. A button naming no point 0..15 only plays its sound.
#include "control/auto_spawn_system.h"
#include "control/patrol_system.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace ui {

class AutoSpawnCustomPointButton : public engine::Component {
public:
    enum class ButtonType { SetPosition, ClearPosition };
    ButtonType TheType = ButtonType::SetPosition;
    int TheIndex = 0;  // custom point p, 0 to 15
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;

    void SetAutoSpawnCustomPoint();
    void ClearAutoSpawnCustomPoint();
    int GetIndex(int TheType) const;
};

class PatrolSystemCustomPointButton : public engine::Component {
public:
    enum class ButtonType { SetPosition, ClearPosition };
    ButtonType TheType = ButtonType::SetPosition;
    int TheIndex = 0;  // custom point p, 0 to 15
    engine::Ref<control::PatrolSystem> ThePatrolSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;

    void SetPatrolSystemCustomPoint();
    void ClearPatrolSystemCustomPoint();
    int GetIndex(int TheType) const;
};

}  // namespace ui
