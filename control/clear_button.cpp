#include "control/clear_button.h"

#include <array>
#include <vector>

#include "control/ui_audio_play.h"
#include "engine/game_object.h"
#include "engine/prefetch.h"
#include "engine/scene.h"
#include "units/bot_base.h"

namespace control {
namespace {

constexpr size_t kAhead = 4;  // units asked for ahead of their removal

// Plain pointers, not Refs: a destroyed object's memory lasts until the end of
// the frame, so its alive flag can be read, and no life token of thousands of
// objects need be reached (twice, to take and to drop the Ref).
std::vector<engine::GameObject*> AllWithTag(const engine::Scene& scene, const char* tag) {
    std::vector<engine::GameObject*> out;
    scene.ForEachWithTag(tag, [&](engine::GameObject& o) { out.push_back(&o); });
    return out;
}

}  // namespace

void ClearButton::ClearAll() {
    engine::Scene& scene = GetScene();
    PlaySure(scene);
    // Everything is collected before the first removal.
    const auto bots = AllWithTag(scene, "Bot");
    const std::array leftovers = {AllWithTag(scene, "Bot Death"), AllWithTag(scene, "Blood"),
                                  AllWithTag(scene, "Bullet"), AllWithTag(scene, "Shell")};
    for (size_t i = 0; i < bots.size(); ++i) {
        // The units and their parts lie all over the heap: ask for the units
        // ahead, and once one is near, for its list of parts, then its parts.
        if (i + 3 * kAhead < bots.size()) engine::Prefetch(bots[i + 3 * kAhead]);
        if (i + 2 * kAhead < bots.size()) engine::PrefetchLines(bots[i + 2 * kAhead]->Components().data(), 1);
        if (i + kAhead < bots.size())
            for (const auto& part : bots[i + kAhead]->Components()) engine::PrefetchLines(part.get(), 2);
        engine::GameObject* o = bots[i];
        if (!o->IsAlive()) continue;
        units::BotBase* bot = o->GetComponent<units::BotBase>();
        if (!bot || bot->Boolean[units::BotBool::IsDead])
            scene.Destroy(o);
        else
            bot->ForceRemove();
    }
    for (const auto& group : leftovers)
        for (engine::GameObject* o : group)
            if (o->IsAlive()) scene.Destroy(o);
}

}  // namespace control
