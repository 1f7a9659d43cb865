#pragma once
// The full-screen map input layer (the registry's InputLayer). While its image
// catches taps, a tap becomes a ground point clamped to the map bounds and is
// offered in turn to placement, the move order, the patrol-point setter and,
// if that did not take it, the wave-point setter; a press or drag sets the
// selected armed unit's attack point in attack-point mode, a release clears it.
#include <functional>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"

namespace units {
class DataSystem;
}

namespace control {

class AutoSpawnSystem;
class ControlSystem;
class PatrolSystem;
class SpawnSystem;

class InputPanel : public engine::Component {
public:
    engine::Ref<units::DataSystem> TheDataSystem;
    engine::Ref<SpawnSystem> TheSpawnSystem;
    engine::Ref<ControlSystem> TheControlSystem;
    engine::Ref<PatrolSystem> ThePatrolSystem;
    engine::Ref<AutoSpawnSystem> TheAutoSpawnSystem;
    glm::vec3 TheOrderPosition{0.0f};

    void OnStart() override;
    void Dump(nlohmann::json& out) const override;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent& e) override;
    void OnPointerDown(const engine::PointerEvent& e) override { SetAttackPoint(e.screen); }
    void OnPointerDrag(const engine::PointerEvent& e) override { SetAttackPoint(e.screen); }
    void OnPointerUp(const engine::PointerEvent& e) override;

    // The ground point under a screen point, clamped to the map bounds.
    glm::vec3 MapPoint(glm::vec2 screen) const;
    void RouteTap(const glm::vec3& point);

private:
    void SetAttackPoint(glm::vec2 screen);
    // The feedback of a map tap that set a custom point; `page` is shown again.
    void EndPointSetting(const glm::vec3& point, const std::function<void()>& cancel, int page);
};

}  // namespace control
