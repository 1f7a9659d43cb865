// The unit record in the headless dump: every slot by its name.
#include <nlohmann/json.hpp>

#include "engine/dump.h"
#include "engine/game_object.h"
#include "units/bot_base.h"

namespace units {
using engine::NamedSlots;

// Each array is paired with its own name table, and the small function turns one slot into a value
// for the dump.
void BotBase::Dump(nlohmann::json& out) const {
    out["Faction"] = FactionName(Faction);
    out["Type"] = KindName(Type);
    out["Name"] = DisplayName(Name);
    out["Floats"] = NamedSlots(Floats, kBotFloatNames, [](float v) { return v; });
    out["Ints"] = NamedSlots(Ints, kBotIntNames, [](int v) { return v; });
    out["Boolean"] = NamedSlots(Boolean, kBotBoolNames, [](bool v) { return v; });
    // References are written as the object's order number, or null when there is no object, since
    // a pointer would differ between runs.
    out["Objects"] = NamedSlots(Objects, kBotObjectNames, [](const engine::Ref<engine::GameObject>& o) {
        return o ? nlohmann::json(o->Order()) : nlohmann::json(nullptr);
    });
    // Points become arrays in the order x, y, z.
    out["ForcePosition"] = NamedSlots(ForcePosition, kBotPointNames, [](const glm::vec3& p) {
        return nlohmann::json::array({p.x, p.y, p.z});
    });
}

}  // namespace units
