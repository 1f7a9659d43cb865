/*
 * Files the tagged units into grid cells per faction, so that a search reads only those near its
 * point. Searches call Refresh, which compares three scene counters with the last reading's and
 * calls Rebuild when one has changed. Rebuild fits one grid to the bounds of all factions
 * together. Filing and searching both go through CellOf, so they agree on the cell borders.
 */
#include "units/unit_index.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene.h"

namespace units {
UnitIndex::UnitIndex(engine::Scene& scene) : scene_(scene), botGains_(scene.TagGainsCounter(kTag)) {}

UnitIndex& UnitIndex::Of(engine::Scene& scene) {
    if (UnitIndex* index = scene.GetSystem<UnitIndex>()) return *index;
    return scene.AddSystem<UnitIndex>(scene);
}

void UnitIndex::OnSceneCleared() {
    columns_ = rows_ = 1;
    for (Cells& cells : cells_) {
        cells.entries.clear();
        cells.starts.assign(2, 0);
    }
    // Matches no real count, so the next Refresh rebuilds even if the scene's counters repeat
    // earlier values.
    frame_ = tagGains_ = freePasses_ = UINT64_MAX;
}

void UnitIndex::Refresh() {
    const uint64_t frame = scene_.FrameCount();
    const uint64_t gains = botGains_;
    const uint64_t frees = scene_.FreePasses();
    if (frame == frame_ && gains == tagGains_ && frees == freePasses_) return;
    frame_ = frame;
    tagGains_ = gains;
    freePasses_ = frees;
    Rebuild();
}

void UnitIndex::Rebuild() {
    // Everything an entry needs is read in one walk: a second one would find
    // the objects of a large army gone from the cache.
    placed_.clear();
    scene_.ForEachWithTag(kTag, [&](engine::GameObject& o) {
        if (BotBase* bot = o.GetComponent<BotBase>()) {
            const glm::vec3 p = o.GetTransform().Position();
            placed_.push_back({{bot, &o, o.GetComponent<engine::RigidBody>(), o.Order(), {p.x, p.z}},
                               Index(bot->Faction), 0});
        }
    });
    glm::vec2 lo(0.0f), hi(0.0f);
    if (!placed_.empty()) lo = hi = placed_.front().entry.at;
    for (const Placed& u : placed_) {
        lo = glm::min(lo, u.entry.at);
        hi = glm::max(hi, u.entry.at);
    }
    origin_ = lo;
    // The added one covers the far edge: a spread of 60 gives 60 / 25 = 2, plus 1, so 3 columns,
    // and a lone unit still gets one.
    columns_ = static_cast<int>((hi.x - lo.x) / kCellSize) + 1;
    rows_ = static_cast<int>((hi.y - lo.y) / kCellSize) + 1;
    // A counting sort by cell, which keeps the scene's order within each.
    for (Cells& cells : cells_) cells.starts.assign(static_cast<size_t>(columns_) * rows_ + 1, 0);
    for (Placed& u : placed_) {
        const glm::ivec2 c = CellOf(u.entry.at.x, u.entry.at.y);
        u.cell = static_cast<uint32_t>(c.y * columns_ + c.x);
        // Counted one place ahead, so the running sum yields starts: cells holding 2, 0 and 3
        // units give 0, 2, 0, 3, then 0, 2, 2, 5.
        ++cells_[u.faction].starts[u.cell + 1];
    }
    for (Cells& cells : cells_) {
        for (size_t c = 1; c < cells.starts.size(); ++c) cells.starts[c] += cells.starts[c - 1];
        cells.entries.resize(cells.starts.back());
        // Filing advances this copy, since searches need starts unchanged.
        cells.next.assign(cells.starts.begin(), cells.starts.end() - 1);
    }
    for (const Placed& u : placed_) {
        Cells& cells = cells_[u.faction];
        cells.entries[cells.next[u.cell]++] = u.entry;
    }
}

glm::ivec2 UnitIndex::CellOf(float x, float z) const {
    auto cell = [](float v, int count) {
        const float c = std::floor(v / kCellSize);
        // Points outside the grid go to its border cells; the 1e6 cap keeps the cast to int in
        // range.
        return c >= 0.0f ? std::min(static_cast<int>(std::min(c, 1e6f)), count - 1) : 0;  // NaN goes to 0
    };
    return {cell(x - origin_.x, columns_), cell(z - origin_.y, rows_)};
}

}  // namespace units
