/*
 * Files labelled runs of creation orders in a scene system made on first request, and finds an
 * order's label by binary search.
 */
#include "engine/script_labels.h"

#include <algorithm>

#include "engine/scene.h"

namespace engine {

ScriptLabels& ScriptLabels::Of(Scene& scene) {
    if (ScriptLabels* s = scene.GetSystem<ScriptLabels>()) return *s;
    return scene.AddSystem<ScriptLabels>();
}

void ScriptLabels::Add(uint64_t first, uint64_t end, const std::string& label) {
    // Appends without sorting, so calls must come in ascending order for LabelOf's search.
    if (first < end) runs_.push_back({first, end, label});
}

const std::string* ScriptLabels::LabelOf(uint64_t order) const {
    // The last run starting at or before `order`.
    auto it = std::upper_bound(runs_.begin(), runs_.end(), order,
                               [](uint64_t o, const Run& r) { return o < r.first; });
    if (it == runs_.begin()) return nullptr;
    --it;
    // With runs [2, 5) and [8, 9), order 6 lands on the first but is past its end: no label.
    return order < it->end ? &it->label : nullptr;
}

}  // namespace engine
