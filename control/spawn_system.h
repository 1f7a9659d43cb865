#pragma once
// Placement by hand, on the object tagged "Spawn System": the 50 unit buttons
// arm a template, every map tap then places it (four around the point while
// left Shift is held) until the close or main button ends placement.
#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/object_template.h"
#include "engine/ref.h"
#include "units/data_system.h"

namespace control {

inline constexpr int kArmedSlot = 0;
inline constexpr int kUnitButtonCount = 50;

class SpawnSystem : public engine::Component {
public:
    bool AllowSpawn = false;
    bool MultSpawn = false;  // no operation sets it; the scene may
    // [0] the armed template (empty when none); [1..50] each unit button's template.
    std::vector<engine::TemplateRef> TheBots = std::vector<engine::TemplateRef>(kUnitButtonCount + 1);
    engine::Ref<units::DataSystem> TheDataSystem;

    void OnStart() override;
    void Dump(nlohmann::json& out) const override;

    void ReadyGURMelee() { Arm(1); }
    void ReadyAPRMelee() { Arm(2); }
    void ReadyPSAMelee() { Arm(3); }
    void ReadyGURShield() { Arm(4); }
    void ReadyAPRShield() { Arm(5); }
    void ReadyPSAShield() { Arm(6); }
    void ReadyZombieNormal() { Arm(7); }
    void ReadyZombieSpeediness() { Arm(8); }
    void ReadyZombieBoomer() { Arm(9); }
    void ReadyZombieShield() { Arm(10); }
    void ReadyZombieCoffin() { Arm(11); }
    void ReadyGURM590() { Arm(12); }
    void ReadyGURM870() { Arm(13); }
    void ReadyAPRMR133() { Arm(14); }
    void ReadyAPRM12K() { Arm(15); }
    void ReadyPSAM590() { Arm(16); }
    void ReadyGURMP5() { Arm(17); }
    void ReadyGURMP7() { Arm(18); }
    void ReadyPSAMP7() { Arm(19); }
    void ReadyGURP90() { Arm(20); }
    void ReadyZombieBoomerShield() { Arm(21); }
    void ReadyZombieBoomerCoffin() { Arm(22); }
    void ReadyAPRPP1901() { Arm(23); }
    void ReadyAPRSR2M() { Arm(24); }
    void ReadyGURGL40() { Arm(25); }
    void ReadyPSAGL40() { Arm(26); }
    void ReadyGURM16() { Arm(27); }
    void ReadyGURM4() { Arm(28); }
    void ReadyGURM4GL() { Arm(29); }
    void ReadyPSAM16() { Arm(30); }
    void ReadyPSAMK18() { Arm(31); }
    void ReadyAPRM16() { Arm(32); }
    void ReadyAPRM4() { Arm(33); }
    void ReadyAPRAKM() { Arm(34); }
    void ReadyAPRAKMGL() { Arm(35); }
    void ReadyAPRAK12() { Arm(36); }
    void ReadyAPRAK12GL() { Arm(37); }
    void ReadyAPRAK105() { Arm(38); }
    void ReadyAPRASVAL() { Arm(39); }
    void ReadyPSAMK16() { Arm(40); }
    void ReadyPSAMK16GL() { Arm(41); }
    void ReadyPSAMK17() { Arm(42); }
    void ReadyGURM14() { Arm(43); }
    void ReadyPSAMK14() { Arm(44); }
    void ReadyGURM17() { Arm(45); }
    void ReadyGURM24() { Arm(46); }
    void ReadyPSAM24() { Arm(47); }
    void ReadyAPRSV98() { Arm(48); }
    void ReadyAPRSVD() { Arm(49); }
    void ReadyAPRVSS() { Arm(50); }

    void CloseSpawn();
    void ClearBot();
    void SpawnNewBot(const glm::vec3& SpawnPosition);

private:
    void Arm(int slot);
    engine::GameObject* Place(const glm::vec3& at);
    void CopyNewUnitDefaults(engine::GameObject& unit) const;
};

// A unit button's object name and the arming operation it calls.
struct ArmingOperation {
    const char* name;
    void (SpawnSystem::*ready)();
};

// The 50 operations in button order: element k - 1 arms slot k.
const std::array<ArmingOperation, kUnitButtonCount>& ArmingOperations();
// The operation whose name is exactly `name` (case and blanks count), or nullptr.
const ArmingOperation* FindArmingOperation(std::string_view name);

// The offsets of a four-unit placement, in creation order.
inline constexpr std::array<glm::vec3, 4> kGroupOffsets = {
    glm::vec3(-1, 0, -1), glm::vec3(1, 0, 1), glm::vec3(-1, 0, 1), glm::vec3(1, 0, -1)};

}  // namespace control
