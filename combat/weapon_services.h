#pragma once
// The effect and sound requests of the weapons, by the registry service's name
// ("PlayMP5Fire", "Spawn9x19Shell", ...), so the weapon table can name them.
// A name the registry does not offer requests nothing.
#include <string_view>

#include <glm/glm.hpp>

#include "engine/sequence.h"

namespace engine {
class GameObject;
}
namespace units {
class DataSystem;
}

namespace combat {

// A sound or effect at `at`; fire sounds and muzzle effects follow `follow`.
void RequestService(units::DataSystem& data, const char* service, const glm::vec3& at,
                    engine::GameObject* follow = nullptr, int variant = 0);
// How many variants the sound service offers (services without variants: 1);
// 0 for a name the registry does not offer.
int ServiceVariants(const char* service);
bool CasingExists(const char* service);
// The casing sequence of a weapon, not yet started; empty when there is none.
engine::Sequence CasingSequence(units::DataSystem& data, const char* service, const glm::vec3& at);

}  // namespace combat
