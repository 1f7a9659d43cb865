#pragma once
// Where the units stand, for searches that look only near a point: the objects
// tagged "Bot" with a record, per faction, in the cells of a uniform grid over
// the ground. The index is read again from the scene at the first search of a
// frame, whenever an object has gained the tag and after the scene freed
// objects; units that lose it are skipped until then. Between two readings
// units may be pushed a little (hits), which the search radius allows for.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ref.h"
#include "engine/scene_system.h"
#include "units/bot_base.h"

namespace engine {
class RigidBody;
class Scene;
}

namespace units {

class UnitIndex : public engine::SceneSystem {
public:
    explicit UnitIndex(engine::Scene& scene) : scene_(scene) {}

    // Plain pointers: the index is read again whenever the scene frees objects.
    // The unit's life token and object are kept beside it so that a walk can
    // ask for them ahead.
    struct Entry {
        BotBase* bot;
        const engine::LifeToken* life;
        const engine::GameObject* object;
        const engine::RigidBody* body;  // the unit's body, for casts that aim at it; may be null
        uint64_t order;                 // the object's place in scene order
        glm::vec2 at;                   // ground position when the index was read
    };

    // Calls fn(bot, entry) for every unit of `faction` that stood within
    // `radius` (ground distance) of `centre` when the index was read, and
    // perhaps a few more: callers test the distance themselves. Dead and
    // inactive units are left out.
    template <class Fn>
    void ForEachNear(BotFaction faction, const glm::vec3& centre, float radius, Fn&& fn) {
        Refresh();
        const float reach = radius + kMoveSlack;
        const glm::vec2 c(centre.x, centre.z);
        const glm::ivec2 lo = CellOf(centre.x - reach, centre.z - reach);
        const glm::ivec2 hi = CellOf(centre.x + reach, centre.z + reach);
        const std::vector<std::vector<Entry>>& cells = cells_[Index(faction)];
        for (int z = lo.y; z <= hi.y; ++z)
            for (int x = lo.x; x <= hi.x; ++x) {
                const std::vector<Entry>& cell = cells[z * columns_ + x];
                for (size_t i = 0; i < cell.size(); ++i) {
                    // Units that stood too far off are passed over unread.
                    if (glm::distance(cell[i].at, c) > reach) continue;
                    if (i + kAhead < cell.size()) Prefetch(cell[i + kAhead]);
                    if (BotBase* b = Usable(cell[i])) fn(*b, cell[i]);
                }
            }
    }

    void OnSceneCleared() override;

    // The scene's index, made on first use.
    static UnitIndex& Of(engine::Scene& scene);

private:
    static constexpr float kCellSize = 25.0f;
    // How far a unit may be pushed between two readings of the index.
    static constexpr float kMoveSlack = 8.0f;

    struct Placed {
        Entry entry;
        int faction;
    };

    void Refresh();
    void Rebuild();
    glm::ivec2 CellOf(float x, float z) const;
    static BotBase* Usable(const Entry& e);
    static constexpr size_t kAhead = 4;  // entries whose unit a walk asks for ahead
    static void Prefetch(const Entry& e) {
        __builtin_prefetch(e.life);
        __builtin_prefetch(e.object);
        __builtin_prefetch(e.bot);
    }

    engine::Scene& scene_;
    uint64_t frame_ = UINT64_MAX;
    uint64_t tagGains_ = UINT64_MAX;
    uint64_t freePasses_ = UINT64_MAX;
    std::vector<Placed> placed_;  // kept for its capacity
    glm::vec2 origin_{0.0f};
    int columns_ = 1, rows_ = 1;
    std::array<std::vector<std::vector<Entry>>, 4> cells_;
};

}  // namespace units
