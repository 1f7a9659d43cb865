/*
 * Turns roster entries into templates that build complete units. What all units of a kind share is
 * worked out when the template is made; the stored builder then runs BuildUnit on a fresh root.
 * There the record must be filled before the pictures are added, because the picture children are
 * entered into its object list. The attack, search and patrol components all work on that one
 * record through their pointer to it.
 */
#include "scene/unit_templates.h"

#include <array>
#include <iterator>

#include "combat/bot_fight.h"
#include "combat/timed_steps.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/pointer_target.h"
#include "scene/unit_physics.h"
#include "units/bot_base.h"
#include "units/bot_body.h"
#include "units/bot_patrol.h"
#include "units/bot_search.h"
#include "units/kind_groups.h"

namespace scene {
namespace {

using units::BotBase;

// One picture child of a unit: objectSlot is the index in the record's Objects where its pointer
// goes. Heights rise along with sortingOrder, from 0.3 for the body to 0.33 for the hands.
struct PartLayout {
    UnitPart part;
    const char* name;
    int objectSlot;
    int sortingOrder;
    glm::vec3 localPosition;
};

// Drawn above the ground, body below the gear it carries.
constexpr PartLayout kParts[] = {
    {UnitPart::Body, "Body", units::BotObject::BodySprite, 20, {0, 0.3f, 0}},
    {UnitPart::Extra, "Extra", units::BotObject::ExtraPart, 21, {0, 0.31f, 0}},
    {UnitPart::Weapon, "Weapon", units::BotObject::WeaponSprite, 22, {0, 0.32f, 0.6f}},
    {UnitPart::Knife, "Knife", units::BotObject::KnifeSprite, 22, {0.3f, 0.32f, 0.5f}},
    {UnitPart::HandA, "HandA", units::BotObject::HandA, 23, {0.25f, 0.33f, 0.3f}},
    {UnitPart::HandB, "HandB", units::BotObject::HandB, 23, {-0.25f, 0.33f, 0.8f}},
};

// Sizes every list of the record before setting single entries, since assign overwrites the whole
// list. Running it after AddPictures would clear the child pointers again.
void FillRecord(BotBase& bot, const RosterEntry& entry) {
    bot.Faction = entry.faction;
    bot.Type = entry.type;
    bot.Name = units::NameOf(entry.type);
    bot.Floats.assign(units::BotFloat::Count, 0.0f);
    bot.Ints.assign(units::BotInt::Count, 0);
    bot.Boolean.assign(units::BotBool::Count, false);
    bot.Objects.assign(units::BotObject::Count, nullptr);
    bot.ForcePosition.assign(units::BotPoint::Count, glm::vec3(0.0f));
    // Units that no placing code touches walk and patrol on their own.
    bot.Boolean[units::BotBool::MoveAllowed] = true;
    bot.Boolean[units::BotBool::PatrolAllowed] = true;
    // Only gun kinds start with fire at will; for others the flag stays false.
    bot.Boolean[units::BotBool::FireAtWill] = units::IsGunKind(entry.type);
}

// What the units of one kind show alike, worked out once when the kind's
// template is made rather than again for every unit of a wave.
struct KindLook {
    // Matched to kParts by index, so pictures[2] belongs to the Weapon row.
    std::array<engine::SpriteRef, std::size(kParts)> pictures;
    glm::quat lying;  // the flat pictures' rotation
};

KindLook LookOf(const RosterEntry& entry, const UnitTemplateParts& parts) {
    KindLook look;
    for (size_t i = 0; i < std::size(kParts); ++i)
        if (parts.picture) look.pictures[i] = parts.picture(entry, kParts[i].part);
    // A quarter turn about x lays an upright picture down onto the ground plane, facing up.
    look.lying = engine::EulerToQuat({90, 0, 0});
    return look;
}

void AddPictures(engine::GameObject& root, BotBase& bot, const RosterEntry& entry, const KindLook& look) {
    for (size_t i = 0; i < std::size(kParts); ++i) {
        const PartLayout& p = kParts[i];
        engine::GameObject& child = root.AddChild(p.name);
        child.GetTransform().SetLocalPosition(p.localPosition);
        child.GetTransform().SetLocalRotation(look.lying);
        auto& renderer = child.AddComponent<engine::SpriteRenderer>();
        renderer.sortingOrder = p.sortingOrder;
        renderer.sprite = look.pictures[i];
        // A gun kind's hands start at the size its poses give them, not huge until the first pose.
        const bool hand = p.part == UnitPart::HandA || p.part == UnitPart::HandB;
        if (hand && units::IsGunKind(entry.type)) child.GetTransform().SetLocalScale(glm::vec3(combat::kHandShown));
        bot.Objects[p.objectSlot] = &child;
    }
}

// Needs a root that is already in a scene, because the layer names are looked up there.
void BuildUnit(engine::GameObject& root, const RosterEntry& entry, const UnitTemplateParts& parts,
               const KindLook& look) {
    engine::Scene& scene = root.GetScene();
    root.SetTag(kBotTag);
    root.SetLayer(scene.LayerByName(kBotLayer));

    // Taps get a child with its own layer and a radius of 1.5, wider than the body radius of 1, so
    // a near miss still reaches the unit.
    engine::GameObject& tap = root.AddChild(kTapTargetName);
    tap.SetLayer(scene.LayerByName(kTapTargetLayer));
    tap.AddComponent<engine::ui::PointerTarget>().radius = kTapRadius;
    tap.AddComponent<units::BotBody>();

    // Without a physics function the mover is null; the record then holds a null Agent and no mass
    // is set.
    units::UnitMover* mover = parts.physics ? parts.physics(root) : nullptr;
    auto& bot = root.AddComponent<BotBase>();
    FillRecord(bot, entry);
    bot.Agent = mover;
    if (mover) mover->SetMass(UnitMass(entry.type));
    auto& fight = root.AddComponent<combat::BotFight>();
    fight.TheBotCore = &bot;
    fight.TheFirearms = parts.firearms;
    root.AddComponent<units::BotSearch>().TheBotCore = &bot;
    root.AddComponent<units::BotPatrol>().TheBotCore = &bot;
    AddPictures(root, bot, entry, look);
}

}  // namespace

// The builder keeps copies of the entry, parts and look, so the caller's objects may go away. The
// firearm table is held by pointer only.
engine::TemplateRef MakeUnitTemplate(const RosterEntry& entry, const UnitTemplateParts& parts) {
    const KindLook look = LookOf(entry, parts);
    return engine::MakeTemplate(entry.buttonName, [entry, parts, look](engine::GameObject& root) {
        BuildUnit(root, entry, parts, look);
    });
}

UnitTemplates MakeUnitTemplates(const UnitTemplateParts& parts) {
    UnitTemplates out;
    for (const RosterEntry& entry : SpawnButtons()) out.buttons.push_back(MakeUnitTemplate(entry, parts));
    // Slots reuse the finished templates, so the buttons must be filled first: slot 34 names
    // button 36 and takes buttons[35], "APR AK-12".
    for (int button : WaveSlotButtons()) out.waveSlots.push_back(out.buttons[button - 1]);
    return out;
}

}  // namespace scene
