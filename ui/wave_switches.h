#pragma once
// The switches of the wave panel, each acting on a tap with the set sound (the
// instant wave with the click sound) and showing its slot in its label every
// frame: waves on, a faction's waves allowed, a housing area in use, random or
// custom points (with the page of each), steps of 5, and the instant wave.
#include <array>
#include <string>

#include "control/auto_spawn_system.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

namespace ui {

class AutoSpawnSwitchButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    std::array<std::string, 2> ThatText;  // [0] while waves are off, [1] while on
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class AutoSpawnFactionSwitch : public engine::Component {
public:
    enum class ButtonType { GUR, APR, PSA, Zombie };
    ButtonType Faction = ButtonType::GUR;
    engine::Ref<engine::ui::Text> TheText;
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;
    std::array<engine::Color, 2> TheTextColor{};

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class AutoSpawnAreaSwitch : public engine::Component {
public:
    enum class ButtonType { Left, Right };
    ButtonType TheArea = ButtonType::Left;
    engine::Ref<engine::ui::Text> TheText;
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;

private:
    int Slot() const;
};

class AutoSpawnModeChangeButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    std::array<engine::Ref<engine::GameObject>, 2> ThePage;  // [0] random points, [1] custom points
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class AutoSystemMultAddSwitchButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class AutoSpawnInstantSpawnButton : public engine::Component {
public:
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

}  // namespace ui
