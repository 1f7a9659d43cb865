// The start-up check names each single fault of a unit template, each wave
// slot left without its template, each empty layer mask, effect template and
// interface object that code reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "combat/bot_fight.h"
#include "engine/game_object.h"
#include "engine/object_template.h"
#include "engine/scene.h"
#include "scene/scene_check.h"
#include "scene/unit_templates.h"
#include "units/bot_base.h"
#include "units/bot_body.h"
#include "units/bot_patrol.h"
#include "units/bot_search.h"
#include "units/data_system.h"
#include "units/kind_groups.h"
#include "units/sound_tables.h"

using namespace scene;
using units::BotType;

// Breaks one thing at a time in an otherwise complete setup and examines the list of gaps that the
// check returns. Template faults are made by building a good unit and then damaging it; roster and
// registry faults by emptying, replacing or cutting off entries of a table. In strict mode a scene
// without its finished interface already has gaps, so those tests take a baseline first and look
// for exactly one more. RequireNoGaps stands at the end of this path and turns a list of gaps into
// a single error.
TEST(SceneCheck, EachSingleTemplateFaultIsOneNamedGap) {
    // The button number counts from 1, and a case that leaves it out gets the default, so only a
    // fault that needs another unit gives one.
    struct Case {
        const char* fault;
        std::function<void(engine::GameObject&)> breakIt;
        const char* named;  // what the gap line speaks of
        int button = 28;    // "GUR M4"
    };
    const Case cases[] = {
        {"wrong tag", [](engine::GameObject& root) { root.SetTag("Shell"); }, "tag"},
        {"default layer", [](engine::GameObject& root) { root.SetLayer(root.GetScene().LayerByName("Default")); },
         "layer"},
        {"wrong kind",
         [](engine::GameObject& root) {
             // Type and Name change together. With Name left as it was, the display kind would
             // disagree with the kind as well, and the case would give two gaps instead of one.
             auto* bot = root.GetComponent<units::BotBase>();
             bot->Type = BotType::M16;
             bot->Name = units::NameOf(BotType::M16);
         },
         "kind M16"},
        {"no search",
         [](engine::GameObject& root) { root.GetScene().Destroy(root.GetComponent<units::BotSearch>()); },
         "BotSearch"},
        {"no patrol",
         [](engine::GameObject& root) { root.GetScene().Destroy(root.GetComponent<units::BotPatrol>()); },
         "BotPatrol"},
        {"no record",
         [](engine::GameObject& root) { root.GetScene().Destroy(root.GetComponent<units::BotBase>()); },
         "no BotBase"},
        // A companion that is there but serves no record leaves the unit as idle as one that is missing.
        {"an attack logic serving no record",
         [](engine::GameObject& root) { root.GetComponent<combat::BotFight>()->TheBotCore = nullptr; },
         "no BotFight serving its record"},
        {"a search serving no record",
         [](engine::GameObject& root) { root.GetComponent<units::BotSearch>()->TheBotCore = nullptr; },
         "no BotSearch serving its record"},
        {"a patrol serving no record",
         [](engine::GameObject& root) { root.GetComponent<units::BotPatrol>()->TheBotCore = nullptr; },
         "no BotPatrol serving its record"},
        {"no tap target",
         [](engine::GameObject& root) {
             // Only the component goes and the child object stays, so finding a child by that name
             // is not enough for the check.
             engine::GameObject* tap = root.FindChild(kTapTargetName);
             root.GetScene().Destroy(tap->GetComponent<units::BotBody>());
         },
         "tap target"},
        {"display kind of another kind",
         [](engine::GameObject& root) { root.GetComponent<units::BotBase>()->Name = units::NameOf(BotType::M16); },
         "display kind"},
        {"a knife fighter with a gun",
         [](engine::GameObject& root) {
             // This case takes button 1 because the flag must contradict the unit's kind; on the
             // default unit, which carries an M4, a set HasGun is no fault.
             root.GetComponent<units::BotBase>()->Boolean[units::BotBool::HasGun] = true;
         },
         "HasGun", 1},
        {"a body picture slot holding an object outside the unit",
         [](engine::GameObject& root) {
             // The stray object exists and stands in the same scene, so a check for an empty slot
             // alone would let it through. What counts is that the object belongs to the unit.
             root.GetComponent<units::BotBase>()->Objects[units::BotObject::BodySprite] =
                 root.GetScene().CreateObject("Stray");
         },
         "Objects slot BodySprite is not one of its parts"},
        {"a hand slot left empty",
         [](engine::GameObject& root) {
             // An empty slot is reported in the same words as a stray object: either way the slot
             // holds none of the unit's parts.
             root.GetComponent<units::BotBase>()->Objects[units::BotObject::HandB] = nullptr;
         },
         "Objects slot HandB is not one of its parts"},
        {"Floats cut short", [](engine::GameObject& root) { root.GetComponent<units::BotBase>()->Floats.pop_back(); },
         "Floats has"},
        {"Ints cut short", [](engine::GameObject& root) { root.GetComponent<units::BotBase>()->Ints.pop_back(); },
         "Ints has"},
        {"Boolean cut short",
         [](engine::GameObject& root) { root.GetComponent<units::BotBase>()->Boolean.pop_back(); }, "Boolean has"},
        {"Objects cut short",
         [](engine::GameObject& root) { root.GetComponent<units::BotBase>()->Objects.pop_back(); }, "Objects has"},
        {"ForcePosition cut short",
         [](engine::GameObject& root) { root.GetComponent<units::BotBase>()->ForcePosition.pop_back(); },
         "ForcePosition has"},
    };
    for (const Case& c : cases) {
        // Buttons count from 1 and the list from 0, so button 28 is entry 27.
        const RosterEntry entry = SpawnButtons()[c.button - 1];
        const engine::TemplateRef good = MakeUnitTemplate(entry, {});
        // The good build runs first and the fault is applied to its result, so everything else
        // about the unit stays correct. The good template is captured by value, which keeps it
        // alive inside the broken one; the case is captured by reference and must outlive the
        // template, as it does within one round of the loop.
        const engine::Template broken{entry.buttonName, [good, &c](engine::GameObject& root) {
                                          good->build(root);
                                          c.breakIt(root);
                                      }};
        const std::vector<std::string> gaps = UnitTemplateGaps(broken, entry, RegistryData{}, false);
        // Exactly one: a fault must not set off further gaps that would hide its cause.
        ASSERT_EQ(gaps.size(), 1u) << c.fault;
        // A match at position 0 means the line begins with the button's name, so the reader learns
        // at once which unit is meant.
        EXPECT_EQ(gaps[0].rfind(std::string("unit template \"") + entry.buttonName + "\": ", 0), 0u) << gaps[0];
        EXPECT_NE(gaps[0].find(c.named), std::string::npos) << c.fault << ": " << gaps[0];
    }
}

TEST(SceneCheck, AWaveSlotWithoutItsTemplateIsAGap) {
    UnitTemplates templates = MakeUnitTemplates({});
    const RegistryData registry;
    for (size_t slot : {0u, 49u}) {
        // The template is taken out and kept, then put back at the end of the round. Without that
        // the second round would find two empty slots.
        const engine::TemplateRef kept = std::exchange(templates.waveSlots[slot], nullptr);
        const std::vector<std::string> gaps = RosterGaps(templates, registry, false);
        ASSERT_EQ(gaps.size(), 1u) << "wave slot " << slot;
        EXPECT_EQ(gaps[0], "wave slot " + std::to_string(slot) + " has no template");
        templates.waveSlots[slot] = kept;
    }
}

TEST(SceneCheck, AnEmptyLayerMaskIsAGap) {
    // The unit and wall masks: with either empty, sight and fire lines pass through everything.
    for (size_t layer : {0u, 1u}) {
        // Built anew for each layer, so the emptied mask needs no putting back.
        engine::Scene scene;
        units::DataSystem& data = CreateBattleServices(scene, RegistryData{});
        // In this mode the untouched registry has no gaps at all, so the one found below can come
        // only from the emptied mask.
        ASSERT_TRUE(RegistryGaps(data, AssetCheck::Lengths).empty());
        // A mask of 0 selects no layer.
        data.TheLayers[layer] = 0;
        const std::vector<std::string> gaps = RegistryGaps(data, AssetCheck::Lengths);
        ASSERT_EQ(gaps.size(), 1u) << "layer " << layer;
        EXPECT_EQ(gaps[0], "registry table TheLayers[" + std::to_string(layer) + "] is empty");
    }
}

TEST(SceneCheck, StrictModeNamesEveryEmptyEffectTemplateButTheUnreadOne) {
    engine::Scene scene;
    units::DataSystem& data = CreateBattleServices(scene, RegistryData{});
    const size_t interfaceGaps = RegistryGaps(data, AssetCheck::Strict).size();  // filled by the interface later
    struct Case {
        size_t slot;
        bool named;
    };
    // Slot 9 holds the shield-damage number; slot 10 is read by no code.
    const Case cases[] = {{0, true}, {9, true}, {10, false}, {11, true}, {40, true}};
    for (const Case& c : cases) {
        const engine::TemplateRef kept = std::exchange(data.TheGameObjects[c.slot], nullptr);
        const std::vector<std::string> gaps = RegistryGaps(data, AssetCheck::Strict);
        const std::string gap = "registry table TheGameObjects[" + std::to_string(c.slot) + "] is empty";
        // Slot 10 must leave the count at the baseline; each of the others must raise it by
        // exactly one.
        EXPECT_EQ(gaps.size(), interfaceGaps + (c.named ? 1 : 0)) << "slot " << c.slot;
        // Both checks are needed: the count alone would accept a wrong line in place of the right
        // one, and the search alone would miss extra lines.
        EXPECT_EQ(std::find(gaps.begin(), gaps.end(), gap) != gaps.end(), c.named) << gap;
        data.TheGameObjects[c.slot] = kept;
    }
}

TEST(SceneCheck, StrictModeNamesEveryEmptyInterfaceObjectThatCodeReads) {
    engine::Scene scene;
    units::DataSystem& data = CreateBattleServices(scene, RegistryData{});
    engine::GameObject& panel = scene.CreateObject("Panel");
    // One object serves all slots, as this test is about empty slots and not about what fills
    // them. With every slot filled, the baseline below holds no interface gap.
    for (auto& object : data.TheUIObjects) object = panel;
    const size_t otherGaps = RegistryGaps(data, AssetCheck::Strict).size();
    // Read: the input layer, the mode panel and indicators, the point overlay (0..6),
    // the close button, the unit panels and the joystick (10..15), the point prompt
    // (20) and the two settings pages (23, 24); no code reads 7..9, 16..19, 21, 22.
    const std::set<size_t> read = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 20, 23, 24};
    // Runs over the whole table and not just the slots that are read, so a gap reported for an
    // unread slot fails as well.
    for (size_t slot = 0; slot < data.TheUIObjects.size(); ++slot) {
        const engine::Ref<engine::GameObject> kept = std::exchange(data.TheUIObjects[slot], nullptr);
        const std::vector<std::string> gaps = RegistryGaps(data, AssetCheck::Strict);
        const std::string gap = "registry table TheUIObjects[" + std::to_string(slot) + "] is empty";
        const bool named = read.count(slot) > 0;
        EXPECT_EQ(gaps.size(), otherGaps + (named ? 1 : 0)) << "slot " << slot;
        EXPECT_EQ(std::find(gaps.begin(), gaps.end(), gap) != gaps.end(), named) << gap;
        // Put back before the next round, or the gaps would add up and the count would drift from
        // the baseline.
        data.TheUIObjects[slot] = kept;
    }
}

// The program refuses a scene that fails the check with the message alone, so
// it must be one line, as every other refusal is.
TEST(SceneCheck, TheRefusalIsOneLineNamingEveryGap) {
    try {
        RequireNoGaps({"button 28: no search", "wave slot 3: no template"});
        // Reached only when nothing was thrown. An exception of another type is not caught below,
        // and the test framework reports it as a failure.
        FAIL() << "no refusal";
    } catch (const SceneGapError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        // The message carries the number of gaps as well as their texts; two go in, so it must say
        // 2.
        EXPECT_NE(message.find("2 gaps"), std::string::npos) << message;
        EXPECT_NE(message.find("button 28: no search"), std::string::npos) << message;
        EXPECT_NE(message.find("wave slot 3: no template"), std::string::npos) << message;
    }
    // An empty list is the good case and must pass without an error.
    EXPECT_NO_THROW(RequireNoGaps({}));
}

// A throttled fire sound's copies are cut by their age, so each of its
// recordings must make a copy that keeps one; an unthrottled one need not.
TEST(SceneCheck, StrictModeNamesAThrottledFireRecordingWhoseCopyKeepsNoAge) {
    engine::Scene scene;
    units::DataSystem& data = CreateBattleServices(scene, RegistryData{});
    // The whole list is kept, not just its size, because its texts are searched too.
    const std::vector<std::string> before = RegistryGaps(data, AssetCheck::Strict);
    // No recording may be at fault before the swap; otherwise the gap looked for below could
    // already be there.
    EXPECT_TRUE(std::none_of(before.begin(), before.end(),
                             [](const std::string& g) { return g.find("GunFireAudio") != std::string::npos; }));
    const auto& rows = units::FireSoundRows();
    // The rows are picked from the table by their throttle, so the test keeps working when slot
    // numbers change.
    const auto throttled = std::find_if(rows.begin(), rows.end(),
                                        [](const auto& r) { return r.when != units::FireThrottle::None; });
    const auto plain = std::find_if(rows.begin(), rows.end(),
                                    [](const auto& r) { return r.when == units::FireThrottle::None; });
    // Both searches must have found a row before their results are used; reading through the end
    // iterator is undefined.
    ASSERT_NE(throttled, rows.end());
    ASSERT_NE(plain, rows.end());
    // Builds an object without components. The slot is therefore filled, and the missing age is
    // the only thing left to report.
    const engine::TemplateRef silent = engine::MakeTemplate("no age", [](engine::GameObject&) {});
    struct Case {
        int slot;
        bool named;
    };
    // The throttled row is tried at its far recording, which shows that the check does not stop at
    // the near one. The same silent template in an unthrottled row must add no gap.
    for (const Case& c : {Case{throttled->far, true}, Case{plain->near, false}}) {
        const engine::TemplateRef kept = std::exchange(data.TheAudioObjects[c.slot], silent);
        const std::vector<std::string> gaps = RegistryGaps(data, AssetCheck::Strict);
        const std::string gap = "registry table TheAudioObjects[" + std::to_string(c.slot) +
                                "] is a throttled fire sound without GunFireAudio";
        EXPECT_EQ(gaps.size(), before.size() + (c.named ? 1 : 0)) << "slot " << c.slot;
        EXPECT_EQ(std::find(gaps.begin(), gaps.end(), gap) != gaps.end(), c.named) << gap;
        data.TheAudioObjects[c.slot] = kept;
    }
}

// A table cut short is named once, by its length: neither the slots it lacks
// nor the throttled recordings that would lie there are read or named again.
TEST(SceneCheck, StrictModeNamesAShortTableOnceByItsLength) {
    engine::Scene scene;
    units::DataSystem& data = CreateBattleServices(scene, RegistryData{});
    const std::vector<std::string> before = RegistryGaps(data, AssetCheck::Strict);
    // Finds the highest far slot of any throttled row; -1 stands for none found.
    int lastThrottled = -1;
    for (const units::FireSoundRow& row : units::FireSoundRows())
        if (row.when != units::FireThrottle::None) lastThrottled = std::max(lastThrottled, row.far);
    ASSERT_GT(lastThrottled, 0);
    // The new length equals that slot's number, so the slot is the first one cut off: were it 217,
    // slots 0 to 216 would stay. A check that still went to the throttled recordings would then
    // read past the end of the table.
    data.TheAudioObjects.resize(static_cast<size_t>(lastThrottled));
    const std::vector<std::string> gaps = RegistryGaps(data, AssetCheck::Strict);
    // One more gap than before, however many slots were cut off.
    ASSERT_EQ(gaps.size(), before.size() + 1);
    const std::string length = "registry table TheAudioObjects has " + std::to_string(lastThrottled) +
                               " elements, needs at least " + std::to_string(units::DataLength::AudioObjects);
    // The line gives both the length found and the length needed, so the shortfall can be read
    // from it directly.
    EXPECT_NE(std::find(gaps.begin(), gaps.end(), length), gaps.end()) << length;
}
