#pragma once
// The ground's look: four materials, of which ResetTheMaterial puts the next
// one on the ground renderer of its own object (after 3 comes 0). It starts
// at material 2 without touching the renderer, whose starting material the
// scene has set to material 2.
#include <array>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/ground_renderer.h"

namespace control {

class TerrainMaterialSet : public engine::Component {
public:
    static constexpr int kStartIndex = 2;

    std::array<engine::Material, 4> TheMaterial;
    int TheMaterialIndex = kStartIndex;
    engine::Ref<engine::GroundRenderer> TheMeshRenderer;

    void OnStart() override;
    void Dump(nlohmann::json& out) const override { out["TheMaterialIndex"] = TheMaterialIndex; }

    void ResetTheMaterial();
};

}  // namespace control
