// Units made from their templates with their pictures and nothing of the
// battle's tables, in a scene of the battle's services: what the picture
// tests need to look at a unit's parts without a whole battle.
#pragma once

#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/battle_objects.h"
#include "scene/unit_pictures.h"
#include "scene/unit_templates.h"
#include "units/bot_base.h"

namespace scene::test {

struct PicturedUnits {
    engine::Scene scene;
    RegistryData data;

    PicturedUnits() {
        CreateBattleServices(scene, data);
        parts_.picture = UnitPicture;
    }

    const units::BotBase& Make(units::BotFaction faction, units::BotType type) {
        engine::GameObject& unit =
            scene.Instantiate(*MakeUnitTemplate({"Unit", faction, type}, parts_), glm::vec3(0.0f));
        return *unit.GetComponent<units::BotBase>();
    }

private:
    UnitTemplateParts parts_;
};

}  // namespace scene::test
