// The registry in the headless dump: the numeric tables whole, the statistics
// and switches by name, the asset tables by the names of what they hold.
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "units/data_system.h"

namespace units {
namespace {

// The position is the faction's index in the tables, so the order must follow the faction
// numbering.
constexpr const char* kFactions[4] = {"GUR", "APR", "PSA", "ZOMBIE"};
// The position is the DataBool index; reordering either side would put a state under the wrong
// name.
constexpr const char* kSwitchNames[13] = {
    "GURHostileToAPR", "GURHostileToPSA", "APRHostileToGUR", "APRHostileToPSA", "PSAHostileToGUR",
    "PSAHostileToAPR", "AllowGuns",       "ZombieArmorLevel1", "ZombieArmorLevel2", "ZombieArmorLevel3",
    "NewBotPatrol",    "NewBotMove",      "NewBotAttack"};

// Reads four slots from first without a length check, which is left to Dump.
nlohmann::json ByFaction(const std::vector<int>& ints, int first) {
    nlohmann::json out = nlohmann::json::object();
    for (int f = 0; f < 4; ++f) out[kFactions[f]] = ints[first + f];
    return out;
}

// Each victim's row is four slots wide, so the entry for PSA killed by APR comes from slot 8 + 8 +
// 1 = 17.
nlohmann::json KillMatrix(const std::vector<int>& ints) {
    nlohmann::json out = nlohmann::json::object();
    for (int victim = 0; victim < 4; ++victim)
        out[kFactions[victim]] = ByFaction(ints, DataInt::KillMatrix + 4 * victim);
    return out;  // victim -> killer -> kills
}

// An empty entry becomes null instead of being skipped, so a position in the output is still the
// slot number.
template <class T>
nlohmann::json Names(const std::vector<T>& table) {
    nlohmann::json out = nlohmann::json::array();
    for (const T& entry : table) out.push_back(entry ? nlohmann::json(entry->name) : nlohmann::json(nullptr));
    return out;
}

}  // namespace

void DataSystem::Dump(nlohmann::json& out) const {
    out["TheFloats"] = TheFloats;
    out["TheInts"] = TheInts;
    out["TheBoolean"] = TheBoolean;
    // A table that is too short is still dumped whole above, but its named statistics are left
    // out, which keeps the fixed indices in range.
    if (TheInts.size() >= static_cast<size_t>(DataLength::Ints)) {
        out["AliveCount"] = ByFaction(TheInts, DataInt::AliveCount);
        out["DeathCount"] = ByFaction(TheInts, DataInt::DeathCount);
        out["KillMatrix"] = KillMatrix(TheInts);
        out["DamageDealt"] = ByFaction(TheInts, DataInt::DamageDealt);
    }
    if (TheBoolean.size() >= static_cast<size_t>(DataLength::Boolean)) {
        nlohmann::json switches = nlohmann::json::object();
        // The cast gives JSON a plain bool, whatever element type the library's vector<bool>
        // returns.
        for (int s = 0; s < 13; ++s) switches[kSwitchNames[s]] = static_cast<bool>(TheBoolean[s]);
        out["Switches"] = std::move(switches);
    }
    out["TheSprites"] = Names(TheSprites);
    nlohmann::json colors = nlohmann::json::array();
    for (const engine::Color& c : TheColors) colors.push_back({c.r, c.g, c.b, c.a});
    out["TheColors"] = std::move(colors);
    out["TheGameObjects"] = Names(TheGameObjects);
    out["TheAudioObjects"] = Names(TheAudioObjects);
    out["TheBotAudioObjects"] = Names(TheBotAudioObjects);
    nlohmann::json ui = nlohmann::json::array();
    // These are scene objects with a Name() method, not templates with a name field, so the Names
    // helper does not fit; empty entries still keep their place as null.
    for (const auto& o : TheUIObjects) ui.push_back(o ? nlohmann::json(o->Name()) : nlohmann::json(nullptr));
    out["TheUIObjects"] = std::move(ui);
    out["TheLayers"] = TheLayers;
}

}  // namespace units
