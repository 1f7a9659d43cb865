#include "control/clear_button.h"

#include <array>

#include "control/ui_audio_play.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/bot_base.h"

namespace control {
namespace {

constexpr size_t kAhead = 4;  // units asked for ahead of their removal

}  // namespace

void ClearButton::ClearAll() {
    engine::Scene& scene = GetScene();
    PlaySure(scene);
    // Everything is collected before the first removal.
    const auto bots = scene.FindAllWithTag("Bot");
    const std::array leftovers = {scene.FindAllWithTag("Bot Death"), scene.FindAllWithTag("Blood"),
                                  scene.FindAllWithTag("Bullet"), scene.FindAllWithTag("Shell")};
    for (size_t i = 0; i < bots.size(); ++i) {
        // The units lie all over the heap: ask for the next ones ahead.
        if (i + kAhead < bots.size()) bots[i + kAhead].PrefetchTarget();
        const auto& o = bots[i];
        if (!o) continue;
        units::BotBase* bot = o->GetComponent<units::BotBase>();
        if (!bot || bot->Boolean[units::BotBool::IsDead])
            scene.Destroy(o.get());
        else
            bot->ForceRemove();
    }
    for (const auto& group : leftovers)
        for (const auto& o : group)
            if (o) scene.Destroy(o.get());
}

}  // namespace control
