/*
 * Looks for holes in the registry, the unit templates and the firearm table, and describes each as
 * a line of text. The checking functions return these lines, an empty list meaning that nothing
 * was found, and RequireNoGaps turns a list that is not empty into one exception. Templates are
 * judged by a copy made in a scratch scene, because what matters is the components and links the
 * copy ends up with. A check carries on after a gap where it can, so that one run names as many as
 * possible, and stops early where the missing thing is needed for the next step.
 */
#include "scene/scene_check.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "combat/bot_fight.h"
#include "combat/firearm_table.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/unit_templates.h"
#include "units/bot_base.h"
#include "units/bot_body.h"
#include "units/bot_patrol.h"
#include "units/bot_search.h"
#include "units/data_system.h"
#include "units/gun_fire_audio.h"
#include "units/kind_groups.h"
#include "units/sound_tables.h"

namespace scene {
namespace {

using Gaps = std::vector<std::string>;

// The length is a minimum: a longer table passes. Code that indexes up to the given count depends
// on this.
template <class Vec>
void CheckLength(Gaps& gaps, const char* table, const Vec& v, int least) {
    if (static_cast<int>(v.size()) < least)
        gaps.push_back(fmt::format("registry table {} has {} elements, needs at least {}", table, v.size(), least));
}

// Both ends are inclusive. The loop also stops at the end of the table, since CheckLength already
// reports a short one: with 8 elements and the range 0 to 9, elements 0 to 7 are looked at.
template <class Vec>
void CheckFilled(Gaps& gaps, const char* table, const Vec& v, int first, int last) {
    for (int i = first; i <= last && i < static_cast<int>(v.size()); ++i)
        if (!v[i]) gaps.push_back(fmt::format("registry table {}[{}] is empty", table, i));
}

// A throttled fire sound cuts its older copies by their age, which only a copy
// carrying GunFireAudio keeps: each recording such a row plays must make one.
void CheckThrottledFireCopies(Gaps& gaps, const units::DataSystem& d) {
    // The copies live in this scene until the function returns, so none of them reaches the scene
    // being checked.
    engine::Scene scratch;
    const auto& templates = d.TheAudioObjects;
    for (const units::FireSoundRow& row : units::FireSoundRows()) {
        // This goes by the row's throttle, while AudioTemplate goes by its tag. The two must
        // agree: a row with a throttle but no tag is built there without GunFireAudio and would be
        // reported here.
        if (row.when == units::FireThrottle::None) continue;
        for (const int slot : {row.near, row.middle, row.far}) {
            // Missing slots and empty templates are named by the table checks.
            if (slot < 0 || slot >= static_cast<int>(templates.size()) || !templates[slot]) continue;
            engine::GameObject& copy = scratch.Instantiate(*templates[slot], glm::vec3(0.0f));
            if (!copy.GetComponent<units::GunFireAudio>())
                gaps.push_back(fmt::format(
                    "registry table TheAudioObjects[{}] is a throttled fire sound without GunFireAudio", slot));
        }
    }
}

// The walk begins at the object itself, so the root counts as inside itself. It ends with false
// once an ancestor has no parent.
bool IsInside(const engine::GameObject& o, const engine::GameObject& root) {
    for (const engine::GameObject* p = &o; p; p = p->Parent())
        if (p == &root) return true;
    return false;
}

// Looks at direct children and no deeper, and returns the first with a BotBody, or null. A tap
// target nested further down counts as missing.
const engine::GameObject* FindTapTarget(const engine::GameObject& root) {
    for (const engine::GameObject* child : root.Children())
        if (child->GetComponent<units::BotBody>()) return child;
    return nullptr;
}

// Compares the copy's record with its roster entry, then tests that the arrays are long enough and
// that the picture slots point into this unit. Findings are added to the list without stopping, so
// a wrong faction does not hide a short array.
void CheckRecord(Gaps& gaps, const std::string& name, const units::BotBase& bot, const RosterEntry& expected,
                 const engine::GameObject& root) {
    auto gap = [&](const std::string& what) { gaps.push_back(fmt::format("unit template \"{}\": {}", name, what)); };
    if (bot.Faction != expected.faction) gap(fmt::format("faction {}, expected {}", units::FactionName(bot.Faction),
                                                         units::FactionName(expected.faction)));
    if (bot.Type != expected.type)
        gap(fmt::format("kind {}, expected {}", units::KindName(bot.Type), units::KindName(expected.type)));
    // The display name is stored apart from the kind, so it is checked against the kind the record
    // has, not against the expected one.
    if (bot.Name != units::NameOf(bot.Type)) gap(fmt::format("display kind {}", units::DisplayName(bot.Name)));
    auto lengthGap = [&](const char* array, size_t size, int least) {
        if (static_cast<int>(size) < least) gap(fmt::format("{} has {} slots, needs {}", array, size, least));
    };
    lengthGap("Floats", bot.Floats.size(), units::BotFloat::Count);
    lengthGap("Ints", bot.Ints.size(), units::BotInt::Count);
    lengthGap("Boolean", bot.Boolean.size(), units::BotBool::Count);
    lengthGap("Objects", bot.Objects.size(), units::BotObject::Count);
    lengthGap("ForcePosition", bot.ForcePosition.size(), units::BotPoint::Count);
    for (int slot = units::BotObject::BodySprite; slot < units::BotObject::Count; ++slot) {
        // A short Objects array has been reported above; stopping here avoids reading past its
        // end.
        if (slot >= static_cast<int>(bot.Objects.size())) break;
        const engine::GameObject* part = bot.Objects[slot].get();
        // A reference still pointing at the template's own part, or at another unit, fails this
        // test too: the link must have moved to the copy along with the rest.
        if (!part || !IsInside(*part, root))
            gap(fmt::format("Objects slot {} is not one of its parts", units::kBotObjectNames[slot]));
    }
    // The size is tested before the index, since a short Boolean array has been noted but has not
    // ended the check.
    if (units::IsGunless(bot.Type) && bot.Boolean.size() > units::BotBool::HasGun &&
        bot.Boolean[units::BotBool::HasGun])
        gap("a gunless kind with HasGun set");
}

// Finding the components is not enough: each must point at this copy's own record, or the unit
// would act on another one's data.
void CheckCompanions(Gaps& gaps, const std::string& name, const units::BotBase& bot, const engine::GameObject& root,
                     bool physics) {
    auto gap = [&](const std::string& what) { gaps.push_back(fmt::format("unit template \"{}\": {}", name, what)); };
    const auto* fight = root.GetComponent<combat::BotFight>();
    const auto* search = root.GetComponent<units::BotSearch>();
    const auto* patrol = root.GetComponent<units::BotPatrol>();
    // The firearm table is asked for only once the BotFight has passed, and only for kinds that
    // FindWeapon knows; a unit without a weapon may lack it.
    if (!fight || !fight->TheBotCore.Is(&bot)) gap("no BotFight serving its record");
    else if (combat::FindWeapon(bot.Type) && !fight->TheFirearms) gap("a BotFight without the firearm table");
    if (!search || !search->TheBotCore.Is(&bot)) gap("no BotSearch serving its record");
    if (!patrol || !patrol->TheBotCore.Is(&bot)) gap("no BotPatrol serving its record");
    // Without physics a missing agent is accepted, so the caller's flag must match the way the
    // templates were built.
    if (physics && !bot.Agent) gap("no navigation agent");
    const engine::GameObject* tap = FindTapTarget(root);
    if (!tap) gap("no BotBody tap target");
    else if (tap->Layer() == root.Layer()) gap("the BotBody tap target lies on the \"Bot\" layer");
}

// The lists a handler plays: the ones its decisions, its named entry points, the
// reload watcher and the reload order start. The lists they hand over to are
// followed from there.
std::vector<combat::Slot> SlotsPlayed(const combat::WeaponDef& def) {
    using combat::Slot;
    // These are starting points and not the full set; CheckFirearm follows the Start steps from
    // here. A new variant needs a case, otherwise its list stays empty and hardly anything of it
    // is checked.
    std::vector<Slot> slots;
    switch (def.variant) {
        case combat::Variant::Pump:
            slots = {Slot::Ready, Slot::Pump, Slot::EmptyLoad, Slot::StartLoad, Slot::LoadAmmoLoop};
            break;
        case combat::Variant::BoltAction: slots = {Slot::Ready, Slot::Reload, Slot::Recharge}; break;
        case combat::Variant::Launcher: slots = {Slot::Ready, Slot::Reload}; break;
        case combat::Variant::Automatic:
        case combat::Variant::M12K:
        case combat::Variant::SemiAuto:
            slots = {Slot::Ready, Slot::AutoRecharge, Slot::Reload, Slot::Recharge, Slot::FixMalfunction};
            break;
    }
    // Independent of the variant: a positive distance adds the launcher's reload to whatever the
    // switch chose.
    if (def.launcherMinDistance > 0) slots.push_back(Slot::LauncherReload);
    return slots;
}

// The Type2 lists that a typed dispatcher starts by name. They must be the kind's
// own: in their place the first list would rack with the other hand.
std::vector<combat::Slot> TypedSlots(const combat::WeaponDef& def) {
    // Other kinds get an empty list, so the loop in CheckFirearm does nothing for them.
    if (def.type != units::BotType::M12K && def.type != units::BotType::PP1901) return {};
    return {combat::Slot::ReadyType2, combat::Slot::RechargeType2};
}

// A jump whose label its list lacks would end the list there, cutting the action short.
void CheckJumps(Gaps& gaps, std::string_view kind, combat::Slot slot, combat::StepList list) {
    // The label may stand before or after the jump, so loops and skips both pass. A jump with n 2
    // needs a label with n 2 in the same list; one in another list does not count.
    for (const combat::Act& jump : list) {
        if (jump.op != combat::Op::Jump) continue;
        const bool lands = std::any_of(list.begin(), list.end(), [&](const combat::Act& a) {
            return a.op == combat::Op::Label && a.n == jump.n;
        });
        if (!lands)
            gaps.push_back(fmt::format("firearm kind {}: its {} list jumps to label {}, which it lacks", kind,
                                       combat::SlotName(slot), jump.n));
    }
}

// Checks one weapon's entry, then walks the step lists it can reach, as a graph whose edges are
// the Start steps.
void CheckFirearm(Gaps& gaps, const combat::FirearmTable& table, const combat::WeaponDef& def) {
    const std::string_view kind = units::KindName(def.type);
    const combat::FirearmKind* entry = table.Find(def.type);
    if (!entry) {
        gaps.push_back(fmt::format("firearm kind {} is not in the firearm table", kind));
        // The remaining checks read the entry, so there is nothing more to say about a kind that
        // has none.
        return;
    }
    auto lacks = [&](combat::Slot slot) {
        gaps.push_back(fmt::format("firearm kind {} has no {} list", kind, combat::SlotName(slot)));
    };
    if (!entry->steps.poses) gaps.push_back(fmt::format("firearm kind {} has no poses", kind));
    // Reads the entry's own lists directly, whereas the walk below asks table.ListFor.
    for (combat::Slot slot : TypedSlots(def))
        if (entry->steps.lists.Of(slot).empty()) lacks(slot);
    std::vector<combat::Slot> due = SlotsPlayed(def);
    // One flag per slot, indexed by the enum's value, so Count has to stay the last enumerator.
    std::array<bool, static_cast<size_t>(combat::Slot::Count)> seen{};
    // Takes slots from the back and adds those that a list starts. For a Pump weapon LoadAmmoLoop
    // is looked at first and Ready last, unless a Start step brings Ready in sooner.
    while (!due.empty()) {
        const combat::Slot slot = due.back();
        due.pop_back();
        // Marks the slot and reads its old mark in one step. Without it, two lists that start each
        // other would keep this loop running forever; it also keeps a missing list from being
        // reported twice by the walk.
        if (std::exchange(seen[static_cast<size_t>(slot)], true)) continue;
        const combat::StepList list = table.ListFor(def.type, slot);
        if (list.empty()) lacks(slot);
        CheckJumps(gaps, kind, slot, list);
        for (const combat::Act& act : list)
            if (act.op == combat::Op::Start) due.push_back(act.slot);
    }
}

}  // namespace

// The lengths come first, and the layers must be filled in both modes. The Lengths mode ends
// there, which lets a registry without its pictures and sounds pass.
std::vector<std::string> RegistryGaps(const units::DataSystem& d, AssetCheck mode) {
    namespace L = units::DataLength;
    Gaps gaps;
    CheckLength(gaps, "TheFloats", d.TheFloats, L::Floats);
    CheckLength(gaps, "TheInts", d.TheInts, L::Ints);
    CheckLength(gaps, "TheBoolean", d.TheBoolean, L::Boolean);
    CheckLength(gaps, "TheSprites", d.TheSprites, L::Sprites);
    CheckLength(gaps, "TheColors", d.TheColors, L::Colors);
    CheckLength(gaps, "TheGameObjects", d.TheGameObjects, L::GameObjects);
    CheckLength(gaps, "TheAudioObjects", d.TheAudioObjects, L::AudioObjects);
    CheckLength(gaps, "TheBotAudioObjects", d.TheBotAudioObjects, L::BotAudioObjects);
    CheckLength(gaps, "TheUIObjects", d.TheUIObjects, L::UIObjects);
    CheckLength(gaps, "TheLayers", d.TheLayers, L::Layers);
    CheckFilled(gaps, "TheLayers", d.TheLayers, 0, L::Layers - 1);
    if (mode == AssetCheck::Lengths) return gaps;
    CheckFilled(gaps, "TheGameObjects", d.TheGameObjects, 0, 9);  // 10 is read by no code
    CheckFilled(gaps, "TheGameObjects", d.TheGameObjects, 11, L::GameObjects - 1);
    CheckFilled(gaps, "TheAudioObjects", d.TheAudioObjects, 0, L::AudioObjects - 1);
    CheckFilled(gaps, "TheBotAudioObjects", d.TheBotAudioObjects, 0, L::BotAudioObjects - 1);
    CheckFilled(gaps, "TheSprites", d.TheSprites, 0, L::Sprites - 1);
    // Inclusive ranges of slots that must be filled. Those between them, such as 7 to 9 or 21 and
    // 22, may be empty and are not reported.
    for (auto [first, last] : {std::pair{0, 6}, {10, 15}, {20, 20}, {23, 24}})
        CheckFilled(gaps, "TheUIObjects", d.TheUIObjects, first, last);
    // Kept for the full mode because it makes copies from the sound templates, which the Lengths
    // mode does not ask for.
    CheckThrottledFireCopies(gaps, d);
    return gaps;
}

std::vector<std::string> UnitTemplateGaps(const engine::Template& t, const RosterEntry& expected,
                                          const RegistryData& registry, bool physics) {
    engine::Scene scratch;
    // The services go in before the unit, so the registry is already in the scene when the copy is
    // made.
    CreateBattleServices(scratch, registry);
    engine::GameObject& root = scratch.Instantiate(t, glm::vec3(0.0f));
    Gaps gaps;
    auto gap = [&](const std::string& what) { gaps.push_back(fmt::format("unit template \"{}\": {}", t.name, what)); };
    if (root.Tag() != kBotTag) gap(fmt::format("tag \"{}\", expected \"{}\"", root.Tag(), kBotTag));
    if (scratch.LayerName(root.Layer()) != kBotLayer)
        gap(fmt::format("layer \"{}\", expected \"{}\"", scratch.LayerName(root.Layer()), kBotLayer));
    const units::BotBase* bot = root.GetComponent<units::BotBase>();
    if (!bot) {
        gap("no BotBase");
        // The record and companion checks take the record by reference, so they cannot run without
        // one.
        return gaps;
    }
    CheckRecord(gaps, t.name, *bot, expected, root);
    CheckCompanions(gaps, t.name, *bot, root, physics);
    return gaps;
}

std::vector<std::string> RosterGaps(const UnitTemplates& templates, const RegistryData& registry, bool physics) {
    Gaps gaps;
    const auto buttons = SpawnButtons();
    for (size_t k = 0; k < buttons.size(); ++k) {
        // A list shorter than the roster counts as having null at the end. The conditional yields
        // a temporary, which the const reference keeps alive for this round of the loop.
        const engine::TemplateRef& t = k < templates.buttons.size() ? templates.buttons[k] : nullptr;
        if (!t) {
            gaps.push_back(fmt::format("unit button {} \"{}\" has no template", k + 1, buttons[k].buttonName));
            // Nothing can be instantiated here, but the remaining buttons are still checked.
            // Buttons are numbered from 1 in messages, so index 0 is reported as button 1.
            continue;
        }
        Gaps found = UnitTemplateGaps(*t, buttons[k], registry, physics);
        gaps.insert(gaps.end(), found.begin(), found.end());
    }
    const auto& waves = WaveSlotButtons();
    for (size_t s = 0; s < waves.size(); ++s) {
        // Wave slots name their button counting from 1: a value of 3 means templates.buttons[2].
        // The slot must hold that very template, so that waves and buttons bring out the same
        // unit.
        const size_t button = static_cast<size_t>(waves[s] - 1);
        const bool filled = s < templates.waveSlots.size() && templates.waveSlots[s];
        if (!filled) gaps.push_back(fmt::format("wave slot {} has no template", s));
        else if (button >= templates.buttons.size() || templates.waveSlots[s] != templates.buttons[button])
            gaps.push_back(fmt::format("wave slot {} does not hold \"{}\"", s, buttons[button].buttonName));
    }
    return gaps;
}

std::vector<std::string> FirearmGaps(const combat::FirearmTable* firearms) {
    // Without a table each weapon would yield the same complaint, so one line stands for them all.
    if (!firearms) return {"the unit templates have no firearm table"};
    Gaps gaps;
    for (units::BotType kind : firearms->Repeated())
        gaps.push_back(fmt::format("firearm kind {} is listed twice in the firearm table", units::KindName(kind)));
    // Goes through the weapon definitions and not the table, which is how a kind absent from the
    // table comes to light.
    for (const combat::WeaponDef& def : combat::Weapons()) CheckFirearm(gaps, *firearms, def);
    return gaps;
}

namespace {

// One line, as every refusal is, naming every gap.
std::string GapMessage(const std::vector<std::string>& gaps) {
    // Two gaps a and b read "the scene is incomplete (2 gaps): a; b".
    return fmt::format("the scene is incomplete ({} gaps): {}", gaps.size(), fmt::join(gaps, "; "));
}

}  // namespace

SceneGapError::SceneGapError(const std::vector<std::string>& gaps) : std::runtime_error(GapMessage(gaps)) {}

// An empty list returns without effect, so the result of a check can be passed straight in.
void RequireNoGaps(const std::vector<std::string>& gaps) {
    if (!gaps.empty()) throw SceneGapError(gaps);
}

}  // namespace scene
