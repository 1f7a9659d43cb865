#pragma once
// A scene-wide engine service with no object of its own (physics world,
// navigation, audio, drawing). The scene calls its hooks at fixed points of the
// frame; see Scene::Step.
#include <nlohmann/json_fwd.hpp>

namespace engine {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void OnFrameBegin(float /*dt*/) {}
    virtual void AfterFrameSteps(float /*dt*/) {}
    virtual void AfterFixedStep(float /*fixedDt*/) {}
    virtual void OnFrameEnd(float /*dt*/) {}
    // Every object of the scene is gone: a scene change is about to build anew.
    virtual void OnSceneCleared() {}
    virtual void Dump(nlohmann::json& /*out*/) const {}
};

}  // namespace engine
