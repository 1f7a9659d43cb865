#pragma once
// A grid over the ground of one layer's solid colliders, for sweeps that walk
// their path cell by cell and stop at the first collider they meet. Each
// collider is filed, with its box, in every cell the box touches. Cells share
// buckets by a hash of their coordinates, so the grid needs no bounds and a
// walk may meet colliders of far cells too: callers test what they meet.
// Colliders whose box spans very many cells (or is not finite) lie in one list
// that every walk meets.
#include <box2d/b2_collision.h>

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// The cells a box touches, corners included, or the wide list.
struct GridCells {
    glm::ivec2 lo{0, 0}, hi{-1, -1};
    bool wide = false;
    bool operator==(const GridCells&) const = default;
};

class LayerGrid {
public:
    static constexpr float kCellSize = 4.0f;
    static constexpr int kWideCells = 1024;  // boxes over more cells than this lie in the wide list

    struct Entry {
        int slot;
        b2AABB box;
    };

    // Files a collider; the cells it took, which Move and Remove want back.
    GridCells Insert(int slot, const b2AABB& box);
    GridCells Move(int slot, const GridCells& cells, const b2AABB& box);
    void Remove(int slot, const GridCells& cells);

    // The cells of a box; one too big or not finite goes to the wide list.
    static GridCells CellsOf(const b2AABB& box);
    // What lies in the cell's bucket (perhaps more), or null when it is empty.
    // That is told by a bit of its own, without a read of the bucket: a sweep
    // across open ground meets mostly empty ones.
    const std::vector<Entry>* FilledBucket(int x, int z) const {
        const size_t b = BucketOf(x, z);
        return filled_.empty() || !((filled_[b / 64] >> (b % 64)) & 1) ? nullptr : &buckets_[b];
    }
    // The colliders filed outside the cells.
    const std::vector<Entry>& Wide() const { return wide_; }
    bool Empty() const { return count_ == 0; }

private:
    static constexpr int kBucketBits = 14;

    static size_t BucketOf(int x, int z) {
        const uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u;
        return (h ^ (h >> kBucketBits)) & ((1u << kBucketBits) - 1);
    }
    template <class Fn>
    void ForEachBucket(const GridCells& cells, Fn&& fn);

    std::vector<std::vector<Entry>> buckets_;  // made at the first insert
    std::vector<uint64_t> filled_;             // bit b: bucket b holds an entry
    std::vector<Entry> wide_;
    int count_ = 0;
};

}  // namespace engine
