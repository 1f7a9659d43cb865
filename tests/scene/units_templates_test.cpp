// The unit roster and templates, and the start-up check that names every gap.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "combat/bot_fight.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "scene/unit_world.h"
#include "units/bot_base.h"
#include "units/data_system.h"
#include "units/kind_groups.h"

using namespace scene;
using units::BotFaction;
using units::BotType;

// A pair of faction and kind may appear once only, while a kind may serve several factions, as
// MELEE and SHIELD do for GUR, APR and PSA. That is why 50 pairs come to only 44 kinds.
TEST(UnitRoster, FiftyButtonsCoverEveryKindOnceForEachFaction) {
    std::set<std::pair<BotFaction, BotType>> seen;
    std::set<BotType> kinds;
    for (const RosterEntry& e : SpawnButtons()) {
        // insert reports false in second when the pair was already there, so a duplicate is named
        // by its button here before the totals are compared.
        EXPECT_TRUE(seen.insert({e.faction, e.type}).second) << e.buttonName;
        kinds.insert(e.type);
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(kinds.size(), 44u);
}

TEST(UnitRoster, WaveSlotsHoldTheFactionAndCategoryTheWavesDraw) {
    struct Slot {
        int slot;
        BotFaction faction;
        BotType type;
    };
    // Slots count from 0. The table is a selection, so a change to a slot that is not listed
    // passes this test unnoticed.
    const Slot slots[] = {
        {0, BotFaction::GUR, BotType::MELEE},       {1, BotFaction::GUR, BotType::SHIELD},
        {2, BotFaction::APR, BotType::MELEE},       {3, BotFaction::APR, BotType::SHIELD},
        {4, BotFaction::PSA, BotType::MELEE},       {5, BotFaction::PSA, BotType::SHIELD},
        {6, BotFaction::ZOMBIE, BotType::ZOMBIENORMAL}, {10, BotFaction::ZOMBIE, BotType::ZOMBIECOFFIN},
        {13, BotFaction::APR, BotType::MR133},      {14, BotFaction::APR, BotType::M12K},
        {15, BotFaction::PSA, BotType::M590PSA},    {19, BotFaction::PSA, BotType::MP7A2},
        {20, BotFaction::ZOMBIE, BotType::ZOMBIEBOOMERSHIELD}, {21, BotFaction::ZOMBIE, BotType::ZOMBIEBOOMERCOFFIN},
        {24, BotFaction::GUR, BotType::GL40},       {25, BotFaction::PSA, BotType::GL40PSA},
        {28, BotFaction::GUR, BotType::M4GL},       {35, BotFaction::APR, BotType::AKMGL},
        {36, BotFaction::APR, BotType::AK12GL},     {40, BotFaction::PSA, BotType::MK16GL},
        {45, BotFaction::GUR, BotType::M24},        {46, BotFaction::PSA, BotType::M24PSA},
    };
    const auto buttons = SpawnButtons();
    for (const Slot& s : slots) {
        // Two steps: the slot gives a button number counted from 1, and that number less one is
        // the index into the roster.
        const RosterEntry& e = buttons[WaveSlotButtons()[s.slot] - 1];
        EXPECT_EQ(e.faction, s.faction) << "wave slot " << s.slot;
        EXPECT_EQ(e.type, s.type) << "wave slot " << s.slot;
    }
    // The rifles the APR list draws carry no launcher; its launcher slots do.
    for (int slot : {33, 34, 37, 38}) EXPECT_FALSE(units::IsLauncherKind(buttons[WaveSlotButtons()[slot] - 1].type));
}

TEST(UnitTemplates, EveryTemplateIsACompleteUnitOfItsButton) {
    UnitTemplates templates = MakeUnitTemplates({});
    // The false leaves out the demand for a navigation agent: templates built from default parts
    // have none, and the same parts are reported for it in the gap test below, which passes true.
    EXPECT_EQ(RosterGaps(templates, RegistryData{}, false), std::vector<std::string>{});
    engine::Scene scene;
    CreateBattleServices(scene, RegistryData{});
    // Index 27 is button 28, because the array counts from 0.
    engine::GameObject& unit = scene.Instantiate(*templates.buttons[27], glm::vec3(0.0f));  // "GUR M4"
    const units::BotBase& bot = *unit.GetComponent<units::BotBase>();
    EXPECT_EQ(bot.Faction, BotFaction::GUR);
    EXPECT_EQ(bot.Type, BotType::M4);
    // The root has to be on the "Bot" layer and its BotBody tap target off it; the template check
    // reports a tap target on the unit layer as a gap.
    EXPECT_EQ(scene.LayerName(unit.Layer()), "Bot");
    EXPECT_NE(scene.LayerName(unit.FindChild("BotBody")->Layer()), "Bot");
    // The references are compared, so the wave slot must share the button's template and not
    // merely hold an equal one.
    EXPECT_EQ(templates.waveSlots[27], templates.buttons[27]);
}

TEST(UnitTemplates, EveryPartShowsThePictureGivenForItsPartAndKind) {
    // A picture of its own for every kind and part, so that one on the wrong
    // part or of the wrong kind shows.
    std::map<std::pair<BotType, UnitPart>, engine::SpriteRef> given;
    UnitTemplateParts parts;
    // The sprite is made at the first request for a kind and part, and the same one is returned
    // from then on. The sprites are all blank and differ only by address, which is enough for the
    // comparison below. The faction is not in the key, so the kinds under test must differ in
    // type. The lambda refers to the map, which therefore has to outlive the parts.
    parts.picture = [&given](const RosterEntry& e, UnitPart part) {
        engine::SpriteRef& sprite = given[{e.type, part}];
        if (!sprite) sprite = std::make_shared<const engine::Sprite>();
        return sprite;
    };
    const RosterEntry kinds[] = {{"GUR Melee", BotFaction::GUR, BotType::MELEE},
                                 {"APR M4", BotFaction::APR, BotType::M4}};
    // Pairs each object slot of the record with the part whose picture it must show.
    const std::pair<int, UnitPart> shown[] = {
        {units::BotObject::BodySprite, UnitPart::Body},  {units::BotObject::ExtraPart, UnitPart::Extra},
        {units::BotObject::WeaponSprite, UnitPart::Weapon}, {units::BotObject::KnifeSprite, UnitPart::Knife},
        {units::BotObject::HandA, UnitPart::HandA},      {units::BotObject::HandB, UnitPart::HandB},
    };
    engine::Scene scene;
    CreateBattleServices(scene, RegistryData{});
    for (const RosterEntry& kind : kinds) {
        // One template serves both copies, so a picture that reached only the first unit built
        // from it would show up at the second.
        const engine::TemplateRef unitTemplate = MakeUnitTemplate(kind, parts);
        for (int copy = 0; copy < 2; ++copy) {  // every unit of a kind, not only its first
            engine::GameObject& unit = scene.Instantiate(*unitTemplate, glm::vec3(2.0f * copy, 0.0f, 0.0f));
            const units::BotBase& bot = *unit.GetComponent<units::BotBase>();
            for (const auto& [slot, part] : shown) {
                const auto* renderer = bot.Objects[slot]->GetComponent<engine::SpriteRenderer>();
                ASSERT_NE(renderer, nullptr) << kind.buttonName << " slot " << slot;
                // at throws if the template never asked for this part's picture, so a part that
                // was skipped fails the test instead of matching a null sprite.
                EXPECT_EQ(renderer->sprite, given.at({kind.type, part})) << kind.buttonName << " slot " << slot;
            }
        }
    }
}

TEST(SceneCheck, NamesEveryGapOfTheTablesAndTemplates) {
    // A template that lost its attack logic and lies with its tap target on the unit layer.
    const RosterEntry entry = SpawnButtons()[0];
    engine::TemplateRef good = MakeUnitTemplate(entry, {});
    // Builds the complete unit first and then spoils it. The good template is captured by value,
    // so the build function holds its own reference to it.
    engine::Template broken{"GUR Melee", [good](engine::GameObject& root) {
                                good->build(root);
                                root.GetScene().Destroy(root.GetComponent<combat::BotFight>());
                                root.FindChild("BotBody")->SetLayer(root.Layer());
                                root.GetComponent<units::BotBase>()->Faction = BotFaction::APR;
                            }};
    // The true asks for a navigation agent as well. The default parts give none, so that gap comes
    // on top of the three made by hand.
    const std::vector<std::string> gaps = UnitTemplateGaps(broken, entry, RegistryData{}, true);
    // The vectors are compared element by element, so the order in which the check reports its
    // gaps counts as well as the wording.
    const std::vector<std::string> expected = {
        "unit template \"GUR Melee\": faction APR, expected GUR",
        "unit template \"GUR Melee\": no BotFight serving its record",
        "unit template \"GUR Melee\": no navigation agent",
        "unit template \"GUR Melee\": the BotBody tap target lies on the \"Bot\" layer",
    };
    EXPECT_EQ(gaps, expected);

    UnitTemplates missing = MakeUnitTemplates({});
    // Only the button's entry is cleared and waveSlots stays as built, yet two gaps follow: the
    // button has no template, and the wave slot no longer matches its button. Button gaps are
    // listed before wave slot gaps, hence front and back.
    missing.buttons[49] = nullptr;
    const std::vector<std::string> rosterGaps = RosterGaps(missing, RegistryData{}, false);
    EXPECT_EQ(rosterGaps.front(), "unit button 50 \"APR VSS\" has no template");
    EXPECT_EQ(rosterGaps.back(), "wave slot 49 does not hold \"APR VSS\"");
}

TEST(SceneCheck, AShortTableStopsStartUpAndStrictModeNamesEmptyAssets) {
    RegistryData data;
    // 200 entries against the 223 that the table needs, so the build must throw before it returns
    // a world.
    data.audioObjects.resize(200);
    UnitWorldOptions options;
    options.registry = data;
    engine::Scene scene;
    try {
        BuildUnitWorld(scene, options);
        FAIL() << "a short table must stop start-up";
    } catch (const SceneGapError& e) {
        // Searches for the sentence inside the message, which may name other gaps too.
        EXPECT_NE(std::string(e.what()).find("registry table TheAudioObjects has 200 elements, needs at least 223"),
                  std::string::npos)
            << e.what();
    }

    // A second scene, since the first was left by a build that stopped partway.
    engine::Scene fine;
    UnitWorld world = BuildUnitWorld(fine, UnitWorldOptions{});
    // Lengths looks only at the table sizes, so the same registry passes here although Strict
    // still finds empty elements in it.
    EXPECT_TRUE(RegistryGaps(*world.data, AssetCheck::Lengths).empty());
    const std::vector<std::string> strict = RegistryGaps(*world.data, AssetCheck::Strict);
    // The generated pictures and sounds fill every asset table; only the
    // interface objects, which the interface fills, are left.
    ASSERT_FALSE(strict.empty());
    // rfind with position 0 can match only at the start, so this tests for a prefix: a gap in any
    // other table fails and is printed.
    for (const std::string& gap : strict) EXPECT_EQ(gap.rfind("registry table TheUIObjects[", 0), 0u) << gap;
}
