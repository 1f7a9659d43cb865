/*
 * Draws a random lifetime and leaves the timed removal to the scene, so the script itself can go
 * at once.
 */
#include "units/decal_lifetime.h"

#include "engine/scene.h"
#include "units/data_system.h"

namespace units {

void ScheduleDecalRemoval(engine::Component& script, int lifetimeSlot, int span) {
    engine::Scene& scene = script.GetScene();
    const DataSystem* data = scene.FindComponentWithTag<DataSystem>(kDataSystemTag);
    const int base = data->TheInts[lifetimeSlot];
    const int k = script.Rng().Range(0, span);
    // The upper bound is exclusive: with base 10 and span 5, k is at most 4 and the longest life
    // is 13 seconds.
    const int seconds = script.Rng().Range(base, base + k);
    scene.Destroy(&script.Object(), static_cast<float>(seconds));
    scene.Destroy(&script);
}

}  // namespace units
