#pragma once
// The battle scene's interface: the map input layer under every panel, the
// unit-kind panel with its 50 buttons on pages, the clear-all button, the
// placement panel and the mode close button; the order, readout, settings and
// shell panels come from their own files.
namespace engine {
class Scene;
}
namespace units {
class DataSystem;
}

namespace scene {

inline constexpr int kUnitButtonsPerPage = 18;

// Builds the interface and enters its objects in the registry's TheUIObjects.
void BuildBattleInterface(engine::Scene& scene, units::DataSystem& data);

}  // namespace scene
