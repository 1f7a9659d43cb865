/*
 * Turns a ground rectangle and wall boxes into a Detour mesh by running the Recast stages in their
 * required order. The ground is rasterised as two triangles, walls are cut out of the compact
 * heightfield, and the rest is shrunk by the agent radius before regions, contours and polygons
 * are made from it. Each stage reads the result of earlier ones, and a failed stage ends the build
 * with null while the owning pointers free what was made.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

#include "engine/nav/nav_mesh_impl.h"

namespace engine {
namespace {

// Heights: the ground is flat at y = 0; walls are marked, not rasterised.
constexpr float kCellHeight = 0.1f;
constexpr float kAgentHeight = 2.0f;
constexpr float kAgentClimb = 0.4f;
constexpr float kMaxEdgeLength = 12.0f;
constexpr float kMaxSimplificationError = 1.3f;
// Region limits count cells, so their ground size follows cellSize: at 0.25, 64 cells cover 4
// square units and 400 cover 25.
constexpr int kMinRegionCells = 8 * 8;
constexpr int kMergeRegionCells = 20 * 20;
constexpr unsigned short kWalkFlag = 1;

// Recast objects come from its own allocator, so each type needs its matching free function rather
// than delete.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

rcConfig ConfigFor(const NavBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    // Height and radius round up and climb rounds down, so the grid never allows more than the
    // agent can do. With the default settings these come to 20, 4 and 2 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(kAgentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = kMaxSimplificationError;
    cfg.minRegionArea = kMinRegionCells;
    cfg.mergeRegionArea = kMergeRegionCells;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.bmin[0] = s.min.x;
    // Starts below the ground so that the triangles at y = 0 lie inside the box rather than on its
    // floor.
    cfg.bmin[1] = -1.0f;
    cfg.bmin[2] = s.min.y;
    cfg.bmax[0] = s.max.x;
    cfg.bmax[1] = kAgentHeight;
    cfg.bmax[2] = s.max.y;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

void MarkWall(rcContext& ctx, const NavObstacle& w, rcCompactHeightfield& chf) {
    const float a = glm::radians(w.yawDegrees);
    // Local x and z of a box at yaw a, in the ground plane.
    const glm::vec2 right(std::cos(a), -std::sin(a));
    const glm::vec2 forward(std::sin(a), std::cos(a));
    // At yaw 90, half extents (2, 0.5) give rx = (0, -2) and fz = (0.5, 0): the wall then reaches
    // 2 along z and 0.5 along x.
    const glm::vec2 rx = right * w.halfExtents.x;
    const glm::vec2 fz = forward * w.halfExtents.y;
    // Listed in order round the outline, as the polygon test needs; swapping two neighbours would
    // mark a bow tie instead of a box.
    const glm::vec2 corners[4] = {w.center - rx - fz, w.center + rx - fz, w.center + rx + fz, w.center - rx + fz};
    float verts[12];
    for (int i = 0; i < 4; ++i) {
        verts[3 * i + 0] = corners[i].x;
        verts[3 * i + 1] = 0.0f;
        verts[3 * i + 2] = corners[i].y;
    }
    // The height range must include y = 0, where the ground cells lie, or the wall would mark
    // nothing.
    rcMarkConvexPolyArea(&ctx, verts, 4, -1.0f, kAgentHeight, RC_NULL_AREA, chf);
}

}  // namespace

DetourMesh BuildDetourMesh(const NavBuildSettings& s, const std::vector<NavObstacle>& walls) {
    // Written as a negated conjunction so that NaN values are refused too.
    if (!(s.max.x > s.min.x && s.max.y > s.min.y && s.cellSize > 0.0f)) return nullptr;
    rcContext ctx(false);
    const rcConfig cfg = ConfigFor(s);

    const float ground[12] = {s.min.x, 0, s.min.y, s.min.x, 0, s.max.y, s.max.x, 0, s.max.y, s.max.x, 0, s.min.y};
    const int tris[6] = {0, 1, 2, 0, 2, 3};
    // Marked walkable directly: the ground is flat, so no slope test is needed.
    unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};

    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    if (!rcRasterizeTriangles(&ctx, ground, 4, tris, areas, 2, *solid, cfg.walkableClimb)) return nullptr;

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
    // Walls first, so that erosion keeps agents their radius away from them.
    for (const NavObstacle& w : walls) MarkWall(ctx, w, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    // The region step floods outwards using these distances, so they must be computed after
    // erosion and before it.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return nullptr;
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return nullptr;
    // Happens when walls and erosion leave no walkable ground, for example in a rectangle narrower
    // than twice the agent radius.
    if (poly->npolys == 0) return nullptr;
    // The query filter passes over polygons whose flags are 0, so without this step no search
    // would find a polygon.
    for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike their namesakes in cfg, which count cells.
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = kAgentClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Copies the arrays params points at into one new buffer, so poly and detail may be freed on
    // return.
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    DetourMesh mesh(dtAllocNavMesh());
    // Once init succeeds the mesh owns the buffer and frees it; until then it is still ours, hence
    // the dtFree below.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

}  // namespace engine
