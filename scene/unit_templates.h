#pragma once
// The unit templates: one per faction and kind of the roster, each a complete
// unit with its record, attack logic, search, patrol, tap target and pictures.
#include <functional>
#include <vector>

#include "engine/object_template.h"
#include "engine/render/sprite.h"
#include "scene/firearm_kinds.h"
#include "scene/unit_roster.h"
#include "units/unit_mover.h"

namespace engine {
class GameObject;
}

namespace scene {

// The pictures of a unit, by the role of the child that shows them.
enum class UnitPart { Body, Extra, Weapon, Knife, HandA, HandB };

struct UnitTemplateParts {
    // Adds the navigation agent, collider and rigid body to the root; returns
    // the unit's mover. Empty: no physics.
    std::function<units::UnitMover*(engine::GameObject& root)> physics;
    // The picture of one part of a unit; empty or null: no picture yet.
    std::function<engine::SpriteRef(const RosterEntry&, UnitPart)> picture;
    // The step lists and poses the units' weapons play; it outlives the templates.
    const combat::FirearmTable* firearms = &GameFirearms();
};

inline constexpr const char* kBotTag = "Bot";
inline constexpr const char* kBotLayer = "Bot";
inline constexpr const char* kTapTargetLayer = "Bot Tap";
inline constexpr const char* kTapTargetName = "BotBody";
// How far from a unit's centre a tap still reaches it.
inline constexpr float kTapRadius = 1.5f;

engine::TemplateRef MakeUnitTemplate(const RosterEntry& entry, const UnitTemplateParts& parts);

struct UnitTemplates {
    std::vector<engine::TemplateRef> buttons;    // button k at k - 1
    std::vector<engine::TemplateRef> waveSlots;  // the same templates by wave slot
};

UnitTemplates MakeUnitTemplates(const UnitTemplateParts& parts);

}  // namespace scene
