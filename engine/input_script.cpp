#include "engine/input_script.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/pointer_dispatch.h"
#include "engine/pointer_router.h"
#include "engine/scene.h"

namespace engine {
namespace {

using nlohmann::json;

void ReadPoint(const json& spec, ScriptEvent& e) {
    if (spec.contains("screen")) {
        const auto& s = spec.at("screen");
        e.screen = glm::vec2(s.at(0).get<float>(), s.at(1).get<float>());
    } else if (spec.contains("world")) {
        const auto& w = spec.at("world");
        e.world = glm::vec3(w.at(0).get<float>(), 0.0f, w.at(1).get<float>());
    } else {
        throw std::runtime_error("pointer event needs \"screen\": [x, y] or \"world\": [x, z]");
    }
}

Key ReadKey(const json& j) {
    const std::string name = j.get<std::string>();
    const Key k = KeyFromName(name);
    if (k == Key::Count) throw std::runtime_error(fmt::format("unknown key \"{}\"", name));
    return k;
}

}  // namespace

InputScript InputScript::FromJson(const json& j) {
    InputScript script;
    const json& list = j.is_array() ? j : j.at("events");
    for (const json& item : list) {
        ScriptEvent e;
        e.at = item.at("at").get<double>();
        if (item.contains("press")) {
            e.kind = ScriptEvent::Kind::Press;
            ReadPoint(item.at("press"), e);
        } else if (item.contains("drag")) {
            e.kind = ScriptEvent::Kind::Drag;
            ReadPoint(item.at("drag"), e);
        } else if (item.contains("release")) {
            e.kind = ScriptEvent::Kind::Release;
            if (!item.at("release").empty()) ReadPoint(item.at("release"), e);
        } else if (item.contains("click")) {
            e.kind = ScriptEvent::Kind::Click;
            e.target = item.at("click").get<std::string>();
        } else if (item.contains("key")) {
            e.key = ReadKey(item.at("key"));
            const double hold = item.value("hold", 0.0);
            e.kind = ScriptEvent::Kind::KeyDown;
            script.events_.push_back(e);
            if (item.value("down", false)) continue;  // stays held until a "keyup"
            e.kind = ScriptEvent::Kind::KeyUp;
            // A tap is held for one frame at least: the key-up is applied next frame.
            e.at += std::max(hold, 1e-9);
        } else if (item.contains("keyup")) {
            e.kind = ScriptEvent::Kind::KeyUp;
            e.key = ReadKey(item.at("keyup"));
        } else if (item.contains("dump")) {
            e.kind = ScriptEvent::Kind::Dump;
            e.target = item.at("dump").get<std::string>();
        } else {
            throw std::runtime_error(fmt::format("unknown script event: {}", item.dump()));
        }
        script.events_.push_back(e);
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return script;
}

InputScript InputScript::FromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(fmt::format("cannot read input script {}", path));
    try {
        return FromJson(json::parse(in));
    } catch (const json::exception& e) {
        throw std::runtime_error(fmt::format("input script {}: {}", path, e.what()));
    }
}

std::vector<std::string> InputScript::ApplyDue(Scene& scene, double time) {
    std::vector<std::string> dumps;
    for (Key k : releaseNextFrame_) scene.GetInput().SetKey(k, false);
    releaseNextFrame_.clear();
    while (next_ < events_.size() && events_[next_].at <= time + 1e-9) {
        const ScriptEvent& e = events_[next_++];
        if (e.kind == ScriptEvent::Kind::Dump) {
            dumps.push_back(e.target);
        } else if (e.kind == ScriptEvent::Kind::KeyUp && scene.GetInput().KeyPressed(e.key)) {
            // A key pressed and released within one frame stays down for that frame.
            releaseNextFrame_.push_back(e.key);
        } else {
            Apply(scene, e);
        }
    }
    return dumps;
}

void InputScript::Apply(Scene& scene, const ScriptEvent& e) {
    Input& input = scene.GetInput();
    PointerRouter* router = scene.GetPointerRouter();
    auto screenOf = [&](const ScriptEvent& ev) -> glm::vec2 {
        if (ev.screen) return *ev.screen;
        if (ev.world) {
            if (!router) throw std::runtime_error("a world point needs a camera and an interface");
            if (auto p = router->WorldToScreen(*ev.world)) return *p;
            throw std::runtime_error("the world point is not on screen");
        }
        return lastPointer_;
    };
    switch (e.kind) {
        case ScriptEvent::Kind::Press:
            lastPointer_ = screenOf(e);
            input.SetPointer(lastPointer_, true);
            if (router) router->PointerDown(lastPointer_);
            break;
        case ScriptEvent::Kind::Drag:
            lastPointer_ = screenOf(e);
            input.SetPointer(lastPointer_, input.PointerHeld());
            if (router) router->PointerMove(lastPointer_);
            break;
        case ScriptEvent::Kind::Release:
            lastPointer_ = screenOf(e);
            input.SetPointer(lastPointer_, false);
            if (router) router->PointerUp(lastPointer_);
            break;
        case ScriptEvent::Kind::Click: {
            GameObject* o = scene.FindByName(e.target);
            if (!o) throw std::runtime_error(fmt::format("no object named \"{}\" to click", e.target));
            std::optional<glm::vec2> centre = router ? router->ElementCentre(*o) : std::nullopt;
            if (router && centre) {
                router->PointerDown(*centre);
                router->PointerUp(*centre);
            } else {
                SendTap(*o, PointerEvent{centre.value_or(glm::vec2(0.0f))});
            }
            break;
        }
        case ScriptEvent::Kind::KeyDown: input.SetKey(e.key, true); break;
        case ScriptEvent::Kind::KeyUp: input.SetKey(e.key, false); break;
        case ScriptEvent::Kind::Dump: break;
    }
}

}  // namespace engine
