/*
 * Turns a JSON list of timed events into input for a scene. Each item is checked and becomes one
 * event, or two for a key tap or hold, and the list is then sorted by time. ApplyDue walks that
 * list once through next_, which only moves forward, and is called before each frame's step; it
 * changes Input, calls the pointer router and hands dump paths back to the caller. Errors travel
 * as exceptions, and each level adds what it knows: the field, the event, the source.
 */
#include "engine/input_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/excerpt.h"
#include "engine/pointer_dispatch.h"
#include "engine/pointer_router.h"
#include "engine/render/display.h"
#include "engine/render/ground_renderer.h"
#include "engine/scene.h"
#include "engine/script_labels.h"

namespace engine {
namespace {

using nlohmann::json;

// The parser's message quotes the token it stopped in, which may be megabytes long.
constexpr size_t kParseMessageLength = 160;

// A script is read whole before it is parsed: one from an endless source
// (/dev/zero) would take all memory, so reading stops past this size.
constexpr size_t kMaxScriptBytes = size_t{64} << 20;

// A run's end to the microsecond, the slack an event may pass it by: its frames'
// sum in full would print digits that say nothing, and fewer could print the end
// of a refused event's run as the event's own time.
std::string MicrosecondsText(double seconds) {
    std::string text = fmt::format("{:.6f}", seconds);
    // 12.500000 becomes 12.5 and 60.000000 becomes 60: the point stops the stripping, so zeros of
    // the whole part stay, and is then dropped if it ends the text.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

struct ActionKind {
    const char* name;
    std::vector<const char*> modifiers;  // fields the action takes besides "at" and "label"
};

const std::vector<ActionKind>& ActionKinds() {
    // Static, because ActionOf returns a reference to an entry that its callers use after it
    // returns.
    static const std::vector<ActionKind> kinds = {
        {"press", {}}, {"drag", {}},    {"release", {}},
        {"click", {}}, {"key", {"hold", "down"}}, {"keyup", {}}, {"dump", {}},
    };
    return kinds;
}

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

double FiniteNumber(const json& j, const char* field) {
    if (!j.is_number()) Fail(fmt::format("\"{}\" must be a number", field));
    const double v = j.get<double>();
    // NaN would slip through later range checks, where every comparison with it is false, and
    // would upset the sort by time.
    if (!std::isfinite(v)) Fail(fmt::format("\"{}\" must be finite", field));
    return v;
}

std::string NonEmptyString(const json& j, const char* field) {
    if (!j.is_string() || j.get<std::string>().empty()) Fail(fmt::format("\"{}\" must be a non-empty string", field));
    return j.get<std::string>();
}

// Points are kept in single precision: a larger double would turn infinite.
float SingleNumber(const json& j, const char* field) {
    constexpr double kMax = std::numeric_limits<float>::max();
    const double v = FiniteNumber(j, field);
    // 1e39 is a finite double but lies above the largest float, about 3.4e38, so it is refused
    // here and not converted.
    if (std::abs(v) > kMax)
        Fail(fmt::format("\"{}\" must lie between {:g} and {:g}, the range of single precision", field, -kMax, kMax));
    return static_cast<float>(v);
}

glm::vec2 Pair(const json& j, const char* field) {
    if (!j.is_array() || j.size() != 2) Fail(fmt::format("\"{}\" must be an array of two numbers", field));
    return {SingleNumber(j[0], field), SingleNumber(j[1], field)};
}

std::string Quoted(const std::string& text) { return fmt::format("\"{}\"", Excerpt(text)); }

void ReadPoint(const json& spec, ScriptEvent& e) {
    const bool screen = spec.is_object() && spec.contains("screen");
    const bool world = spec.is_object() && spec.contains("world");
    // Equal flags mean both fields or neither, which also covers a spec that is no object; the
    // size check refuses any further field beside the one point.
    if (screen == world || spec.size() != 1)
        Fail("a pointer event needs exactly one of \"screen\": [x, y] or \"world\": [x, z]");
    if (screen) e.screen = Pair(spec.at("screen"), "screen");
    if (world) {
        const glm::vec2 w = Pair(spec.at("world"), "world");
        // The pair holds x and z, so [3, 7] becomes (3, 0, 7), a point at height 0.
        e.world = glm::vec3(w.x, 0.0f, w.y);
    }
}

Key ReadKey(const json& j, const char* field) {
    const std::string name = NonEmptyString(j, field);
    const Key k = KeyFromName(name);
    // Key::Count must not get past here: Input uses the key as an array index, and Count is one
    // past the last element.
    if (k == Key::Count) Fail(fmt::format("unknown key {}", Quoted(name)));
    return k;
}

// The one action of an event; every other field must be one the action takes.
const ActionKind& ActionOf(const json& item) {
    const ActionKind* found = nullptr;
    for (const ActionKind& k : ActionKinds()) {
        // The presence of the field decides, whatever its value; the value is checked later by the
        // reader of that action.
        if (!item.contains(k.name)) continue;
        if (found) Fail(fmt::format("two actions in one event: \"{}\" and \"{}\"", found->name, k.name));
        found = &k;
    }
    if (!found) Fail("no action: expected one of press, drag, release, click, key, keyup, dump");
    for (const auto& [field, value] : item.items()) {
        // Misspelt or misplaced fields are refused, not ignored: "hold" passes beside "key" but
        // fails beside "press".
        if (field == "at" || field == "label" || field == found->name) continue;
        if (std::none_of(found->modifiers.begin(), found->modifiers.end(),
                         [&](const char* m) { return field == m; }))
            Fail(fmt::format("{} does not go with \"{}\"", Quoted(field), found->name));
    }
    return *found;
}

// A key tap, a timed hold or a key held down until its "keyup"; a tap or a hold
// adds its own key-up.
void ReadKeyTap(const json& item, ScriptEvent e, std::vector<ScriptEvent>& out) {
    e.kind = ScriptEvent::Kind::KeyDown;
    e.key = ReadKey(item.at("key"), "key");
    bool down = false;
    if (item.contains("down")) {
        if (!item.at("down").is_boolean()) Fail("\"down\" must be true or false");
        down = item.at("down").get<bool>();
    }
    double hold = 0.0;
    if (item.contains("hold")) {
        if (down) Fail("\"hold\" and \"down\" exclude each other: a held-down key ends at its \"keyup\"");
        hold = FiniteNumber(item.at("hold"), "hold");
        if (hold < 0.0) Fail("\"hold\" must not be negative");
    }
    // The key-down is stored before the same copy is turned into the key-up, so both share number
    // and label. With "at" 2 and "hold" 0.5 the key goes down at 2 s and up at 2.5 s.
    out.push_back(e);
    if (down) return;
    e.kind = ScriptEvent::Kind::KeyUp;
    // Derived events are left out by CheckEndsBy and Unapplied, so a hold may outlast the run
    // without counting as an event that was missed.
    e.derived = true;
    // A tap is held for one frame at least: the key-up is applied next frame.
    e.at += std::max(hold, 1e-9);
    out.push_back(e);
}

// Reads one event.
void ReadEvent(const json& item, int number, std::vector<ScriptEvent>& out) {
    if (!item.is_object()) Fail("an event must be an object");
    if (!item.contains("at")) Fail("no \"at\": the simulated second to apply it");
    ScriptEvent e;
    e.number = number;
    e.at = FiniteNumber(item.at("at"), "at");
    if (e.at < 0.0) Fail("\"at\" must not be negative");
    if (item.contains("label")) e.label = NonEmptyString(item.at("label"), "label");
    // This also refuses unknown fields and guarantees that the lookup on the next line finds its
    // key.
    const std::string action = ActionOf(item).name;
    const json& spec = item.at(action);
    if (action == "press" || action == "drag") {
        e.kind = action == "press" ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Drag;
        ReadPoint(spec, e);
    } else if (action == "release") {
        e.kind = ScriptEvent::Kind::Release;
        if (!spec.is_object()) Fail("\"release\" takes {} or a point");
        // An empty object leaves both points unset, and ScreenPoint then answers with the last
        // pointer position: the release happens where the pointer is.
        if (!spec.empty()) ReadPoint(spec, e);
    } else if (action == "click") {
        e.kind = ScriptEvent::Kind::Click;
        e.target = NonEmptyString(spec, "click");
    } else if (action == "key") {
        // ReadKeyTap appends its own events, so the shared push at the end must be skipped.
        return ReadKeyTap(item, e, out);
    } else if (action == "keyup") {
        e.kind = ScriptEvent::Kind::KeyUp;
        e.key = ReadKey(spec, "keyup");
    } else {
        // Only "dump" is left, as ActionOf lets no other name through. An action added to the
        // table needs its own branch above, or it would be read as a dump.
        e.kind = ScriptEvent::Kind::Dump;
        e.target = NonEmptyString(spec, "dump");
    }
    out.push_back(e);
}

}  // namespace

InputScript InputScript::FromJson(const json& j) {
    // Both a bare array and an object holding nothing but "events" are accepted; another field
    // beside "events" is an error.
    const bool wrapped = j.is_object() && j.contains("events");
    if (!j.is_array() && !(wrapped && j.size() == 1 && j.at("events").is_array()))
        Fail("expected an array of events or {\"events\": [...]}");
    const json& list = wrapped ? j.at("events") : j;
    InputScript script;
    int number = 0;
    for (const json& item : list) {
        // Numbers count from 1 in the order of the script and stay with the events through the
        // sort, so messages point at the item as written.
        ++number;
        try {
            ReadEvent(item, number, script.events_);
        } catch (const std::exception& e) {
            Fail(fmt::format("event {} {}: {}", number, JsonExcerpt(item), e.what()));
        }
    }
    // The sort must be stable: a press and a release given for the same second have to be applied
    // in the order they were written.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return script;
}

InputScript InputScript::FromFile(const std::string& path) {
    const std::string name = fmt::format("input script {}", Excerpt(path, kPathExcerptLength));
    // With an error code the two checks below return false on failure where they would otherwise
    // throw.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) Fail(fmt::format("{}: no such file", name));
    // On some systems a directory opens like a file and fails only when read, so it is named as
    // one here.
    if (std::filesystem::is_directory(path, ec)) Fail(fmt::format("{}: is a directory", name));
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(fmt::format("{}: cannot be read", name));
    std::string text;
    std::array<char, 1 << 16> chunk;
    // The last read usually fails for want of a full chunk yet still delivers bytes, hence the
    // test of gcount: 100000 bytes arrive as 65536 and then 34464.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        text.append(chunk.data(), static_cast<size_t>(in.gcount()));
        // Checked after every chunk, so the text passes the limit by one chunk at most before
        // reading stops.
        if (text.size() > kMaxScriptBytes) Fail(fmt::format("{}: is larger than 64 MiB", name));
    }
    // The loop also ends in a failed state at a normal end of file; only bad() tells a real read
    // error from that.
    if (in.bad()) Fail(fmt::format("{}: cannot be read", name));
    return FromText(text, name);
}

InputScript InputScript::FromText(const std::string& text, const std::string& source) {
    // The outer handler puts the source in front of parse errors and event errors alike.
    try {
        json j;
        try {
            j = json::parse(text);
        } catch (const json::exception& e) {
            // This is a view into the exception's text, valid only within the handler; Excerpt
            // returns a string of its own.
            std::string_view what = e.what();
            if (const size_t kind = what.find("] "); what.starts_with("[json.exception.") && kind != what.npos)
                what.remove_prefix(kind + 2);  // "[json.exception.parse_error.101] "
            Fail(Excerpt(what, kParseMessageLength));
        }
        InputScript script = FromJson(j);
        script.source_ = source;
        return script;
    } catch (const std::exception& e) {
        Fail(fmt::format("{}: {}", source, e.what()));
    }
}

void InputScript::CheckEndsBy(double seconds) const {
    // The slack keeps an event at the very end from being refused over rounding in the sum of
    // frame times.
    for (const ScriptEvent& e : events_)
        if (!e.derived && e.at > seconds + kTimeSlack)
            Fail(fmt::format("{}: event {} at {} s comes after the end of the run at {} s", source_, e.number, e.at,
                             MicrosecondsText(seconds)));
}

// This is the lowest-numbered event left, not necessarily the earliest in time.
const ScriptEvent* InputScript::FirstUnapplied() const {
    const std::vector<const ScriptEvent*> left = Unapplied();
    return left.empty() ? nullptr : left.front();
}

// Everything from next_ on is still to come. It lies in time order and is put back into script
// order: event 1 at 5 s and event 2 at 3 s are listed as 1, 2. The pointers lead into events_ and
// hold only as long as this script does.
std::vector<const ScriptEvent*> InputScript::Unapplied() const {
    std::vector<const ScriptEvent*> left;
    for (size_t i = next_; i < events_.size(); ++i)
        if (!events_[i].derived) left.push_back(&events_[i]);
    std::stable_sort(left.begin(), left.end(),
                     [](const ScriptEvent* a, const ScriptEvent* b) { return a->number < b->number; });
    return left;
}

std::vector<std::string> InputScript::ApplyDue(Scene& scene, double time) {
    std::vector<std::string> dumps;
    // Key-ups put off by the last call go first. SetKey records a press only for a key that is not
    // held, so a new press of the same key due now would otherwise be lost.
    for (Key k : releaseNextFrame_) scene.GetInput().SetKey(k, false);
    releaseNextFrame_.clear();
    // The headless run passes the time at which the coming frame ends, so an event takes effect in
    // the frame that reaches its time.
    while (next_ < events_.size() && events_[next_].at <= time + kTimeSlack) {
        // The position moves on before the event is applied, so an event that throws is not among
        // the unapplied ones.
        const ScriptEvent& e = events_[next_++];
        if (e.kind == ScriptEvent::Kind::Dump) {
            // Only collected here: the caller writes dumps after the step, so they show the scene
            // at the end of the frame.
            dumps.push_back(e.target);
        } else if (e.kind == ScriptEvent::Kind::KeyUp && scene.GetInput().KeyPressed(e.key)) {
            // A key pressed and released within one frame stays down for that frame.
            releaseNextFrame_.push_back(e.key);
        } else {
            // Objects made while the event is applied take orders from this value up to the one
            // read afterwards, and that range is what the label is recorded for.
            const uint64_t firstMade = scene.NextObjectOrder();
            try {
                Apply(scene, e);
            } catch (const std::exception& ex) {
                Fail(fmt::format("{}: event {}: {}", source_, e.number, ex.what()));
            }
            if (!e.label.empty()) ScriptLabels::Of(scene).Add(firstMade, scene.NextObjectOrder(), e.label);
        }
    }
    return dumps;
}

namespace {

// How far a point may lie off the map or the window: by their own size at most,
// further than any tap or drag of a player reaches.
struct Span {
    glm::vec2 min, max;
    // Adds the span's own size on each side: 0 to 100 becomes -100 to 200.
    Span Widened() const { return {min - (max - min), max + (max - min)}; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The ground the scene shows, if any: the map.
std::optional<Span> MapSpan(Scene& scene) {
    const Display* display = scene.GetSystem<Display>();
    if (!display) return std::nullopt;
    std::optional<Span> map;
    // The result is the smallest rectangle around all grounds, gaps between them included; with no
    // ground it stays empty. The y of a Span holds world z here.
    for (const GroundRenderer* g : display->grounds.Items()) {
        const glm::vec3 c = g->GetTransform().Position();
        // Position is taken as the centre: a ground of size 20 at x = 10 covers x from 0 to 20.
        const Span s{glm::vec2(c.x, c.z) - g->size * 0.5f, glm::vec2(c.x, c.z) + g->size * 0.5f};
        map = map ? Span{glm::min(map->min, s.min), glm::max(map->max, s.max)} : s;
    }
    return map;
}

void CheckWorldPoint(Scene& scene, const glm::vec3& w) {
    const std::optional<Span> map = MapSpan(scene);
    // Without a map there is nothing to measure against, so any point passes.
    if (!map) return;
    const Span near = map->Widened();
    if (near.Contains({w.x, w.z})) return;
    Fail(fmt::format("the world point [{:g}, {:g}] lies far off the map: x must lie between {:g} and {:g}, "
                     "z between {:g} and {:g}",
                     w.x, w.z, near.min.x, near.max.x, near.min.y, near.max.y));
}

void CheckScreenPoint(Scene& scene, glm::vec2 p) {
    const Display* display = scene.GetSystem<Display>();
    // Without a display the default size stands in, so the check still applies. A window of 800 x
    // 600 allows x from -800 to 1600 and y from -600 to 1200.
    const glm::vec2 size = display ? display->screenSize : Display::kDefaultScreenSize;
    const Span near = Span{glm::vec2(0.0f), size}.Widened();
    if (near.Contains(p)) return;
    Fail(fmt::format("the screen point [{:g}, {:g}] lies far outside the window of {:g} x {:g}: x must lie "
                     "between {:g} and {:g}, y between {:g} and {:g}",
                     p.x, p.y, size.x, size.y, near.min.x, near.max.x, near.min.y, near.max.y));
}

}  // namespace

glm::vec2 InputScript::ScreenPoint(Scene& scene, const ScriptEvent& e) const {
    if (e.screen) {
        CheckScreenPoint(scene, *e.screen);
        return *e.screen;
    }
    // Of the pointer events only a release can come without a point, since a press or drag is
    // refused without one when read.
    if (!e.world) return lastPointer_;
    // The check comes before the router is asked, so a point far off the map never reaches
    // BringIntoView.
    CheckWorldPoint(scene, *e.world);
    PointerRouter* router = scene.GetPointerRouter();
    if (!router) Fail("a world point needs a camera and an interface");
    if (auto p = router->BringIntoView(*e.world)) return *p;
    Fail("the world point cannot be brought on screen: no camera");
}

void InputScript::Apply(Scene& scene, const ScriptEvent& e) {
    Input& input = scene.GetInput();
    // May be null: key events and screen points still update Input then, while a world point fails
    // in ScreenPoint.
    PointerRouter* router = scene.GetPointerRouter();
    switch (e.kind) {
        case ScriptEvent::Kind::Press:
            // ScreenPoint may throw, and runs before anything is stored, so a refused point leaves
            // the last position and Input as they were. Input is then set before the router is
            // told, so whatever the router calls already reads the new state.
            lastPointer_ = ScreenPoint(scene, e);
            input.SetPointer(lastPointer_, true);
            if (router) router->PointerDown(lastPointer_);
            break;
        case ScriptEvent::Kind::Drag:
            lastPointer_ = ScreenPoint(scene, e);
            // The held state is carried over: a drag without a press before it just moves the
            // pointer.
            input.SetPointer(lastPointer_, input.PointerHeld());
            if (router) router->PointerMove(lastPointer_);
            break;
        case ScriptEvent::Kind::Release:
            lastPointer_ = ScreenPoint(scene, e);
            input.SetPointer(lastPointer_, false);
            if (router) router->PointerUp(lastPointer_);
            break;
        case ScriptEvent::Kind::Click: {
            GameObject* o = scene.FindByName(e.target);
            if (!o) Fail(fmt::format("no object named {} to click", Quoted(e.target)));
            // Empty when there is no router or the router gives no centre for the object. A click
            // leaves lastPointer_ and the pointer in Input untouched.
            std::optional<glm::vec2> centre = router ? router->ElementCentre(*o) : std::nullopt;
            if (router && centre) {
                router->PointerDown(*centre);
                router->PointerUp(*centre);
            } else {
                // Not shown: straight to the object, which first starts as showing it would start it.
                if (!o->ActiveInHierarchy()) scene.StartNow(*o);
                // The centre is empty on both ways into this branch, so the tap carries the point
                // (0, 0).
                SendTap(*o, PointerEvent{centre.value_or(glm::vec2(0.0f))});
            }
            break;
        }
        case ScriptEvent::Kind::KeyDown: input.SetKey(e.key, true); break;
        // Reached only when the key was not pressed in this same frame; ApplyDue puts the other
        // key-ups off to its next call.
        case ScriptEvent::Kind::KeyUp: input.SetKey(e.key, false); break;
        // Nothing to do, as ApplyDue takes dumps out before it gets here.
        case ScriptEvent::Kind::Dump: break;
    }
}

}  // namespace engine
