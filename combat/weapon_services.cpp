// Until the registry offers the weapons' sounds and effects by name these
// requests have no picture or sound; the close-combat sounds exist already.
#include "combat/weapon_services.h"

#include <cstring>

#include "units/data_system.h"

namespace combat {

namespace {

struct PositionService {
    const char* name;
    void (units::DataSystem::*play)(const glm::vec3&);
};

constexpr PositionService kOffered[] = {
    {"PlayKnifeReadyAudio", &units::DataSystem::PlayKnifeReadyAudio},
    {"PlayZombieImpactAudio", &units::DataSystem::PlayZombieImpactAudio},
    {"PlayShieldImpactAudio", &units::DataSystem::PlayShieldImpactAudio},
};

}  // namespace

void RequestService(units::DataSystem& data, const char* service, const glm::vec3& at, engine::GameObject*, int) {
    if (!service) return;
    for (const PositionService& s : kOffered)
        if (std::strcmp(s.name, service) == 0) return (data.*s.play)(at);
}

engine::Sequence CasingSequence(units::DataSystem&, const char*, const glm::vec3&) { return {}; }

}  // namespace combat
