/*
 * Turns world-space triangles and obstacle shapes into Detour tile blobs, one for each grid tile
 * with something walkable. Build clamps the settings, checks the indices, marks the triangles by
 * slope once and lets several threads draw tile numbers from an atomic counter. Each BuildTile
 * call runs Recast's steps on scratch objects of its own, then puts the vertex heights back onto
 * the source triangles. The threads only read the shared Job and write to separate tile slots, so
 * their number and timing do not change the result.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

namespace eng {

void NavMeshSources::AddMesh(const std::vector<vec3>& positions, const std::vector<uint32_t>& indices,
                             const mat4& localToWorld) {
    // Taken before the vertices are appended: the mesh's indices count from its own first vertex,
    // so with 100 vertices already here its index 2 becomes 102.
    int base = int(vertices.size());
    // A mirroring matrix flips the winding; keep faces pointing the way they point in the world.
    bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
    for (vec3 p : positions) vertices.push_back(vec3(localToWorld * vec4(p, 1.0f)));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= positions.size() || indices[i + 1] >= positions.size() ||
            indices[i + 2] >= positions.size())
            continue;  // a broken triangle is skipped rather than read out of bounds
        triangles.push_back(base + int(indices[i]));
        // When mirrored, triangle 0, 1, 2 is stored as 0, 2, 1.
        triangles.push_back(base + int(indices[i + (mirrored ? 2 : 1)]));
        triangles.push_back(base + int(indices[i + (mirrored ? 1 : 2)]));
    }
}

namespace {

constexpr unsigned short kWalkFlag = 1;  // every polygon carries it: query filters reject flag 0

// Recast's own objects, freed on every path out of a tile build.
struct TileScratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // The rcFree functions accept null, so a build that stops early frees just what it had
    // allocated.
    ~TileScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Read by all tile threads at once. src and s are references, so both must outlive the threads.
struct Job {
    const NavMeshSources& src;
    const NavMeshBuildSettings& s;
    std::vector<unsigned char> areas;  // walkability of each triangle, computed once
    float cs;                          // cell size rounded to fill a tile
    int tileCells;
    vec3 bmin, bmax;  // of the geometry
};

void MarkObstacles(rcContext& ctx, const Job& job, rcCompactHeightfield& chf) {
    for (const auto& b : job.src.boxes) {
        quat r = Euler(0, b.yaw, 0);
        vec3 h = b.size * 0.5f;
        float verts[12];
        const vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (int i = 0; i < 4; ++i) {
            vec3 c = b.center + r * vec3(corners[i].x * h.x, 0, corners[i].y * h.z);
            verts[i * 3] = c.x;
            verts[i * 3 + 1] = c.y;
            verts[i * 3 + 2] = c.z;
        }
        // The blocked height range comes from the box's centre and half height, not from the
        // corners: centred at y 3 and 6 m tall, it blocks y 0 to 6.
        rcMarkConvexPolyArea(&ctx, verts, 4, b.center.y - h.y, b.center.y + h.y, RC_NULL_AREA, chf);
    }
    for (const auto& c : job.src.cylinders) {
        float pos[3] = {c.base.x, c.base.y, c.base.z};
        rcMarkCylinderArea(&ctx, pos, c.radius, c.height, RC_NULL_AREA, chf);
    }
}

// Recast stores heights at the top of its voxels, up to one cell height above the real surface.
// Agents would float by that much, so the finished tile's vertices are put back onto the source
// triangles under them (the nearest surface within a couple of cells).
class SurfaceHeights {
  public:
    // Enters each triangle in every 2 m bucket its x/z bounds touch, so that At has to look into
    // one bucket only. It keeps references to v and tris, which must outlive it.
    SurfaceHeights(const std::vector<vec3>& v, const std::vector<int>& tris, const float* bmin,
                   const float* bmax)
        : v_(v), tris_(tris), x0_(bmin[0]), z0_(bmin[2]) {
        nx_ = std::max(1, int((bmax[0] - bmin[0]) / kCell) + 1);
        nz_ = std::max(1, int((bmax[2] - bmin[2]) / kCell) + 1);
        cells_.resize(size_t(nx_) * nz_);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const vec3 &a = v[tris[t]], &b = v[tris[t + 1]], &c = v[tris[t + 2]];
            int i0 = CellX(std::min({a.x, b.x, c.x})), i1 = CellX(std::max({a.x, b.x, c.x}));
            int j0 = CellZ(std::min({a.z, b.z, c.z})), j1 = CellZ(std::max({a.z, b.z, c.z}));
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i) cells_[size_t(j) * nx_ + i].push_back(int(t));
        }
    }
    // Height of the surface at (x, z) nearest to y within [y - below, y + above]; y when none.
    float At(float x, float y, float z, float below, float above) const {
        float best = y, bestGap = 1e30f;
        for (int t : cells_[size_t(CellZ(z)) * nx_ + CellX(x)]) {
            const vec3 &a = v_[tris_[t]], &b = v_[tris_[t + 1]], &c = v_[tris_[t + 2]];
            // d is twice the signed area seen from above; u, w and 1 - u - w are the weights of a,
            // b and c. With (x, z) corners a (0, 0), b (2, 0), c (0, 2) and the point (1, 0), d is
            // 4 and u and w are 0.5, so h is halfway between a.y and b.y.
            float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            if (std::abs(d) < 1e-12f) continue;  // vertical face
            float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
            float w = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
            // The slack keeps a point on an edge shared by two triangles from missing both through
            // rounding.
            const float eps = 1e-4f;
            if (u < -eps || w < -eps || u + w > 1 + eps) continue;
            float h = u * a.y + w * b.y + (1 - u - w) * c.y;
            if (h < y - below || h > y + above) continue;
            if (std::abs(h - y) < bestGap) {
                bestGap = std::abs(h - y);
                best = h;
            }
        }
        return best;
    }

  private:
    static constexpr float kCell = 2.0f;
    int CellX(float x) const { return std::clamp(int((x - x0_) / kCell), 0, nx_ - 1); }
    int CellZ(float z) const { return std::clamp(int((z - z0_) / kCell), 0, nz_ - 1); }
    const std::vector<vec3>& v_;
    const std::vector<int>& tris_;
    float x0_, z0_;
    int nx_, nz_;
    std::vector<std::vector<int>> cells_;
};

// Steps through the blob in the order dtCreateNavMeshData lays it out: header, vertices, polygons,
// links, detail meshes, detail vertices, each padded to 4 bytes. The steps must match that layout
// exactly, or the heights would be written over other data.
void SettleOnSurface(unsigned char* blob, const SurfaceHeights& surface, float ch) {
    auto* h = reinterpret_cast<dtMeshHeader*>(blob);
    unsigned char* d = blob + dtAlign4(sizeof(dtMeshHeader));
    auto* verts = reinterpret_cast<float*>(d);
    d += dtAlign4(sizeof(float) * 3 * h->vertCount);
    d += dtAlign4(sizeof(dtPoly) * h->polyCount);
    d += dtAlign4(sizeof(dtLink) * h->maxLinkCount);
    d += dtAlign4(sizeof(dtPolyDetail) * h->detailMeshCount);
    auto* detail = reinterpret_cast<float*>(d);
    // Looks further down than up because the voxel heights lie too high: with ch 0.2 it accepts
    // surfaces from 0.4 m below to 0.1 m above.
    auto settle = [&](float* p, int n) {
        for (int i = 0; i < n; ++i)
            p[i * 3 + 1] = surface.At(p[i * 3], p[i * 3 + 1], p[i * 3 + 2], 2 * ch, 0.5f * ch);
    };
    settle(verts, h->vertCount);
    settle(detail, h->detailVertCount);
}

// One tile, following Recast's usual pipeline. Returns an empty blob when nothing is walkable.
std::vector<unsigned char> BuildTile(const Job& job, int tx, int tz, int& polys) {
    const NavMeshBuildSettings& s = job.s;
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = job.cs;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so that whole cells never grant more room
    // or step than asked for. With the defaults the radius is 0.5 / 0.299 = 1.67, hence 2 cells.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = int(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = int(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = job.tileCells;
    // The tile is built with a rim of its neighbours' ground, so that erosion at its edge sees
    // what lies beyond and does not take the edge for a ledge. By default 2 + 3 = 5 cells on each
    // side make the field 107 + 10 = 117 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;

    const float tile = NavMesh::kTileSize;
    // All tiles use the same lowest y, so voxel heights of neighbouring tiles line up.
    float tmin[3] = {tx * tile, job.bmin.y, tz * tile};
    float tmax[3] = {(tx + 1) * tile, job.bmax.y, (tz + 1) * tile};
    rcVcopy(cfg.bmin, tmin);
    rcVcopy(cfg.bmax, tmax);
    cfg.bmin[0] -= cfg.borderSize * cfg.cs;
    cfg.bmin[2] -= cfg.borderSize * cfg.cs;
    cfg.bmax[0] += cfg.borderSize * cfg.cs;
    cfg.bmax[2] += cfg.borderSize * cfg.cs;

    TileScratch t;
    t.solid = rcAllocHeightfield();
    if (!t.solid ||
        !rcCreateHeightfield(&ctx, *t.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    // Only the triangles that reach into this tile (with its border).
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    const auto& v = job.src.vertices;
    const auto& idx = job.src.triangles;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const vec3 &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        if (std::max({a.x, b.x, c.x}) < cfg.bmin[0] || std::min({a.x, b.x, c.x}) > cfg.bmax[0] ||
            std::max({a.z, b.z, c.z}) < cfg.bmin[2] || std::min({a.z, b.z, c.z}) > cfg.bmax[2])
            continue;
        // tris and areas must stay in step, one area for three indices. The indices still refer to
        // the full vertex list, which is passed whole to the rasterizer.
        tris.insert(tris.end(), {idx[i], idx[i + 1], idx[i + 2]});
        areas.push_back(job.areas[i / 3]);
    }
    if (tris.empty()) return {};
    if (!rcRasterizeTriangles(&ctx, &v[0].x, int(v.size()), tris.data(), areas.data(), int(areas.size()),
                              *t.solid, cfg.walkableClimb))
        return {};
    // The first filter lets agents step onto low obstacles; the next two then take away ledges and
    // spans without head room. All work on the heightfield, so they must run before it is
    // compacted.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *t.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *t.solid);

    t.chf = rcAllocCompactHeightfield();
    if (!t.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *t.solid, *t.chf))
        return {};
    // No longer needed once compacted; the null keeps the destructor from freeing it twice.
    rcFreeHeightField(t.solid);
    t.solid = nullptr;
    // Obstacles before erosion, so that the agent margin grows around them too.
    MarkObstacles(ctx, job, *t.chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *t.chf)) return {};
    if (!rcBuildDistanceField(&ctx, *t.chf)) return {};
    if (!rcBuildRegions(&ctx, *t.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

    t.cset = rcAllocContourSet();
    if (!t.cset || !rcBuildContours(&ctx, *t.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *t.cset))
        return {};
    if (t.cset->nconts == 0) return {};
    t.pmesh = rcAllocPolyMesh();
    if (!t.pmesh || !rcBuildPolyMesh(&ctx, *t.cset, cfg.maxVertsPerPoly, *t.pmesh)) return {};
    t.dmesh = rcAllocPolyMeshDetail();
    if (!t.dmesh || !rcBuildPolyMeshDetail(&ctx, *t.pmesh, *t.chf, cfg.detailSampleDist,
                                           cfg.detailSampleMaxError, *t.dmesh))
        return {};
    if (t.pmesh->npolys == 0) return {};
    if (t.pmesh->npolys > NavMesh::kMaxPolysPerTile) {
        Log::Error("navigation tile " + std::to_string(tx) + "," + std::to_string(tz) +
                   " has too many polygons (" + std::to_string(t.pmesh->npolys) + "); raise the cell size");
        return {};
    }
    for (int i = 0; i < t.pmesh->npolys; ++i) {
        if (t.pmesh->areas[i] == RC_WALKABLE_AREA) t.pmesh->areas[i] = 0;
        // Recast leaves the flags at 0, which would make the polygon unusable for queries.
        t.pmesh->flags[i] = kWalkFlag;
    }

    dtNavMeshCreateParams p{};
    p.verts = t.pmesh->verts;
    p.vertCount = t.pmesh->nverts;
    p.polys = t.pmesh->polys;
    p.polyAreas = t.pmesh->areas;
    p.polyFlags = t.pmesh->flags;
    p.polyCount = t.pmesh->npolys;
    p.nvp = t.pmesh->nvp;
    p.detailMeshes = t.dmesh->meshes;
    p.detailVerts = t.dmesh->verts;
    p.detailVertsCount = t.dmesh->nverts;
    p.detailTris = t.dmesh->tris;
    p.detailTriCount = t.dmesh->ntris;
    // These three are in metres, unlike the cell counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    p.tileX = tx;
    p.tileY = tz;
    p.tileLayer = 0;
    // Recast has already taken the border off these bounds, so they must come from the mesh and
    // not from cfg.
    rcVcopy(p.bmin, t.pmesh->bmin);
    rcVcopy(p.bmax, t.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return {};
    SettleOnSurface(data, SurfaceHeights(v, tris, cfg.bmin, cfg.bmax), cfg.ch);
    // Detour allocated the data, so it is copied into the vector and given back with dtFree.
    std::vector<unsigned char> blob(data, data + size);
    dtFree(data);
    polys = t.pmesh->npolys;
    return blob;
}

}  // namespace

NavMeshDataPtr NavMeshBuilder::Build(const NavMeshSources& src, const NavMeshBuildSettings& settings) {
    auto out = std::make_shared<NavMeshData>();
    out->settings = settings;
    // The clamped copy drives the build, while the result records the settings as given.
    // cellHeight is a divisor and must stay above zero.
    NavMeshBuildSettings s = settings;
    s.agentRadius = std::max(s.agentRadius, 0.0f);
    s.agentHeight = std::max(s.agentHeight, 0.1f);
    s.agentClimb = std::max(s.agentClimb, 0.0f);
    s.cellHeight = std::max(s.cellHeight, 0.01f);
    s.agentSlope = std::clamp(s.agentSlope, 0.0f, 89.0f);

    // Triangles can also be filled in without AddMesh, so all are checked here, before any thread
    // reads through them. The caller gets data without tiles, not null.
    for (int i : src.triangles)
        if (i < 0 || size_t(i) >= src.vertices.size()) {
            Log::Error("navigation sources: a triangle index points past the vertices; nothing built");
            return out;
        }
    // Past this point at least one checked index exists, so taking the address of vertices[0]
    // below is valid.
    if (src.triangles.size() < 3) return out;

    vec3 bmin(1e30f), bmax(-1e30f);
    for (vec3 p : src.vertices) {
        bmin = glm::min(bmin, p);
        bmax = glm::max(bmax, p);
    }
    // Obstacles stand on the ground: the height range must hold them so that marking reaches up.
    bmax.y += s.agentHeight;

    const float tile = NavMesh::kTileSize;
    // Rounds to whole cells per tile: 32 / 0.3 = 106.67 gives 107 cells of about 0.299 m. The
    // limits keep the count between 8 and 640.
    int cells = std::max(8, int(std::lround(tile / std::max(s.cellSize, 0.05f))));
    Job job{src, s, {}, tile / float(cells), cells, bmin, bmax};
    // Recast only sets the triangles that are flat enough and leaves the others as they are, so
    // they must start at 0, not walkable.
    job.areas.assign(src.triangles.size() / 3, 0);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, s.agentSlope, &src.vertices[0].x, int(src.vertices.size()),
                            src.triangles.data(), int(job.areas.size()), job.areas.data());

    // floor, not a plain cast: x = -5 belongs to tile -1, while a cast would give 0.
    int x0 = int(std::floor(bmin.x / tile)), x1 = int(std::floor(bmax.x / tile));
    int z0 = int(std::floor(bmin.z / tile)), z1 = int(std::floor(bmax.z / tile));
    std::vector<NavMeshData::Tile> tiles;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) tiles.push_back({x, z, {}});
    std::vector<int> polys(tiles.size(), 0);

    std::atomic<size_t> next{0};
    auto work = [&] {
        // next++ hands each tile to one thread. The vectors must not be resized while the threads
        // run.
        for (size_t i; (i = next++) < tiles.size();)
            tiles[i].blob = BuildTile(job, tiles[i].x, tiles[i].z, polys[i]);
    };
    int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    int n = s.threads > 0 ? std::min(s.threads, 16) : std::min(cores, 4);
    n = std::min<int>(n, int(tiles.size()));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: n = 4 starts three threads.
    for (int i = 1; i < n; ++i) pool.emplace_back(work);
    work();
    // The threads use this function's locals by reference, so they must end before the results are
    // read or it returns.
    for (auto& t : pool) t.join();

    // Collected in grid order, whichever thread finished first; this keeps the output the same
    // from run to run.
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i].blob.empty()) continue;
        out->polygonCount += polys[i];
        out->tiles.push_back(std::move(tiles[i]));
    }
    out->boundsMin = bmin;
    out->boundsMax = bmax;
    return out;
}

}  // namespace eng
