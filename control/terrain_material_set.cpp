#include "control/terrain_material_set.h"

#include "engine/game_object.h"

namespace control {

void TerrainMaterialSet::OnStart() {
    TheMaterialIndex = kStartIndex;
    TheMeshRenderer = GetComponent<engine::GroundRenderer>();
}

void TerrainMaterialSet::ResetTheMaterial() {
    TheMaterialIndex += 1;
    // A negative index set by the scene would read before the list: start over too.
    if (TheMaterialIndex > 3 || TheMaterialIndex < 0) TheMaterialIndex = 0;
    if (TheMeshRenderer) TheMeshRenderer->material = TheMaterial[TheMaterialIndex];
}

}  // namespace control
