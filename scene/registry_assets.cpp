/*
 * Fills the registry's tables of templates, sprites and colours, with the slot number as the key.
 * An effect slot goes through EffectTemplate to RecipeOf, which picks a recipe: a function that
 * adds components to a bare object and is then wrapped in a named template. Sound slots are built
 * from a spec of name, clip and tag, with a small function adding the component that keeps a
 * copy's age. Sprites and lengths are looked up while the recipe is made and captured in it, so
 * making a copy needs no search. The slot enums, runs and name tables must agree, because nothing
 * here compares them.
 */
#include "scene/registry_assets.h"

#include <string>

#include "engine/audio/sound_template.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "scene/assets/asset_tables.h"
#include "scene/assets/sound_library.h"
#include "scene/assets/sprite_library.h"
#include "scene/battle_objects.h"
#include "units/auto_remove.h"
#include "units/blood.h"
#include "units/bot_audio.h"
#include "units/bullet.h"
#include "units/bullet_audio.h"
#include "units/data_slots.h"
#include "units/follow_object.h"
#include "units/grenade.h"
#include "units/gun_fire_audio.h"
#include "units/lock_icon.h"
#include "units/shell.h"
#include "units/sound_tables.h"

namespace scene {
namespace {

namespace G = units::DataGameObject;
using engine::GameObject;

// Drawn over the ground and corpses, under the units; numbers and flashes on top.
constexpr int kDecalOrder = 5;
// From bottom to top the orders run: blood 5, casings 6, markers 8, projectiles 25, reports 30,
// lock icons 35, particles 40. A new layer has to fit into one of these gaps.
constexpr int kMarkerOrder = 8;
constexpr int kProjectileOrder = 25;
constexpr int kReportOrder = 30;
constexpr int kLockOrder = 35;
constexpr int kParticleOrder = 40;

constexpr int kUnusedSlot = 10;

constexpr float kReportSeconds = 1.0f;
constexpr float kMarkerSeconds = 1.0f;
constexpr float kExplosionSeconds = 0.8f;
constexpr float kFlashSeconds = 0.1f;
// At 60 frames a second this is about five frames, so the flash is gone almost as soon as it is
// seen.
constexpr float kMuzzleSeconds = 0.08f;
constexpr float kImpactSeconds = 0.3f;
constexpr float kBulletRadius = 0.15f;
constexpr float kGrenadeRadius = 0.3f;

// Damage numbers by pool: red health, blue armour, yellow shield. About half a
// unit tall, so that the hits of one burst, scattered by half a unit, stay apart;
// a dark shadow keeps them legible on snow and sand.
const engine::Color kHealthNumber{1.0f, 0.25f, 0.2f, 1.0f};
const engine::Color kArmorNumber{0.45f, 0.75f, 1.0f, 1.0f};
const engine::Color kShieldNumber{1.0f, 0.85f, 0.2f, 1.0f};
const engine::Color kNumberShadow{0.0f, 0.0f, 0.0f, 0.85f};
constexpr float kNumberHeight = 0.6f;

// Found once, when the recipe is made: effects are placed by the thousand.
engine::SpriteRef SlotSprite(int slot) { return assets::FindSprite(assets::GameObjectSpriteSlots()[slot]); }

void AddPicture(GameObject& o, const engine::SpriteRef& sprite, int order) {
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
}

// Leaves the removal to AutoRemove; the recipes themselves keep no track of the objects they
// dress.
void AddLifetime(GameObject& o, float seconds) { o.AddComponent<units::AutoRemove>().Timer = seconds; }

using Recipe = std::function<void(GameObject&)>;

// A lifetime of zero or less adds no AutoRemove, so such a picture stays until something else
// removes it.
Recipe Picture(int slot, int order, float seconds) {
    return [sprite = SlotSprite(slot), order, seconds](GameObject& o) {
        AddPicture(o, sprite, order);
        if (seconds > 0.0f) AddLifetime(o, seconds);
    };
}

// The tag is captured as a bare pointer, so it must outlive the recipe; RecipeOf passes constants
// from units.
Recipe Decal(int slot, const char* tag, bool blood) {
    return [sprite = SlotSprite(slot), tag, blood](GameObject& o) {
        o.SetTag(tag);
        // Casings are drawn one step above blood, at 6 against 5, so a casing that lands in a pool
        // remains visible.
        AddPicture(o, sprite, kDecalOrder + (blood ? 0 : 1));
        if (blood) o.AddComponent<units::Blood>();
        else o.AddComponent<units::Shell>();
    };
}

// Takes no slot because it needs no sprite. The text is left unset, so whoever makes the copy has
// to write the number into it.
Recipe Number(engine::Color colour) {
    return [colour](GameObject& o) {
        auto& label = o.AddComponent<engine::TextLabel>();
        label.color = colour;
        label.fontSize = kNumberHeight;
        label.shadow = kNumberShadow;
        label.sortingOrder = kReportOrder;
        AddLifetime(o, kReportSeconds);
    };
}

Recipe Muzzle(int slot) {
    return [sprite = SlotSprite(slot)](GameObject& o) {
        AddPicture(o, sprite, kParticleOrder);
        // The object to follow is not set here; the template cannot know it, and the code that
        // makes the copy has to supply it.
        o.AddComponent<units::FollowObject>();
        AddLifetime(o, kMuzzleSeconds);
    };
}

// A projectile turns only in yaw: its picture lies flat on a child.
void AddProjectileBody(GameObject& o, const engine::SpriteRef& sprite, float radius) {
    o.SetTag(units::kBulletTag);
    auto& trigger = o.AddComponent<engine::SphereCollider>();
    // As a trigger the sphere reports what it overlaps instead of pushing against it.
    trigger.isTrigger = true;
    trigger.radius = radius;
    GameObject& picture = o.AddChild("Picture");
    picture.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddPicture(picture, sprite, kProjectileOrder);
}

Recipe BulletBody(int slot) {
    return [sprite = SlotSprite(slot)](GameObject& o) {
        AddProjectileBody(o, sprite, kBulletRadius);
        auto& bullet = o.AddComponent<units::Bullet>();
        // The blocks get their full length here, filled with zeros, so that each index below the
        // block size can be written on a fresh copy. The grenade's blocks below follow the same
        // rule with their own counts.
        bullet.Floats.assign(units::kBulletBlockFloats, 0.0f);
        bullet.Ints.assign(units::kBulletBlockInts, 0);
    };
}

Recipe GrenadeBody(int slot) {
    return [sprite = SlotSprite(slot)](GameObject& o) {
        AddProjectileBody(o, sprite, kGrenadeRadius);
        auto& grenade = o.AddComponent<units::Grenade>();
        grenade.Floats.assign(units::GrenadeFloat::Count, 0.0f);
        grenade.Ints.assign(units::GrenadeInt::Count, 0);
    };
}

// Unlike the order markers this one gets no AutoRemove, so its end is decided outside the recipe.
Recipe LockMarker(int slot) {
    return [sprite = SlotSprite(slot)](GameObject& o) {
        o.SetTag(units::kLockIconTag);
        AddPicture(o, sprite, kLockOrder);
        o.AddComponent<units::LockIcon>();
    };
}

// Slots with a special build are named in the switch, and the rest are told apart by position
// alone. A new slot therefore needs its own case, or it silently becomes blood or a casing.
// EffectTemplate keeps the unused slot and numbers outside the table from getting here.
Recipe RecipeOf(int slot) {
    switch (slot) {
        case G::DeathReportTemplate: return Picture(slot, kReportOrder, kReportSeconds);
        case G::DamageReportTemplate: return Number(kHealthNumber);
        case G::ArmorDamageReportTemplate: return Number(kArmorNumber);
        case G::ShieldDamageReportTemplate: return Number(kShieldNumber);
        case G::BotLockIconTemplate: return LockMarker(slot);
        case G::MoveOrderIconTemplate:
        case G::TargetOrderIconTemplate: return Picture(slot, kMarkerOrder, kMarkerSeconds);
        case G::ExplosionParticleTemplate: return Picture(slot, kParticleOrder, kExplosionSeconds);
        case G::ExplosionFlashTemplate: return Picture(slot, kParticleOrder, kFlashSeconds);
        // These four differ in their picture alone; order, following and lifetime are the same.
        case G::MuzzleParticleTemplate:
        case G::MuzzleFlashTemplate:
        case G::MuzzleParticleSmallTemplate:
        case G::MuzzleParticleSilencedTemplate: return Muzzle(slot);
        case G::BulletImpactWallParticleTemplate:
        case G::BulletImpactSurfaceParticleTemplate: return Picture(slot, kParticleOrder, kImpactSeconds);
        case G::PelletTemplate:
        case G::PistolBulletTemplate:
        case G::PdwBulletTemplate:
        case G::RifleBulletTemplate:
        case G::HeavyRifleBulletTemplate: return BulletBody(slot);
        case G::GrenadeTemplate: return GrenadeBody(slot);
        default: break;
    }
    // Relies on the enum's layout: slots before DeathReportTemplate that no case has claimed are
    // taken for blood.
    if (slot < G::DeathReportTemplate) return Decal(slot, units::kBloodTag, true);
    return Decal(slot, units::kShellTag, false);  // every slot left is a casing
}

// ---------------------------------------------------------------- sounds

const units::FireSoundRow* ThrottledFireRowOf(int slot) {
    // Rows without a tag are passed over, so null means either that the slot is no fire sound or
    // that its sound is not throttled. The first matching row wins.
    for (const units::FireSoundRow& row : units::FireSoundRows())
        if (row.tag && (slot == row.near || slot == row.middle || slot == row.far)) return &row;
    return nullptr;
}

// The end is exclusive: a run with first 3 and count 2 holds slots 3 and 4 but not 5, and a count
// of 0 holds nothing.
bool InRun(int slot, units::SlotRun run) { return slot >= run.first && slot < run.first + run.count; }

// Tries impacts first, then throttled fire, and otherwise makes a plain sound without an age
// component. Tag and component are set as a pair, because a throttle needs the tag to find the
// copies and the component to tell how old they are.
engine::TemplateRef AudioTemplate(int slot) {
    engine::SoundSpec spec;
    spec.name = assets::AudioObjectSlots()[slot];
    spec.clip = assets::FindSound(spec.name);
    if (InRun(slot, units::AudioRun::BulletImpactBody) || InRun(slot, units::AudioRun::BulletImpactWall)) {
        spec.tag = InRun(slot, units::AudioRun::BulletImpactBody) ? units::kBulletImpactBodyTag
                                                                  : units::kBulletImpactWallTag;
        return engine::MakeSoundTemplate(spec, [](GameObject& o) { o.AddComponent<units::BulletAudio>(); });
    }
    if (const units::FireSoundRow* row = ThrottledFireRowOf(slot)) {
        // The near, middle and far recordings of a row share this tag, so their copies can be
        // found together whatever the distance they were chosen for.
        spec.tag = row->tag;
        return engine::MakeSoundTemplate(spec, [](GameObject& o) { o.AddComponent<units::GunFireAudio>(); });
    }
    return engine::MakeSoundTemplate(spec);
}

engine::TemplateRef VoiceTemplate(int slot) {
    engine::SoundSpec spec;
    spec.name = assets::VoiceSlots()[slot];
    spec.clip = assets::FindSound(spec.name);
    // A null tag is skipped, which leaves the spec's default in place.
    if (const char* tag = units::VoiceTagOfSlot(slot)) spec.tag = tag;
    // Read once per template and captured by value. A voice whose clip was not found gets a length
    // of 0 instead of stopping the build.
    const float length = spec.clip ? spec.clip->Length() : 0.0f;
    return engine::MakeSoundTemplate(spec, [length](GameObject& o) { o.AddComponent<units::BotAudio>().TheLong = length; });
}

}  // namespace

engine::TemplateRef EffectTemplate(int slot) {
    // Slot 10 is read by no code; the damage numbers are text without a picture.
    if (slot < 0 || slot >= units::DataLength::GameObjects || slot == kUnusedSlot) return nullptr;
    // RecipeOf runs at once, so the sprite lookup happens here and not when a copy is made. Slot
    // 7, for instance, is named "effect.7".
    return engine::MakeTemplate("effect." + std::to_string(slot), RecipeOf(slot));
}

void FillRegistryAssets(RegistryData& data) {
    namespace L = units::DataLength;
    // Assigning the full length first discards earlier contents, so a repeated call rebuilds the
    // tables instead of adding to them. The unused slot ends up null.
    data.gameObjects.assign(L::GameObjects, nullptr);
    for (int slot = 0; slot < L::GameObjects; ++slot) data.gameObjects[slot] = EffectTemplate(slot);
    data.audioObjects.assign(L::AudioObjects, nullptr);
    for (int slot = 0; slot < L::AudioObjects; ++slot) data.audioObjects[slot] = AudioTemplate(slot);
    data.botAudioObjects.assign(L::BotAudioObjects, nullptr);
    for (int slot = 0; slot < L::BotAudioObjects; ++slot) data.botAudioObjects[slot] = VoiceTemplate(slot);
    data.sprites.assign(L::Sprites, nullptr);
    const auto& weaponSlots = assets::WeaponSpriteSlots();
    // Bounded by both lengths: if the weapon list is shorter, the remaining entries stay null, and
    // if it is longer, the surplus is ignored.
    for (int slot = 0; slot < L::Sprites && slot < static_cast<int>(weaponSlots.size()); ++slot)
        data.sprites[slot] = assets::FindSprite(weaponSlots[slot]);
    // White is the starting value, so a colour index with no line of its own below still holds a
    // usable colour.
    data.colors.assign(L::Colors, engine::Color(1.0f));
    data.colors[units::DataColor::CorpseTint] = assets::CorpseTint();
    data.colors[units::DataColor::ZombieCorpseTint] = assets::ZombieCorpseTint();
}

}  // namespace scene
