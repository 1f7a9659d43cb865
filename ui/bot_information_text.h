#pragma once
// The selected unit's description, rebuilt every frame from its record:
// faction and display kind, health, armour, shield or coffin and, for armed
// kinds, the rounds loaded and a malfunction warning. It is also where the
// selection of a unit that has died ends: its corpse keeps the object but
// loses the record.
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}
namespace units {
class BotBase;
}
namespace control {
class ControlSystem;
}

namespace ui {

class BotInformationText : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    engine::Ref<control::ControlSystem> TheControlSystem;
    engine::Ref<engine::GameObject> TargetBot;

    void OnStart() override;
    void OnFrame(float dt) override;
};

// The text for a unit; nothing for a display kind outside the table.
std::optional<std::string> BotInformation(const units::BotBase& bot);

}  // namespace ui
