/*
 * Moves an effect to its target's x and z, once at its start and again on every frame.
 */
#include "units/follow_object.h"

#include "engine/game_object.h"

namespace units {

void FollowObject::Follow() {
    const engine::GameObject* target = TheTarget.get();
    // Without a target the effect keeps its last position.
    if (!target) return;
    const glm::vec3 at = target->GetTransform().Position();
    GetTransform().SetPosition({at.x, GetTransform().Position().y, at.z});
}

}  // namespace units
