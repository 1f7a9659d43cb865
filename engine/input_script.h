#pragma once
// Timed input for headless runs: pointer presses, drags and releases at screen or
// world points, clicks on interface elements by object name, key presses and
// holds, and dump requests. The format is described in the README. An event may
// carry a label, which the objects it creates carry into the dumps.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/input.h"

namespace engine {

class Scene;

struct ScriptEvent {
    enum class Kind { Press, Drag, Release, Click, KeyDown, KeyUp, Dump };
    Kind kind = Kind::Press;
    double at = 0.0;
    int number = 0;        // 1-based place in the script, for messages
    bool derived = false;  // the key-up that ends a tap or a hold
    std::optional<glm::vec2> screen;
    std::optional<glm::vec3> world;  // (x, 0, z)
    std::string target;              // element name, or dump file
    std::string label;
    Key key = Key::Count;
};

class InputScript {
public:
    // An event counts as due when its time lies within this of a frame's end.
    static constexpr double kTimeSlack = 1e-6;

    // Throw std::runtime_error with a one-line message naming the file and the
    // event; the message quotes the event's start, never the whole of it.
    static InputScript FromJson(const nlohmann::json& j);
    static InputScript FromFile(const std::string& path);
    // `source` names the script in messages ("input script s.json").
    static InputScript FromText(const std::string& text, const std::string& source);

    // Throws when an event lies after `seconds`, the end of the run.
    void CheckEndsBy(double seconds) const;

    // Applies every event due at `time` that has not been applied yet; returns
    // the dump files requested by them. Throws when an event cannot be applied:
    // a click on no object, a point far off the map or the window.
    std::vector<std::string> ApplyDue(Scene& scene, double time);
    bool Done() const { return next_ >= events_.size() && releaseNextFrame_.empty(); }
    // The first event given in the script that has not been applied, if any.
    const ScriptEvent* FirstUnapplied() const;
    // Every event given in the script and not yet applied, in script order.
    std::vector<const ScriptEvent*> Unapplied() const;
    const std::string& Source() const { return source_; }
    const std::vector<ScriptEvent>& Events() const { return events_; }

private:
    void Apply(Scene& scene, const ScriptEvent& e);
    glm::vec2 ScreenPoint(Scene& scene, const ScriptEvent& e) const;
    std::vector<ScriptEvent> events_;
    std::string source_ = "input script";  // how messages name the script
    size_t next_ = 0;
    std::vector<Key> releaseNextFrame_;
    glm::vec2 lastPointer_{0.0f};
};

}  // namespace engine
