#pragma once
// The labels input-script events give to what they create: each label covers the
// objects made while its event was applied (a run of creation orders), so the
// dump can name them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene_system.h"

namespace engine {

class Scene;

class ScriptLabels : public SceneSystem {
public:
    static ScriptLabels& Of(Scene& scene);

    // Objects of creation order in [first, end) carry `label`.
    void Add(uint64_t first, uint64_t end, const std::string& label);
    // The label of the object of this creation order, or nullptr.
    const std::string* LabelOf(uint64_t order) const;
    // A new scene numbers its objects from 0 again: the old runs name nothing.
    void OnSceneCleared() override { runs_.clear(); }

private:
    struct Run {
        uint64_t first, end;
        std::string label;
    };
    std::vector<Run> runs_;  // in creation order, never overlapping
};

}  // namespace engine
