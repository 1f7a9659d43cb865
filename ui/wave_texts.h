#pragma once
// The texts of the wave panel, rebuilt every frame for one faction: wave size,
// interval and count limit; the kind weights; the four custom points.
#include <string>

#include "control/auto_spawn_system.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace ui {

enum class WaveTextType { GUR, APR, PSA, Zombie };

// What each text shows for faction f of the service.
std::string WaveDataText(const control::AutoSpawnSystem& waves, int f);
std::string WaveWeightText(const control::AutoSpawnSystem& waves, int f);
std::string WavePointText(const control::AutoSpawnSystem& waves, int f);

// One class per text; each takes the label on its own object when it starts.
template <std::string (*Build)(const control::AutoSpawnSystem&, int)>
class WaveText : public engine::Component {
public:
    using TextType = WaveTextType;
    TextType Type = TextType::GUR;
    engine::Ref<engine::ui::Text> TheText;
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override {
        TheText = GetComponent<engine::ui::Text>();
        TheAutoSpawnSystem = control::FindAutoSpawnSystem(GetScene());
    }
    void OnFrame(float) override {
        if (TheText && TheAutoSpawnSystem) TheText->text = Build(*TheAutoSpawnSystem, static_cast<int>(Type));
    }
};

// Named classes, so that dumps and look-ups name each text by its own class.
class AutoSpawnSystemDataText : public WaveText<WaveDataText> {};
class AutoSpawnSystemWeightText : public WaveText<WaveWeightText> {};
class AutoSpawnCustomPointText : public WaveText<WavePointText> {};

}  // namespace ui
