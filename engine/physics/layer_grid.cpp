/*
 * Files colliders by the cells their boxes touch and keeps buckets and filled bits in step.
 * Insert, Move and Remove all reach the buckets through one walk over a cell range. The caller
 * holds the range it was given and must pass that same one back, since entries are found only
 * through it.
 */
#include "engine/physics/layer_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Takes out one entry per call and does not keep the order. A collider whose cells share a bucket
// is in it once per cell, and the walk comes by as often.
void Erase(std::vector<LayerGrid::Entry>& entries, int slot) {
    const auto at = std::find_if(entries.begin(), entries.end(), [&](const LayerGrid::Entry& e) { return e.slot == slot; });
    if (at == entries.end()) return;
    *at = entries.back();
    entries.pop_back();
}

}  // namespace

GridCells LayerGrid::CellsOf(const b2AABB& box) {
    GridCells out;
    const float lo[2] = {box.lowerBound.x / kCellSize, box.lowerBound.y / kCellSize};
    const float hi[2] = {box.upperBound.x / kCellSize, box.upperBound.y / kCellSize};
    // Finite and not wider than the wide limit in either direction; NaN fails too.
    for (int a = 0; a < 2; ++a)
        if (!(std::abs(lo[a]) < 1e8f && std::abs(hi[a]) < 1e8f && hi[a] - lo[a] < kWideCells)) {
            out.wide = true;
            return out;
        }
    // Floor, not truncation, keeps negative cells apart: -1 to 9 gives cells -1 to 2.
    out.lo = {static_cast<int>(std::floor(lo[0])), static_cast<int>(std::floor(lo[1]))};
    out.hi = {static_cast<int>(std::floor(hi[0])), static_cast<int>(std::floor(hi[1]))};
    // Each side can pass alone and the area still be too big: 40 by 40 cells is 1600. The reset
    // makes all wide ranges equal, so Move updates those in place.
    if ((out.hi.x - out.lo.x + 1) * (out.hi.y - out.lo.y + 1) > kWideCells) {
        out = GridCells{};
        out.wide = true;
    }
    return out;
}

template <class Fn>
void LayerGrid::ForEachBucket(const GridCells& cells, Fn&& fn) {
    if (cells.wide) {
        fn(wide_);
        return;
    }
    if (buckets_.empty()) {
        buckets_.resize(size_t{1} << kBucketBits);
        filled_.resize(buckets_.size() / 64);
    }
    for (int z = cells.lo.y; z <= cells.hi.y; ++z)
        for (int x = cells.lo.x; x <= cells.hi.x; ++x) {
            const size_t b = BucketOf(x, z);
            fn(buckets_[b]);
            // Every change to a bucket comes through here, so its bit follows it.
            const uint64_t bit = uint64_t{1} << (b % 64);
            filled_[b / 64] = buckets_[b].empty() ? filled_[b / 64] & ~bit : filled_[b / 64] | bit;
        }
}

GridCells LayerGrid::Insert(int slot, const b2AABB& box) {
    const GridCells cells = CellsOf(box);
    ForEachBucket(cells, [&](std::vector<Entry>& bucket) { bucket.push_back({slot, box}); });
    ++count_;
    return cells;
}

GridCells LayerGrid::Move(int slot, const GridCells& cells, const b2AABB& box) {
    const GridCells now = CellsOf(box);
    if (now != cells) {
        Remove(slot, cells);
        return Insert(slot, box);
    }
    // No stop at the first match: a shared bucket may hold the slot twice.
    ForEachBucket(cells, [&](std::vector<Entry>& bucket) {
        for (Entry& e : bucket)
            if (e.slot == slot) e.box = box;
    });
    return cells;
}

void LayerGrid::Remove(int slot, const GridCells& cells) {
    ForEachBucket(cells, [&](std::vector<Entry>& bucket) { Erase(bucket, slot); });
    --count_;
}

}  // namespace engine
