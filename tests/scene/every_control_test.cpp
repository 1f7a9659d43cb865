// docs/every-control.json opens every page of the battle and presses every
// control once, one group of controls per simulated second. A dump taken
// 0.55 s into each second is compared with the one before it: each group must
// leave its mark, and the run must end cleanly through the exit button.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/headless.h"
#include "engine/scene.h"
#include "engine/ui/ui_system.h"
#include "scene/scenes.h"
#include "support/temp_path.h"

namespace {

using nlohmann::json;

const std::filesystem::path kScript = std::filesystem::path(SANDBOX_DOCS_DIR) / "every-control.json";

// Gives the first object of that name, as a reference into the dump, so the dump must outlive it.
// A missing name gives null, and indexing a const null or calling value() on it throws; Comp and
// Active therefore need an object that is present, and a check for absence has to use is_null() on
// this result.
const json& Named(const json& dump, const std::string& name) {
    static const json kNone;
    for (const json& o : dump["objects"])
        if (o["name"] == name) return o;
    return kNone;
}

const json& Comp(const json& dump, const std::string& name, const std::string& component) {
    return Named(dump, name)["components"][component];
}

bool Active(const json& dump, const std::string& name) { return Named(dump, name).value("active", false); }

// The tag must match exactly, so a corpse, tagged "Bot Death", is not counted.
int Bots(const json& dump) {
    int n = 0;
    for (const json& o : dump["objects"]) n += o["tag"] == "Bot";
    return n;
}

// Finds the unit whose id the control system holds in CurrentBot. With nothing selected, or with a
// selected unit that no longer has the "Bot" tag, the result is an empty object rather than null,
// so callers can use empty() and value() on it.
const json& Selected(const json& dump) {
    static const json kNone = json::object();
    const json& id = Comp(dump, "Control System", "ControlSystem")["CurrentBot"];
    for (const json& o : dump["objects"])
        if (o["id"] == id && o["tag"] == "Bot") return o;
    return kNone;
}

// With no selected unit this is an empty object, on which value() falls back to its default.
const json& Flags(const json& dump) {
    static const json kNoFlags = json::object();
    const json& unit = Selected(dump);
    return unit.empty() ? kNoFlags : unit["components"]["BotBase"]["Boolean"];
}

// A case's place in the list is its time: case i compares the dump at i + 0.55 s with the one a
// second earlier (0.05 s for case 0). Adding, dropping or moving a case therefore needs the same
// change in the script's seconds.
struct Case {
    std::string controls;  // what the group presses
    std::function<bool(const json& before, const json& after)> seen;
};

// Any difference within the component counts, not one particular field. A component that is null
// afterwards fails, so its loss does not pass for a change. The strings are captured by value
// because the returned function outlives this call.
std::function<bool(const json&, const json&)> Changes(std::string name, std::string component) {
    return [=](const json& b, const json& a) { return !Comp(a, name, component).is_null() && Comp(b, name, component) != Comp(a, name, component); };
}
// Looks at the later dump alone: a page that was already in the wanted state passes too.
std::function<bool(const json&, const json&)> Shows(std::string name, bool shown) {
    return [=](const json&, const json& a) { return Active(a, name) == shown; };
}
// The default is the opposite of the wanted value, so a missing flag or a missing selection fails
// whichever value is asked for.
std::function<bool(const json&, const json&)> Flag(std::string flag, bool value) {
    return [=](const json&, const json& a) { return Flags(a).value(flag, !value) == value; };
}
bool Selection(const json& d) { return Comp(d, "Control System", "ControlSystem")["CurrentBot"] != -1; }
const std::vector<std::string> kFactions = {"GUR", "APR", "PSA", "Zombie"};

std::vector<Case> Cases() {
    auto armed = [](const json& d) { return Comp(d, "Spawn System", "SpawnSystem")["Armed"].get<std::string>(); };
    auto zoom = [](const json& d) { return Comp(d, "Main Camera", "Camera")["orthographicSize"].get<float>(); };
    // A bulk order passes with either answer: a line that begins with "applied to", or exactly "no
    // unit qualifies". Searching backwards from position 0 makes rfind a prefix test.
    auto message = [](const json&, const json& a) {
        const std::string t = Comp(a, "Message Line", "Text")["text"];
        return t.rfind("已应用于", 0) == 0 || t == "无单位符合条件";
    };
    std::vector<Case> c = {
        {"unit page tabs and kinds, first third", [=](const json&, const json& a) { return !armed(a).empty(); }},
        {"unit kinds, second third", Changes("Spawn System", "SpawnSystem")},
        {"unit kinds, last third", Changes("Spawn System", "SpawnSystem")},
        {"two units placed", [](const json& b, const json& a) { return Bots(a) == Bots(b) + 2; }},
        {"Mode Close Button", [=](const json&, const json& a) { return armed(a).empty(); }},
        {"tap on a unit selects it", [](const json&, const json& a) { return Selection(a) && Flags(a)["IsSelected"] == true; }},
        {"Order Move Button", Flag("ForceMoving", true)},
        {"Order Attack Button", [](const json&, const json& a) { return Comp(a, "Control System", "ControlSystem")["Boolean"]["AttackOrderMode"] == true; }},
        {"Grenade Mode Button", [](const json& b, const json& a) { return Flags(b)["GrenadeMode"] != Flags(a)["GrenadeMode"]; }},
        {"Reload Button", Flag("WeaponBusy", true)},
        {"Follow Button", [](const json&, const json& a) { return Comp(a, "Control System", "ControlSystem")["Boolean"]["FollowBot"] == true; }},
        {"the four permission switches", [](const json& b, const json& a) {
             // Two of the four switches are compared, and both must have flipped.
             return Flags(b)["PatrolAllowed"] != Flags(a)["PatrolAllowed"] && Flags(b)["MoveAllowed"] != Flags(a)["MoveAllowed"];
         }},
        {"Zoom Out Button held", [=](const json& b, const json& a) { return zoom(a) > zoom(b); }},
        {"Zoom In Button held", [=](const json& b, const json& a) { return zoom(a) < zoom(b); }},
        {"Fast Move Button", Changes("Move System", "KeyBoardMove")},
        {"Move Joystick pushed", [](const json& b, const json& a) { return !Selected(a).empty() && Selected(a).value("position", json()) != Selected(b).value("position", json()); }},
        {"Sun Button", [](const json& b, const json& a) { return Comp(a, "Sun", "Sun")["Boolean"] != Comp(b, "Sun", "Sun")["Boolean"]; }},
        {"Pause Button", [](const json&, const json& a) { return Comp(a, "Frozen System", "FrozenSystem")["IsFrozen"] == true; }},
        {"Statistics Page Opener", Shows("Statistics Page", true)},
        {"Statistics Page Close", Shows("Statistics Page", false)},
        {"Hostility Page Opener", Shows("Hostility Page", true)},
        {"the six hostility switches", Changes("Data System", "DataSystem")},
        {"Hostility Page Close", Shows("Hostility Page", false)},
        {"Settings Page Opener", Shows("Settings Page", true)},
    };
    // The cases follow the order of the presses, with order 6 after 8; sorting the numbers would
    // pair these seconds with the wrong buttons.
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 6}) c.push_back({"Bulk Order " + std::to_string(i), message});
    for (const char* n : {"Faction Filter", "Allow Guns", "Zombie Armor", "New Unit 0 to 2"})
        c.push_back({n, Changes("Data System", "DataSystem")});
    c.push_back({"Settings Page Close", Shows("Settings Page", false)});
    c.push_back({"Auto Spawn Settings Page Opener", Shows("Auto Spawn Settings Page", true)});
    c.push_back({"wave, mode, step, area and faction switches", Changes("Auto Spawn System", "AutoSpawnSystem")});
    // Four factions with four steps each take 16 seconds, one faction finished before the next
    // begins.
    for (const std::string& f : kFactions)
        for (const char* part : {" every +", " every -", " Point 1 to 4 Set and a tap", " Point 1 to 4 Clear"})
            c.push_back({"Wave " + f + part, Changes("Auto Spawn System", "AutoSpawnSystem")});
    c.push_back({"Wave Instant", Changes("Auto Spawn System", "AutoSpawnSystem")});
    c.push_back({"Auto Spawn Settings Page Close", Shows("Auto Spawn Settings Page", false)});
    c.push_back({"two units placed again", [](const json& b, const json& a) { return Bots(a) == Bots(b) + 2; }});
    c.push_back({"Patrol Settings Page Opener", Shows("Patrol Settings Page", true)});
    c.push_back({"Patrol Step By 5", Changes("Patrol System", "PatrolSystem")});
    // GUR gets five cases and each other faction six, the first being its tab: 23 seconds in all.
    // GUR's own tab is pressed after the loop, once another faction's page is open.
    for (const std::string& f : kFactions) {
        if (f != "GUR")
            c.push_back({"Patrol Tab " + f, [f](const json&, const json& a) {
                             // Either page proves the tab, since the faction's mode decides which
                             // of the two is shown.
                             return Active(a, "Patrol " + f + " Random Page") || Active(a, "Patrol " + f + " Fixed Page");
                         }});
        for (const char* part : {" Interval and Range +", " Interval and Range -", " Full Speed, Mode and Point Mode",
                                 " Point 1 to 4 Set and a tap", " Point 1 to 4 Clear"})
            c.push_back({"Patrol " + f + part, Changes("Patrol System", "PatrolSystem")});
    }
    // Both GUR pages must have been hidden before, or a tab that did nothing would pass.
    c.push_back({"Patrol Tab GUR", [](const json& b, const json& a) {
                     return !Active(b, "Patrol GUR Fixed Page") && !Active(b, "Patrol GUR Random Page") &&
                            (Active(a, "Patrol GUR Random Page") || Active(a, "Patrol GUR Fixed Page"));
                 }});
    // No unit may patrol here (hand-placed units do not, and the battle is
    // paused), so a new leg has nothing to show; the run must just go on.
    c.push_back({"Patrol New Leg of every faction", [](const json&, const json& a) { return Active(a, "Patrol Settings Page"); }});
    c.push_back({"Patrol Settings Page Close", Shows("Patrol Settings Page", false)});
    c.push_back({"System Page Opener", Shows("System Page", true)});
    c.push_back({"Map Material Button", Changes("Ground", "TerrainMaterialSet")});
    c.push_back({"Shadow Button", [](const json&, const json& a) { return Comp(a, "Main Camera", "Camera")["renderShadows"] == false; }});
    c.push_back({"System Page Close", Shows("System Page", false)});
    c.push_back({"tap on a unit selects it", [](const json&, const json& a) { return Selection(a); }});
    // This drops the selection, so the next case has to tap a unit again before there is one to
    // delete.
    c.push_back({"Main Control Button", [](const json&, const json& a) { return !Selection(a); }});
    c.push_back({"tap on a unit selects it", [](const json&, const json& a) { return Selection(a); }});
    c.push_back({"Delete Button", [](const json& b, const json& a) { return Bots(a) == Bots(b) - 1 && !Selection(a); }});
    // Units must have been there beforehand; an already empty field would prove nothing.
    c.push_back({"Clear Button", [](const json& b, const json& a) { return Bots(b) > 0 && Bots(a) == 0; }});
    // Control System has to be looked up by Named here: Selection would index the null of an
    // absent object and throw.
    c.push_back({"Menu Button", [](const json&, const json& a) { return !Named(a, "Battle Button").is_null() && Named(a, "Control System").is_null(); }});
    c.push_back({"Battle Button", [](const json&, const json& a) {
                     return !Named(a, "Control System").is_null() && Bots(a) == 0 && !Active(a, "System Page");
                 }});
    return c;
}

}  // namespace

TEST(EveryControl, EachGroupOfControlsLeavesItsMarkAndExitEndsTheRun) {
    const std::vector<Case> cases = Cases();
    engine::Scene scene(1);
    ASSERT_TRUE(scene::BuildScene(scene, "battle"));
    engine::ui::UiSystem::Of(scene);
    const test_support::ScratchDir dir("every_control_test");
    // Six decimals come out of to_string, so 12.55 arrives as "12.550000" and is cut to "12.55",
    // the form load needs to find that dump's file.
    auto stem = [](double t) {
        std::string s = std::to_string(t);
        s.erase(s.find_last_not_of('0') + 1);
        return s;
    };
    engine::HeadlessOptions run;
    // The list holds 98 cases, seconds 0 to 97, so the exit button falls in second 98, and the run
    // is given until 101 to end by itself.
    const double exitGroup = static_cast<double>(cases.size());  // the last second presses the exit button
    run.seconds = exitGroup + 3.0;
    run.scriptPath = kScript.string();
    run.dumpPath = (dir / "d.json").string();
    // This early dump serves as the "before" of case 0.
    run.dumpTimes = {0.05};
    for (std::size_t i = 0; i < cases.size(); ++i) run.dumpTimes.push_back(static_cast<double>(i) + 0.55);
    run.dumpTimes.push_back(exitGroup + 2.0);  // never written: the program has ended, and says so
    testing::internal::CaptureStderr();
    const int code = engine::RunHeadless(scene, run);
    // The captured text is taken before the first assertion, since a failed ASSERT returns at once
    // and would leave the capture open.
    const std::string said = testing::internal::GetCapturedStderr();
    // 1 is the expected code here: the last dump time lies beyond the exit, and the run reports it
    // as not reached.
    ASSERT_EQ(code, 1) << said;
    EXPECT_EQ(said.rfind(fmt::format("--dump-at {:g} was never reached: the game quit at", exitGroup + 2.0), 0), 0u)
        << said;
    // A single line means that this report is all the run wrote to stderr; a further complaint
    // from it would fail here.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    auto load = [&](double t) {
        std::ifstream in(dir / ("d-" + stem(t) + ".json"));
        EXPECT_TRUE(in.good()) << "no dump at " << t;
        // An ASSERT can't be used in a lambda that returns a value, so a missing file is recorded
        // as a failure and yields null, on which the loop below stops.
        return in.good() ? json::parse(in) : json();
    };
    json before = load(0.05);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        json after = load(static_cast<double>(i) + 0.55);
        ASSERT_FALSE(after.is_null());
        EXPECT_TRUE(cases[i].seen(before, after)) << "second " << i << ": " << cases[i].controls;
        // Each dump is parsed once and then becomes the "before" of the next case.
        before = std::move(after);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / ("d-" + stem(exitGroup + 2.0) + ".json")));
    // Dumps at set times carry the time in their name; the plain name holds the state at the end
    // of the run, whose clock shows when the exit took effect.
    std::ifstream last(dir / "d.json");
    ASSERT_TRUE(last.good());
    const double end = json::parse(last)["time"];
    EXPECT_GT(end, exitGroup) << "the exit button ends the run 0.3 s after its press";
    EXPECT_LT(end, exitGroup + 1.0);
}
