#include "engine/physics/layer_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace engine {
namespace {

b2AABB Box(float x0, float z0, float x1, float z1) {
    b2AABB box;
    box.lowerBound = b2Vec2(x0, z0);
    box.upperBound = b2Vec2(x1, z1);
    return box;
}

std::vector<int> SlotsIn(const LayerGrid& grid, int x, int z) {
    std::vector<int> slots;
    if (const std::vector<LayerGrid::Entry>* bucket = grid.FilledBucket(x, z))
        for (const LayerGrid::Entry& e : *bucket) slots.push_back(e.slot);
    std::sort(slots.begin(), slots.end());
    return slots;
}

// Two colliders share cell (0, 0); one of them moves to cell (1, 1) and back.
// After every change each cell lists exactly the colliders filed in it: a cell
// that one collider leaves still lists the other, and one filled again lists
// its newcomer.
TEST(LayerGrid, ACellListsWhatIsFiledInItAfterEveryInsertMoveAndRemove) {
    const b2AABB home = Box(2.0f, 2.0f, 3.0f, 3.0f), away = Box(5.0f, 5.0f, 6.0f, 6.0f);
    LayerGrid grid;
    std::map<int, GridCells> filed;
    enum class Op { Insert, Move, Remove };
    struct Step {
        Op op;
        int slot;
        b2AABB box;
        std::vector<int> inHome, inAway;  // slots listed in cells (0, 0) and (1, 1) after the step
    };
    const Step steps[] = {
        {Op::Insert, 1, Box(0.5f, 0.5f, 1.5f, 1.5f), {1}, {}},
        {Op::Insert, 2, home, {1, 2}, {}},
        {Op::Remove, 1, {}, {2}, {}},
        {Op::Move, 2, away, {}, {2}},
        {Op::Move, 2, home, {2}, {}},
        {Op::Remove, 2, {}, {}, {}},
        {Op::Insert, 1, home, {1}, {}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        switch (s.op) {
            case Op::Insert: filed[s.slot] = grid.Insert(s.slot, s.box); break;
            case Op::Move: filed[s.slot] = grid.Move(s.slot, filed[s.slot], s.box); break;
            case Op::Remove: grid.Remove(s.slot, filed[s.slot]); break;
        }
        EXPECT_EQ(SlotsIn(grid, 0, 0), s.inHome) << "step " << i;
        EXPECT_EQ(SlotsIn(grid, 1, 1), s.inAway) << "step " << i;
    }
    EXPECT_TRUE(SlotsIn(grid, 40, -7).empty());
}

// A box is filed in the cells it touches unless that takes more than
// kWideCells of them, or it is not finite: then it lies in the wide list. A
// box far wider than the grid in one direction is wide however its cells
// would multiply out.
TEST(LayerGrid, BoxesOverTooManyCellsOrNotFiniteLieInTheWideList) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        b2AABB box;
        GridCells cells;
    };
    const GridCells wide{{0, 0}, {-1, -1}, true};
    const Case cases[] = {
        {"one cell", Box(0.5f, 0.5f, 1.5f, 1.5f), {{0, 0}, {0, 0}, false}},
        {"across cell edges, below zero", Box(-1.0f, 3.0f, 5.0f, 9.0f), {{-1, 0}, {1, 2}, false}},
        {"a row of 1024 cells", Box(0.0f, 0.0f, 4095.0f, 1.0f), {{0, 0}, {1023, 0}, false}},
        {"a row of 1025 cells", Box(0.0f, 0.0f, 4099.0f, 1.0f), wide},
        {"33 by 32 cells", Box(0.0f, 0.0f, 131.0f, 127.0f), wide},
        {"a square of 65536 cells a side", Box(0.0f, 0.0f, 262143.0f, 262143.0f), wide},
        {"a column of 65536 cells", Box(0.0f, 0.0f, 1.0f, 262143.0f), wide},
        {"endless", Box(0.0f, 0.0f, inf, 1.0f), wide},
        {"not a number", Box(nan, 0.0f, 1.0f, 1.0f), wide},
        {"beyond 1e8 cells out", Box(4e8f, 0.0f, 4e8f + 1.0f, 1.0f), wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridCells got = LayerGrid::CellsOf(c.box);
        EXPECT_EQ(got.wide, c.cells.wide);
        if (!c.cells.wide) {
            EXPECT_EQ(got.lo, c.cells.lo);
            EXPECT_EQ(got.hi, c.cells.hi);
        }
    }
    // What lies in the wide list is met by every walk, whatever cell it asks for.
    LayerGrid grid;
    grid.Insert(4, Box(0.0f, 0.0f, 262143.0f, 262143.0f));
    ASSERT_EQ(grid.Wide().size(), 1u);
    EXPECT_EQ(grid.Wide()[0].slot, 4);
    EXPECT_TRUE(SlotsIn(grid, 0, 0).empty());
}

}  // namespace
}  // namespace engine
