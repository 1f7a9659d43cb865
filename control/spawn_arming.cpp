/*
 * Holds one table that ties each unit button's object name to the SpawnSystem method arming its
 * template, and looks names up in it. The entry found is called through its member pointer on a
 * SpawnSystem instance. The table is never written after it is built, so references and pointers
 * into it stay valid until the program ends.
 */
#include "control/spawn_system.h"

namespace control {

const std::array<ArmingOperation, kUnitButtonCount>& ArmingOperations() {
    using S = SpawnSystem;
    // Built once, on the first call. Order matters: element 0, GUR Melee, arms slot 1 and element
    // 49, APR VSS, arms slot 50. Too few entries would still compile and leave null names at the
    // end, which the search below cannot compare.
    static const std::array<ArmingOperation, kUnitButtonCount> operations = {{
        {"GUR Melee", &S::ReadyGURMelee},
        {"APR Melee", &S::ReadyAPRMelee},
        {"PSA Melee", &S::ReadyPSAMelee},
        {"GUR Shield", &S::ReadyGURShield},
        {"APR Shield", &S::ReadyAPRShield},
        {"PSA Shield", &S::ReadyPSAShield},
        {"Zombie Normal", &S::ReadyZombieNormal},
        {"Zombie Speediness", &S::ReadyZombieSpeediness},
        {"Zombie Boomer", &S::ReadyZombieBoomer},
        {"Zombie Shield", &S::ReadyZombieShield},
        {"Zombie Coffin", &S::ReadyZombieCoffin},
        {"GUR M590", &S::ReadyGURM590},
        {"GUR M870", &S::ReadyGURM870},
        {"APR MR-133", &S::ReadyAPRMR133},
        {"APR M12K", &S::ReadyAPRM12K},
        {"PSA M590", &S::ReadyPSAM590},
        {"GUR MP5", &S::ReadyGURMP5},
        {"GUR MP7", &S::ReadyGURMP7},
        {"PSA MP7", &S::ReadyPSAMP7},
        {"GUR P90", &S::ReadyGURP90},
        {"Zombie Boomer Shield", &S::ReadyZombieBoomerShield},
        {"Zombie Boomer Coffin", &S::ReadyZombieBoomerCoffin},
        {"APR PP-19-01", &S::ReadyAPRPP1901},
        {"APR SR-2M", &S::ReadyAPRSR2M},
        {"GUR GL-40", &S::ReadyGURGL40},
        {"PSA GL-40", &S::ReadyPSAGL40},
        {"GUR M16", &S::ReadyGURM16},
        {"GUR M4", &S::ReadyGURM4},
        {"GUR M4 GL", &S::ReadyGURM4GL},
        {"PSA M16", &S::ReadyPSAM16},
        {"PSA MK-18", &S::ReadyPSAMK18},
        {"APR M16", &S::ReadyAPRM16},
        {"APR M4", &S::ReadyAPRM4},
        {"APR AKM", &S::ReadyAPRAKM},
        {"APR AKM GL", &S::ReadyAPRAKMGL},
        {"APR AK-12", &S::ReadyAPRAK12},
        {"APR AK-12 GL", &S::ReadyAPRAK12GL},
        {"APR AK-105", &S::ReadyAPRAK105},
        {"APR AS-VAL", &S::ReadyAPRASVAL},
        {"PSA MK-16", &S::ReadyPSAMK16},
        {"PSA MK-16 GL", &S::ReadyPSAMK16GL},
        {"PSA MK-17", &S::ReadyPSAMK17},
        {"GUR M14", &S::ReadyGURM14},
        {"PSA MK-14", &S::ReadyPSAMK14},
        {"GUR M17", &S::ReadyGURM17},
        {"GUR M24", &S::ReadyGURM24},
        {"PSA M24", &S::ReadyPSAM24},
        {"APR SV-98", &S::ReadyAPRSV98},
        {"APR SVD", &S::ReadyAPRSVD},
        {"APR VSS", &S::ReadyAPRVSS},
    }};
    return operations;
}

// Compares text, not addresses, and whole lengths: a search for GUR M4 does not stop at GUR M4 GL,
// nor the reverse.
const ArmingOperation* FindArmingOperation(std::string_view name) {
    for (const ArmingOperation& op : ArmingOperations())
        if (name == op.name) return &op;
    return nullptr;
}

}  // namespace control
