#pragma once
// The selection marker: hovers over the selected unit while its object exists;
// a new marker removes every older one.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class Scene;
}

namespace units {

inline constexpr const char* kLockIconTag = "Lock Icon";

class LockIcon : public engine::Component {
public:
    engine::Ref<engine::GameObject> Target;  // written by SpawnBotLockIcon

    void OnStart() override;
    void OnFrame(float) override { Follow(); }

private:
    void Follow();
};

// Removes every selection marker of the scene.
void RemoveLockIcons(engine::Scene& scene);

}  // namespace units
