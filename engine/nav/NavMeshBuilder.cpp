/*
 * Turns a triangle list into one block of Detour tile data. Input is checked first, then Configure
 * converts the world-unit settings into the cell counts Recast works in. The geometry passes
 * through a solid heightfield, a compact one, regions, contours and polygons, each stage reading
 * what the one before it wrote. Every failure returns an empty tile and puts the reason in the
 * caller's error string. The intermediate Recast objects are freed on every way out, and only the
 * Detour block leaves with the caller.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>

namespace engine::detail {
namespace {

// Polygons an agent may walk on carry this flag; Detour's default filter walks every flag.
constexpr unsigned short kWalkFlag = 1;

// The free function is a template argument, so the deleter carries no state and one template
// serves all five Recast types.
template <class T, void (*Release)(T*)>
struct Releaser {
    void operator()(T* p) const { Release(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Releaser<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Releaser<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Releaser<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Releaser<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Releaser<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Rounding goes against the agent, so the voxels never promise room it lacks: height and radius
// round up, climb rounds down. With cells of 0.2, a radius of 0.5 becomes 2.5 and then 3 cells,
// while a climb of 0.5 becomes 2.
rcConfig Configure(const NavMeshBuildSettings& s, const std::vector<float>& vertices) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    config.maxSimplificationError = 1.3f;
    // Region areas count cells, not world units: at a cell size of 0.25, 8 * 8 cells cover a patch
    // of 2 by 2 units.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = s.cellSize * 6;
    config.detailSampleMaxError = s.cellHeight;
    // The bounds start from the first vertex, so there must be at least one; ValidInput ensures
    // it, since a valid index needs a vertex to point at.
    rcCalcBounds(vertices.data(), static_cast<int>(vertices.size() / 3), config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

bool ValidInput(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                const NavMeshBuildSettings& s, std::string& error) {
    if (triangles.empty() || triangles.size() % 3 != 0) {
        error = "the geometry has " + std::to_string(triangles.size()) + " indexes, not whole triangles";
        return false;
    }
    // Recast reads the points through these indexes without checking them, so a bad one would read
    // outside the array.
    for (int index : triangles) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            error = "index " + std::to_string(index) + " is outside the " + std::to_string(vertices.size()) +
                    " vertices";
            return false;
        }
    }
    for (const Vector3& v : vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            error = "a vertex is not a finite point";
            return false;
        }
    }
    // For the three sizes the negated comparison also rejects NaN, which a plain "<= 0" test would
    // let through. The cell sizes are divisors in Configure.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || s.agentRadius < 0) {
        error = "the build settings need sizes above 0";
        return false;
    }
    return true;
}

}  // namespace

// Detour allocates the tile with its own allocator, so it has to go back through dtFree and not
// delete.
void NavTileData::Free::operator()(unsigned char* data) const {
    dtFree(data);
}

NavTileData BuildNavTile(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                         const NavMeshBuildSettings& settings, std::string& error) {
    // This has to come before Configure, which divides by the cell sizes and takes the bounds of
    // the vertices.
    if (!ValidInput(vertices, triangles, settings, error))
        return {};
    std::vector<float> points;
    points.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) points.insert(points.end(), {v.x, v.y, v.z});
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    rcConfig config = Configure(settings, points);
    rcContext context(false);

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        error = "the geometry is too large to voxelise at this cell size";
        return {};
    }
    // Triangles start as unwalkable and only those within the slope limit are marked. The test
    // uses the upward part of the normal, so winding matters: a floor wound to face down stays
    // unwalkable. Unmarked triangles are still voxelised and act as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, points.data(), vertexCount, triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, points.data(), vertexCount, triangles.data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb)) {
        error = "the triangles could not be voxelised";
        return {};
    }
    // This filter can make spans walkable again, such as a kerb low enough to step over, while the
    // next two only take walkability away. It therefore runs first, so that ledges and low
    // ceilings have the last word.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    ContourSet contours(rcAllocContourSet());
    PolyMesh polygons(rcAllocPolyMesh());
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    // The && chain stops at the first stage that fails, so no stage runs on incomplete input, and
    // a failed allocation is caught before its pointer is dereferenced.
    const bool built =
        compact && contours && polygons && detail &&
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) &&
        rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                              config.detailSampleMaxError, *detail);
    if (!built) {
        error = "Recast could not build polygons from the geometry";
        return {};
    }
    if (polygons->npolys == 0) {
        error = "nothing in the geometry is walkable for the agent";
        return {};
    }
    // Recast leaves the flags at zero, and Detour's default filter skips a polygon with no flag
    // set; without this loop the queries would find nothing to walk on.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, unlike the cell counts of the same names in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour could not take the polygons (too many vertices?)";
        return {};
    }
    NavTileData tile;
    // From here the tile owns the block, until a navigation mesh takes it over.
    tile.data.reset(data);
    tile.size = size;
    return tile;
}

}  // namespace engine::detail
