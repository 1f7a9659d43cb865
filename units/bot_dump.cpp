// The unit record in the headless dump: every slot by its name.
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "units/bot_base.h"

namespace units {
namespace {

// Slots beyond the named ones (a template may make an array longer) show by index.
template <class Vec, size_t N, class Show>
nlohmann::json Slots(const Vec& values, const std::array<const char*, N>& names, Show show) {
    nlohmann::json out = nlohmann::json::object();
    for (size_t i = 0; i < values.size(); ++i) out[i < N ? names[i] : std::to_string(i)] = show(values[i]);
    return out;
}

}  // namespace

void BotBase::Dump(nlohmann::json& out) const {
    out["Faction"] = FactionName(Faction);
    out["Type"] = KindName(Type);
    out["Name"] = DisplayName(Name);
    out["Floats"] = Slots(Floats, kBotFloatNames, [](float v) { return v; });
    out["Ints"] = Slots(Ints, kBotIntNames, [](int v) { return v; });
    out["Boolean"] = Slots(Boolean, kBotBoolNames, [](bool v) { return v; });
    out["Objects"] = Slots(Objects, kBotObjectNames, [](const engine::Ref<engine::GameObject>& o) {
        return o ? nlohmann::json(o->Order()) : nlohmann::json(nullptr);
    });
    out["ForcePosition"] = Slots(ForcePosition, kBotPointNames, [](const glm::vec3& p) {
        return nlohmann::json::array({p.x, p.y, p.z});
    });
}

}  // namespace units
