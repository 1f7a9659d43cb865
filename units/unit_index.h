#pragma once
// Where the units stand, for searches that look only near a point: the objects
// tagged "Bot" with a record, per faction, in the cells of a uniform grid over
// the ground. The index is read again from the scene at the first search of a
// frame, whenever an object has gained the tag and after the scene freed
// objects; units that lose it are skipped until then. Between two readings
// units may be pushed a little (hits), which the search radius allows for.
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/ref.h"
#include "engine/scene_system.h"
#include "units/bot_base.h"

namespace engine {
class Scene;
}

namespace units {

class UnitIndex : public engine::SceneSystem {
public:
    explicit UnitIndex(engine::Scene& scene);

    // Plain pointers: the index is read again whenever the scene frees objects.
    // The unit's object is kept beside it so that a walk can ask for it ahead.
    struct Entry {
        BotBase* bot;
        const engine::GameObject* object;
        const engine::RigidBody* body;  // the unit's body, for casts that aim at it; may be null
        uint64_t order;                 // the object's place in scene order
        glm::vec2 at;                   // ground position when the index was read
        // Bit f: the unit's sighting by faction f was fresh (flag set, timer
        // full) when last looked at in the pass `markPass`.
        uint32_t markPass = 0;
        uint8_t freshMarks = 0;
    };

    // Calls fn(bot, entry) for every unit of `faction` that stood within
    // `radius` (ground distance) of `centre` when the index was read, and
    // perhaps a few more: callers test the distance themselves. Dead and
    // inactive units are left out.
    template <class Fn>
    void ForEachNear(BotFaction faction, const glm::vec3& centre, float radius, Fn&& fn) {
        ForEachRoughlyNear(faction, centre, radius, [&](Entry& e, float) {
            if (BotBase* b = Usable(e)) fn(*b, e);
        });
    }

    // Calls fn(entry, ground distance at the reading) for every entry of
    // `faction` that stood within `radius` (and the move slack) of `centre`,
    // without reading the unit: callers that want it ask Usable.
    template <class Fn>
    void ForEachRoughlyNear(BotFaction faction, const glm::vec3& centre, float radius, Fn&& fn) {
        Refresh();
        const float reach = radius + kMoveSlack;
        const glm::vec2 c(centre.x, centre.z);
        const glm::ivec2 lo = CellOf(centre.x - reach, centre.z - reach);
        const glm::ivec2 hi = CellOf(centre.x + reach, centre.z + reach);
        // The cells' corners hold many entries out of reach, which their
        // squared distance tells surely, without a root.
        const float surelyOut = reach * reach * 1.0001f;
        Cells& cells = cells_[Index(faction)];
        for (int z = lo.y; z <= hi.y; ++z) {
            const size_t row = static_cast<size_t>(z) * columns_;
            Entry* const last = cells.entries.data() + cells.starts[row + hi.x + 1];
            for (Entry* e = cells.entries.data() + cells.starts[row + lo.x]; e != last; ++e) {
                const glm::vec2 v = c - e->at;
                const float squared = glm::dot(v, v);
                if (squared > surelyOut) continue;
                if (const float d = std::sqrt(squared); !(d > reach)) fn(*e, d);
            }
        }
    }

    // The live unit of an entry, or null for one dead, gone, inactive or untagged.
    // Asked of every unit a search reads, so kept where the search can inline it.
    static BotBase* Usable(const Entry& e) {
        BotBase* b = e.bot;
        if (!b->IsAlive() || b->Boolean[BotBool::IsDead]) return nullptr;
        const engine::GameObject& o = *e.object;
        // Units that lost the tag since the reading (the dying) stay in the cells.
        if (!o.ActiveInHierarchy() || o.Tag() != kTag) return nullptr;
        return b;
    }
    // Asks for what Usable and a reading of the unit need, ahead of them.
    static void Prefetch(const Entry& e) {
        e.object->PrefetchState();
        __builtin_prefetch(e.bot);
    }
    // Asks, once the unit's record has come near, for the sighting timers it
    // points at and for the body a sight cast reads.
    static void PrefetchMarksAndBody(const Entry& e) {
        __builtin_prefetch(e.bot->Floats.data() + BotFloat::SpottedTimers);
        if (e.body) {
            __builtin_prefetch(e.body);
            __builtin_prefetch(&e.body->proxy);
        }
    }

    // Sighting marks as the search last saw them. Sighting timers count down
    // only in the units' own frame steps, so what was seen fresh stays fresh
    // until those run again; each pass between them has a number of its own.
    void NoteFreshMarks(Entry& e, uint8_t factions) {
        if (e.markPass != pass_) e.freshMarks = 0;
        e.markPass = pass_;
        e.freshMarks |= factions;
    }
    bool MarksFresh(const Entry& e, uint8_t factions) const {
        return e.markPass == pass_ && (e.freshMarks & factions) == factions;
    }
    // How far a unit may be pushed between two readings of the index.
    static constexpr float kMoveSlack = 8.0f;
    // GUR, APR, PSA and ZOMBIE: the index keeps a grid for each.
    static constexpr int kFactions = 4;

    void OnFrameBegin(float) override { ++pass_; }
    void AfterFrameSteps(float) override { ++pass_; }
    void OnSceneCleared() override;

    // The scene's index, made on first use.
    static UnitIndex& Of(engine::Scene& scene);

private:
    static constexpr std::string_view kTag = "Bot";
    static constexpr float kCellSize = 25.0f;

    struct Placed {
        Entry entry;
        int faction;
        uint32_t cell;
    };
    // One faction's entries by cell, the cells row by row and each in the
    // order the scene lists its units: the cells of a row that a search
    // reads lie in one run.
    struct Cells {
        std::vector<Entry> entries;
        std::vector<uint32_t> starts{0, 0};  // cell c holds entries [starts[c], starts[c + 1])
        std::vector<uint32_t> next;          // while filing: where each cell's next entry goes
    };

    void Refresh();
    void Rebuild();
    glm::ivec2 CellOf(float x, float z) const;

    engine::Scene& scene_;
    const uint64_t& botGains_;  // the scene's count of "Bot" gains, read every search
    uint64_t frame_ = UINT64_MAX;
    uint64_t tagGains_ = UINT64_MAX;
    uint64_t freePasses_ = UINT64_MAX;
    uint32_t pass_ = 1;  // entries are read with pass 0: nothing fresh yet
    std::vector<Placed> placed_;  // kept for its capacity
    glm::vec2 origin_{0.0f};
    int columns_ = 1, rows_ = 1;
    std::array<Cells, kFactions> cells_;
};

}  // namespace units
