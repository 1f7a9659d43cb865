/*
 * Keeps a single selection marker in the scene, hovering at a fixed offset from its target.
 */
#include "units/lock_icon.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace units {
namespace {

const glm::vec3 kHover{0.0f, 4.0f, 1.7f};

}  // namespace

void LockIcon::OnStart() {
    engine::Scene& scene = GetScene();
    // The marker finds itself in the tag list too and must skip itself.
    for (const auto& other : scene.FindAllWithTag(kLockIconTag))
        if (other.get() != &Object()) scene.Destroy(other.get());
    // Moves to the target at once rather than waiting for the first frame step.
    Follow();
}

void RemoveLockIcons(engine::Scene& scene) {
    for (const auto& icon : scene.FindAllWithTag(kLockIconTag))
        if (icon) scene.Destroy(icon.get());
}

void LockIcon::Follow() {
    const engine::GameObject* target = Target.get();
    // When the target is gone, the marker stays at its last position until it is removed.
    if (target) GetTransform().SetPosition(target->GetTransform().Position() + kHover);
}

}  // namespace units
