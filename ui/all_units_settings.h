#pragma once
// The settings for all units: bulk orders to every live unit of the chosen
// faction (or of all), the faction filter, the gun permission, the zombie
// armour level and the permissions of units placed by hand. Everything lives
// in unit and registry slots; the buttons only show and flip them.
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
class Scene;
}
namespace units {
class BotBase;
class DataSystem;
}

namespace ui {

class BotSetButton : public engine::Component {
public:
    enum class SetType {
        AllowPatrol, StopPatrol, AllowMove, StopMove, AllowAttack, StopAttack, ClearOrder, SearchOrder,
        TacticsReload,
    };

    SetType TheType = SetType::AllowPatrol;
    engine::Ref<engine::GameObject> TheText;  // the message line: a label and its DebugText
    engine::Ref<units::DataSystem> TheDataSystem;

    void OnStart() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override { BotSet(); }

    void BotSet();
};

class FilterButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    std::array<std::string, 5> ThatText;  // by filter: all, GUR, APR, PSA, ZOMBIE
    std::array<float, 5> TheSizes{};
    engine::Ref<units::DataSystem> TheDataSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class WeaponAllowButton : public engine::Component {
public:
    bool TheBoolean = true;
    engine::Ref<engine::ui::Text> TheText;
    std::array<std::string, 2> ThatText;  // [0] off, [1] on
    std::array<engine::Color, 2> TheColors{};

    void OnStart() override { TheBoolean = true; }
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class ZombieArmorSetButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    std::array<std::string, 4> ThatText;  // by level
    std::array<engine::Color, 4> TheColors{};
    engine::Ref<units::DataSystem> TheDataSystem;
    int CurrentState = 0;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

class NewSpawnSetButton : public engine::Component {
public:
    enum class ButtonType { Patrol, Move, Attack };

    ButtonType Type = ButtonType::Patrol;
    engine::Ref<engine::ui::Text> TheText;
    std::array<std::string, 2> ThatText;  // [0] off, [1] on
    std::array<engine::Color, 2> TheColors{};
    engine::Ref<units::DataSystem> TheDataSystem;
    bool TheBoolean = true;

    void OnStart() override;
    void OnFrame(float dt) override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
};

// The live units that pass the filter (0 all, 1 to 4 a faction), in scene order.
std::vector<units::BotBase*> FilteredUnits(engine::Scene& scene, int FactionFilter);
// Applies a bulk order to every unit of the list; returns how many it reached.
int ApplyBulkOrder(BotSetButton::SetType type, const std::vector<units::BotBase*>& list);
// The message of a bulk order that reached `count` units.
std::string BulkOrderMessage(int count);

}  // namespace ui
