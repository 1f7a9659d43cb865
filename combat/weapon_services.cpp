// The weapons' requests, looked up by the registry service's name in one table
// per call shape.
#include "combat/weapon_services.h"

#include <cstring>

#include "units/data_system.h"
#include "units/sound_tables.h"

namespace combat {
namespace {

using units::ActionSound;
using units::DataSystem;

// Pairs a service name with a member function pointer. Such a pointer can be called only with its
// own parameter list, which is why the services are split into one table per signature.
template <class Fn>
struct Named {
    const char* name;
    Fn fn;
};

using AtPosition = void (DataSystem::*)(const glm::vec3&);
using Following = void (DataSystem::*)(const glm::vec3&, engine::GameObject*);
using WithVariant = void (DataSystem::*)(const glm::vec3&, int);
using Casing = engine::Sequence (DataSystem::*)(const glm::vec3&);

// A sound with variants (TheType): its registry row tells how many there are,
// unless the row gives the count itself.
struct VariantService {
    // Compared as text by FindRow. This struct and Named share the members `name` and `fn`, which
    // is all the lookup templates need, so both row types go through the same helpers.
    const char* name;
    WithVariant fn;
    units::ActionSound sound;
    // Zero means the count is taken from the row of ActionSoundRows that `sound` selects. A
    // positive number wins, and `sound` is then not read.
    int variants = 0;
};

// clang-format off
constexpr Named<AtPosition> kAtPosition[] = {
    {"PlayKnifeReadyAudio", &DataSystem::PlayKnifeReadyAudio}, {"PlayKnifeImpactAudio", &DataSystem::PlayKnifeImpactAudio},
    {"PlayShieldImpactAudio", &DataSystem::PlayShieldImpactAudio}, {"PlayZombieImpactAudio", &DataSystem::PlayZombieImpactAudio},
    {"PlayM590LoadAmmo", &DataSystem::PlayM590LoadAmmo}, {"PlayM590Equip", &DataSystem::PlayM590Equip},
};
// A service belongs in the one table that matches its signature. RequestService searches
// kAtPosition, then this table, then kWithVariant, and the first match ends the search.
constexpr Named<Following> kFollowing[] = {
    {"SpawnMuzzleParticle", &DataSystem::SpawnMuzzleParticle}, {"SpawnMuzzleParticleSmall", &DataSystem::SpawnMuzzleParticleSmall},
    {"PlayM590Fire", &DataSystem::PlayM590Fire}, {"PlayM870Fire", &DataSystem::PlayM870Fire},
    {"PlayMR133Fire", &DataSystem::PlayMR133Fire}, {"PlayM12KFire", &DataSystem::PlayM12KFire},
    {"PlayMP5Fire", &DataSystem::PlayMP5Fire}, {"PlayMP7Fire", &DataSystem::PlayMP7Fire},
    {"PlayP90Fire", &DataSystem::PlayP90Fire}, {"PlayPP19Fire", &DataSystem::PlayPP19Fire},
    {"PlaySR2MFire", &DataSystem::PlaySR2MFire}, {"PlayGL40Fire", &DataSystem::PlayGL40Fire},
    {"PlayM16Fire", &DataSystem::PlayM16Fire}, {"PlayM4Fire", &DataSystem::PlayM4Fire},
    {"PlayM203Fire", &DataSystem::PlayM203Fire}, {"PlayM4SilencedFire", &DataSystem::PlayM4SilencedFire},
    {"PlayAKMFire", &DataSystem::PlayAKMFire}, {"PlayAK12Fire", &DataSystem::PlayAK12Fire},
    {"PlayGP25Fire", &DataSystem::PlayGP25Fire}, {"PlayAK105Fire", &DataSystem::PlayAK105Fire},
    {"PlayASVALFire", &DataSystem::PlayASVALFire}, {"PlayMK16Fire", &DataSystem::PlayMK16Fire},
    {"PlayMK17Fire", &DataSystem::PlayMK17Fire}, {"PlayM14Fire", &DataSystem::PlayM14Fire},
    {"PlayM17Fire", &DataSystem::PlayM17Fire}, {"PlayM24Fire", &DataSystem::PlayM24Fire},
    {"PlayM24SilencedFire", &DataSystem::PlayM24SilencedFire}, {"PlaySV98Fire", &DataSystem::PlaySV98Fire},
    {"PlaySVDFire", &DataSystem::PlaySVDFire},
};
// PlayM16Magazine gives its own count, so ServiceVariants returns 3 for it whatever the size of
// the M16Bolt row. The other rows leave the count at zero and follow the registry.
constexpr VariantService kWithVariant[] = {
    {"PlayM590Reload", &DataSystem::PlayM590Reload, ActionSound::M590Reload}, {"PlayM870Reload", &DataSystem::PlayM870Reload, ActionSound::M870Reload},
    {"PlayMR133Reload", &DataSystem::PlayMR133Reload, ActionSound::MR133Reload}, {"PlayM12KBolt", &DataSystem::PlayM12KBolt, ActionSound::M12KBolt},
    {"PlayM12KMagazine", &DataSystem::PlayM12KMagazine, ActionSound::M12KMagazine}, {"PlayMP5Bolt", &DataSystem::PlayMP5Bolt, ActionSound::MP5Bolt},
    {"PlayMP5Magazine", &DataSystem::PlayMP5Magazine, ActionSound::MP5Magazine}, {"PlayMP7Bolt", &DataSystem::PlayMP7Bolt, ActionSound::MP7Bolt},
    {"PlayMPXMagazine", &DataSystem::PlayMPXMagazine, ActionSound::MPXMagazine}, {"PlayP90Bolt", &DataSystem::PlayP90Bolt, ActionSound::P90Bolt},
    {"PlayP90Magazine", &DataSystem::PlayP90Magazine, ActionSound::P90Magazine}, {"PlayAKMBolt", &DataSystem::PlayAKMBolt, ActionSound::AKMBolt},
    {"PlayAKMMagazine", &DataSystem::PlayAKMMagazine, ActionSound::AKMMagazine}, {"PlaySR2MMagazine", &DataSystem::PlaySR2MMagazine, ActionSound::SR2MMagazine},
    {"PlayGL40Reload", &DataSystem::PlayGL40Reload, ActionSound::GL40Reload}, {"PlayM16Bolt", &DataSystem::PlayM16Bolt, ActionSound::M16Bolt},
    {"PlayM4Bolt", &DataSystem::PlayM4Bolt, ActionSound::M4Bolt}, {"PlayM203Reload", &DataSystem::PlayM203Reload, ActionSound::M203Reload},
    {"PlayASVALBolt", &DataSystem::PlayASVALBolt, ActionSound::ASVALBolt}, {"PlayASVALMagazine", &DataSystem::PlayASVALMagazine, ActionSound::ASVALMagazine},
    {"PlaySCARBolt", &DataSystem::PlaySCARBolt, ActionSound::SCARBolt}, {"PlaySCARMagazine", &DataSystem::PlaySCARMagazine, ActionSound::SCARMagazine},
    {"PlayM14Bolt", &DataSystem::PlayM14Bolt, ActionSound::M14Bolt}, {"PlayM14Magazine", &DataSystem::PlayM14Magazine, ActionSound::M14Magazine},
    {"PlayM17Bolt", &DataSystem::PlayM17Bolt, ActionSound::M17Bolt}, {"PlayM17Magazine", &DataSystem::PlayM17Magazine, ActionSound::M17Magazine},
    {"PlayM24Bolt", &DataSystem::PlayM24Bolt, ActionSound::M24Bolt}, {"PlayM24Magazine", &DataSystem::PlayM24Magazine, ActionSound::M24Magazine},
    {"PlaySV98Bolt", &DataSystem::PlaySV98Bolt, ActionSound::SV98Bolt}, {"PlaySV98Magazine", &DataSystem::PlaySV98Magazine, ActionSound::SV98Magazine},
    {"PlaySVDBolt", &DataSystem::PlaySVDBolt, ActionSound::SVDBolt}, {"PlaySVDMagazine", &DataSystem::PlaySVDMagazine, ActionSound::SVDMagazine},
    {"PlayM16Magazine", &DataSystem::PlayM16Magazine, ActionSound::M16Bolt, 3}  // hand, an out, an in,
};
// RequestService does not search this table, because these functions return a sequence that the
// caller has to take. A casing name passed there does nothing; CasingSequence is the way to reach
// it.
constexpr Named<Casing> kCasings[] = {
    {"SpawnShotgunShell", &DataSystem::SpawnShotgunShell}, {"Spawn9x19Shell", &DataSystem::Spawn9x19Shell},
    {"Spawn9x21Shell", &DataSystem::Spawn9x21Shell}, {"Spawn46x30Shell", &DataSystem::Spawn46x30Shell},
    {"Spawn57x28Shell", &DataSystem::Spawn57x28Shell}, {"Spawn40x46Shell", &DataSystem::Spawn40x46Shell},
    {"Spawn556x45Shell", &DataSystem::Spawn556x45Shell}, {"Spawn762x39Shell", &DataSystem::Spawn762x39Shell},
    {"Spawn545x39Shell", &DataSystem::Spawn545x39Shell}, {"Spawn762x51Shell", &DataSystem::Spawn762x51Shell},
    {"Spawn762x54rShell", &DataSystem::Spawn762x54rShell}, {"Spawn9x39Shell", &DataSystem::Spawn9x39Shell},
    {"Spawn86x70Shell", &DataSystem::Spawn86x70Shell},
};
// clang-format on

template <class Row, size_t N>
const Row* FindRow(const Row (&table)[N], const char* name) {
    // strcmp needs two valid strings, so callers must rule out a null name before they get here.
    // The public functions below do that.
    for (const Row& row : table)
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

// The return type is the declared type of `fn`, a plain member function pointer. A missing name
// can therefore come back as nullptr, and callers test the result in the same `if` that declares
// it.
template <class Row, size_t N>
auto Find(const Row (&table)[N], const char* name) -> decltype(table[0].fn) {
    const Row* row = FindRow(table, name);
    return row ? row->fn : nullptr;
}

}  // namespace

// Tries three tables in turn and calls the first match on `data`. `follow` reaches only the
// kFollowing services and `variant` only the kWithVariant ones. The variant is passed on without a
// range check, so the caller has to keep it below ServiceVariants.
void RequestService(DataSystem& data, const char* service, const glm::vec3& at, engine::GameObject* follow,
                    int variant) {
    // Null is an ordinary value here: the GL40 rows of the weapon table, for one, have no magazine
    // sound.
    if (!service) return;
    if (AtPosition f = Find(kAtPosition, service)) return (data.*f)(at);
    if (Following f = Find(kFollowing, service)) return (data.*f)(at, follow);
    if (WithVariant f = Find(kWithVariant, service)) return (data.*f)(at, variant);
}

// Searches the same tables as RequestService. PlayMP5Fire gives 1 and PlayM16Magazine gives 3,
// while Spawn9x19Shell gives 0 because casings are looked up apart.
int ServiceVariants(const char* service) {
    if (!service) return 0;
    if (FindRow(kAtPosition, service) || FindRow(kFollowing, service)) return 1;
    // ActionSoundRows is indexed by the numeric value of the enum, so its rows have to stay in the
    // order of ActionSound.
    if (const VariantService* row = FindRow(kWithVariant, service))
        return row->variants > 0 ? row->variants : static_cast<int>(units::ActionSoundRows()[static_cast<int>(row->sound)].size());
    return 0;
}

// The null test has to come first, since FindRow would hand a null name to strcmp.
bool CasingExists(const char* service) { return service && FindRow(kCasings, service); }

// Null and unknown names both give an empty sequence; CasingExists tells beforehand whether the
// name has a row.
engine::Sequence CasingSequence(DataSystem& data, const char* service, const glm::vec3& at) {
    if (!service) return {};
    if (Casing f = Find(kCasings, service)) return (data.*f)(at);
    return {};
}

}  // namespace combat
