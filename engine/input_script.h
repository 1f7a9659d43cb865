#pragma once
// Timed input for headless runs: pointer presses, drags and releases at screen or
// world points, clicks on interface elements by object name, key presses and
// holds, and dump requests. The format is described in the README.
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
    std::optional<glm::vec2> screen;
    std::optional<glm::vec3> world;  // (x, 0, z)
    std::string target;              // element name, or dump file
    Key key = Key::Count;
};

class InputScript {
public:
    // Throws std::runtime_error with a readable message on a malformed script.
    static InputScript FromJson(const nlohmann::json& j);
    static InputScript FromFile(const std::string& path);

    // Applies every event due at `time` that has not been applied yet; returns
    // the dump files requested by them.
    std::vector<std::string> ApplyDue(Scene& scene, double time);
    bool Done() const { return next_ >= events_.size() && releaseNextFrame_.empty(); }
    const std::vector<ScriptEvent>& Events() const { return events_; }

private:
    void Apply(Scene& scene, const ScriptEvent& e);
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    std::vector<Key> releaseNextFrame_;
    glm::vec2 lastPointer_{0.0f};
};

}  // namespace engine
