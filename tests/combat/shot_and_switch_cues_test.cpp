// What the shotguns and assault rifles let others see and hear: each shot, and
// each under-barrel launch, places what the registry's named fire sound and
// muzzle effect place, and nothing else but its projectiles; drawing the knife
// and taking the gun back each place what their named sound places.
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/firing_stand.h"
#include "units/follow_object.h"

using namespace firing_stand;
using combat::BotFight;
using units::DataSystem;

namespace {

using Service = void (DataSystem::*)(const glm::vec3&, engine::GameObject*);

// The names of the objects `call` placed, projectiles left out.
std::multiset<std::string> PlacedBy(Stand& s, const std::function<void()>& call) {
    // Takes the highest order number in the scene before the call, so that whatever stands above
    // it afterwards counts as placed by the call. No frame is stepped in between, so objects that
    // appear on a later frame are not seen.
    uint64_t newest = 0;
    s.world.scene.ForEachObject([&](engine::GameObject& o) { newest = std::max(newest, o.Order()); });
    call();
    // A multiset keeps duplicates: a sound or effect placed twice gives two equal names and no
    // longer matches a single one.
    std::multiset<std::string> placed;
    s.world.scene.ForEachObject([&](engine::GameObject& o) {
        if (o.Order() > newest && o.Name() != "Test Bullet" && o.Name() != "Test Grenade") placed.insert(o.Name());
    });
    return placed;
}

}  // namespace

// Compares two fresh stands of the same kind. One fires the weapon; on the other the registry's
// sound and muzzle services are called directly, and both must place the same object names. The
// test therefore holds no object names of its own and goes on working if a recording or an effect
// is renamed.
TEST(ShotCues, EachShotPlaysItsKindsFireSoundAndMuzzleEffect) {
    using D = DataSystem;
    const auto shoot = [](BotFight& f, const combat::WeaponDef& def) { f.ForceAttack(&def); };
    struct Case {
        BotType kind;
        std::function<void(BotFight&, const combat::WeaponDef&)> fire;
        // Pointers to registry methods, called below on the second stand's data. ASVAL and MK18
        // name the small muzzle effect, the other kinds the ordinary one.
        Service sound, muzzle;
        const char* what;
    };
    // clang-format off
    const Case cases[] = {
        {BotType::M590,    shoot, &D::PlayM590Fire,       &D::SpawnMuzzleParticle,      "shot"},
        {BotType::M590PSA, shoot, &D::PlayM590Fire,       &D::SpawnMuzzleParticle,      "shot"},
        {BotType::M870,    shoot, &D::PlayM870Fire,       &D::SpawnMuzzleParticle,      "shot"},
        {BotType::MR133,   shoot, &D::PlayMR133Fire,      &D::SpawnMuzzleParticle,      "shot"},
        {BotType::M12K,    shoot, &D::PlayM12KFire,       &D::SpawnMuzzleParticle,      "shot"},
        {BotType::AKM,     shoot, &D::PlayAKMFire,        &D::SpawnMuzzleParticle,      "shot"},
        {BotType::AKMGL,   shoot, &D::PlayAKMFire,        &D::SpawnMuzzleParticle,      "shot"},
        {BotType::AK12,    shoot, &D::PlayAK12Fire,       &D::SpawnMuzzleParticle,      "shot"},
        {BotType::AK12GL,  shoot, &D::PlayAK12Fire,       &D::SpawnMuzzleParticle,      "shot"},
        {BotType::AK105,   shoot, &D::PlayAK105Fire,      &D::SpawnMuzzleParticle,      "shot"},
        {BotType::ASVAL,   shoot, &D::PlayASVALFire,      &D::SpawnMuzzleParticleSmall, "shot"},
        {BotType::M16,     shoot, &D::PlayM16Fire,        &D::SpawnMuzzleParticle,      "shot"},
        {BotType::M4,      shoot, &D::PlayM4Fire,         &D::SpawnMuzzleParticle,      "shot"},
        {BotType::M4GL,    shoot, &D::PlayM4Fire,         &D::SpawnMuzzleParticle,      "shot"},
        {BotType::M16PSA,  shoot, &D::PlayM16Fire,        &D::SpawnMuzzleParticle,      "shot"},
        {BotType::MK18,    shoot, &D::PlayM4SilencedFire, &D::SpawnMuzzleParticleSmall, "shot"},
        {BotType::MK16,    shoot, &D::PlayMK16Fire,       &D::SpawnMuzzleParticle,      "shot"},
        {BotType::MK16GL,  shoot, &D::PlayMK16Fire,       &D::SpawnMuzzleParticle,      "shot"},
        {BotType::M4GL,   [](BotFight& f, const combat::WeaponDef&) { f.M4ForceGrenadeAttack(); },
                          &D::PlayM203Fire,  &D::SpawnMuzzleParticle, "launch"},
        {BotType::AKMGL,  [](BotFight& f, const combat::WeaponDef&) { f.AKMForceGrenadeAttack(); },
                          &D::PlayGP25Fire,  &D::SpawnMuzzleParticle, "launch"},
        {BotType::AK12GL, [](BotFight& f, const combat::WeaponDef&) { f.AK12ForceGrenadeAttack(); },
                          &D::PlayGP25Fire,  &D::SpawnMuzzleParticle, "launch"},
        {BotType::MK16GL, [](BotFight& f, const combat::WeaponDef&) { f.MK16ForceGrenadeAttack(); },
                          &D::PlayGL40Fire,  &D::SpawnMuzzleParticle, "launch"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The four launcher kinds have two rows, one for the rifle shot and one for the launch, so
        // the kind's name alone would not tell which row failed.
        const std::string what = std::string(units::KindName(c.kind)) + " " + c.what;
        Stand shooting(c.kind);
        // Set before firing, because ForceAttack and the launch calls are orders that fire at a
        // point and no target is set up here.
        shooting.shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 20};
        const auto placed = PlacedBy(shooting, [&] { c.fire(shooting.Fight(), shooting.def); });

        // A second stand keeps the expected objects apart from those of the shot and gives the
        // services a shooter in its starting state.
        Stand asked(c.kind);
        const glm::vec3 at = asked.shooter.GetTransform().Position();
        engine::GameObject* self = &asked.shooter.Object();
        const auto expected = PlacedBy(asked, [&] {
            (asked.world.data->*c.sound)(at, self);
            (asked.world.data->*c.muzzle)(at, self);
        });
        // Guards the comparison below: if the services placed nothing, two empty sets would be
        // equal and a silent weapon would pass.
        ASSERT_EQ(expected.size(), 2u) << what << ": a recording and an effect";
        EXPECT_EQ(placed, expected) << what;
    }
}

// The muzzle effect of a shot or a launch stays over the shooter as it moves.
TEST(ShotCues, TheMuzzleEffectFollowsTheShooter) {
    struct Case {
        BotType kind;
        std::function<void(Stand&)> fire;
    };
    const auto shoot = [](Stand& s) { s.Fight().ForceAttack(&s.def); };
    const Case cases[] = {
        {BotType::M590, shoot},
        {BotType::MP5, shoot},
        {BotType::MK18, shoot},
        {BotType::GL40, shoot},
        {BotType::AK12GL, [](Stand& s) { s.Fight().AK12ForceGrenadeAttack(); }},
    };
    for (const Case& c : cases) {
        const std::string what(units::KindName(c.kind));
        Stand s(c.kind);
        s.shooter.ForcePosition[units::BotPoint::ForceAttackPoint] = {0, 0, 20};
        c.fire(s);
        // The shooter is moved after the shot, so an effect that merely started at its position
        // would be left behind. The frame that follows gives FollowObject the chance to catch up.
        s.shooter.GetTransform().SetPosition({5, 0, -3});
        s.world.Frames(1);
        int muzzles = 0;
        s.world.scene.ForEachObject([&](engine::GameObject& o) {
            // Picks the muzzle effect out by its component rather than by its name, so the bullet,
            // the grenade and the fire sound are passed over.
            if (!o.GetComponent<units::FollowObject>()) return;
            ++muzzles;
            EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 5.0f) << what;
            EXPECT_FLOAT_EQ(o.GetTransform().Position().z, -3.0f) << what;
        });
        // Needed besides the position checks, which would not run at all if no object carried the
        // component. It also rejects a second effect from the same shot.
        EXPECT_EQ(muzzles, 1) << what;
    }
}

// Draws the knife and takes the gun back on one stand, then compares each step with the sound
// requested directly on another. The listed kinds share one equip sound, PlayM590Equip, whatever
// their own name.
TEST(ShotCues, TheKnifeComesOutWithTheKnifeSoundAndTheGunBackWithTheEquipSound) {
    for (BotType kind : {BotType::M590, BotType::M590PSA, BotType::M870, BotType::MR133, BotType::M12K, BotType::AKM,
                         BotType::AKMGL, BotType::AK12, BotType::AK105, BotType::ASVAL, BotType::M16, BotType::M4GL,
                         BotType::M16PSA, BotType::MK18, BotType::MK16}) {
        const std::string name(units::KindName(kind));
        Stand switching(kind);
        // The knife has to come first, since the next call takes the gun back from that state.
        // Each call is measured apart, so the knife's sound is already in the scene before the
        // gun's is counted and cannot be taken for it.
        const auto knife = PlacedBy(switching, [&] { switching.Fight().ChangeMelee(&switching.def); });
        const auto gun = PlacedBy(switching, [&] { switching.Fight().ChangeRange(&switching.def); });

        Stand asked(kind);
        const glm::vec3 at = asked.shooter.GetTransform().Position();
        const auto knifeSound = PlacedBy(asked, [&] { asked.world.data->PlayKnifeReadyAudio(at); });
        const auto equipSound = PlacedBy(asked, [&] { asked.world.data->PlayM590Equip(at); });
        ASSERT_EQ(knifeSound.size(), 1u);
        ASSERT_EQ(equipSound.size(), 1u);
        // If both sounds placed the same name, a switch that played them the wrong way round would
        // still pass.
        ASSERT_NE(knifeSound, equipSound);
        EXPECT_EQ(knife, knifeSound) << name << ": knife drawn";
        EXPECT_EQ(gun, equipSound) << name << ": gun taken back";
    }
}
