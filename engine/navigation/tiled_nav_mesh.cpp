/*
 * Bakes triangles into a Detour navigation mesh cut into tiles, together with a tile cache that
 * keeps each tile's voxel layers so that single tiles can be rebuilt later. The input is filtered,
 * the grid sized, and the triangles sorted into tiles; worker threads then turn each tile into
 * layers and finished mesh tiles, which one thread adds to the cache and the mesh. AreaMeshProcess
 * gives polygons their areas and flags and adds the links, both in the bake and in rebuilds by the
 * cache, so the two must go through the same code.
 */
#include "engine/navigation/tiled_nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cmath>
#include <cstring>

#include "engine/log/debug.h"

namespace engine::nav {

// Stores layers as they are: the output is a plain copy of the same size. It refuses input larger
// than the output buffer before writing anything.
dtStatus CopyCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                  const int maxCompressedSize, int* compressedSize) {
  if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
  *compressedSize = bufferSize;
  return DT_SUCCESS;
}

dtStatus CopyCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                    unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
  if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
  *bufferSize = compressedSize;
  return DT_SUCCESS;
}

// Turns the cache's area values into navigation areas and gives each polygon the one flag bit that
// path masks are tested against. The bake stores area n as n + kFirstArea, so area 3 comes back as
// 3 with flag 8. Values outside the range become area 0.
void AreaMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    int area = polyAreas[i] >= kFirstArea ? polyAreas[i] - kFirstArea : 0;
    if (area > 15) area = 0;
    polyAreas[i] = static_cast<unsigned char>(area);
    polyFlags[i] = static_cast<unsigned short>(1u << area);
  }
  // The arrays are members because params only points at them: they must live until the tile data
  // has been built from params. Each call refills them, so one object can't serve two threads at
  // once.
  verts_.clear();
  radii_.clear();
  flags_.clear();
  areas_.clear();
  dirs_.clear();
  ids_.clear();
  // Detour keeps only the links that start in this tile; the others cost a test each.
  for (const LinkSpec& l : links) {
    // Compares x and z only and includes both edges, so a start exactly on a tile border is
    // offered to both tiles and Detour picks the one that keeps it.
    if (l.start.x < params->bmin[0] || l.start.x > params->bmax[0] || l.start.z < params->bmin[2] ||
        l.start.z > params->bmax[2])
      continue;
    verts_.insert(verts_.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
    radii_.push_back(l.radius);
    flags_.push_back(static_cast<unsigned short>(1u << l.area));
    areas_.push_back(static_cast<unsigned char>(l.area));
    // Zero means the link can be used from start to end only.
    dirs_.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    ids_.push_back(l.userId);
  }
  params->offMeshConCount = static_cast<int>(ids_.size());
  params->offMeshConVerts = verts_.data();
  params->offMeshConRad = radii_.data();
  params->offMeshConFlags = flags_.data();
  params->offMeshConAreas = areas_.data();
  params->offMeshConDir = dirs_.data();
  params->offMeshConUserID = ids_.data();
}

// Rebuilds all layers of the tile column that holds the point, from the cached voxels. The height
// of the point plays no part, and a point outside the grid does nothing.
void TiledNavMesh::RebuildTileAt(const Vector3& point) {
  const float tileWorld = settings.tileSize * settings.cellSize;
  const float* orig = tileCache->getParams()->orig;
  // floor, not a plain cast: with 16 m tiles a point 4 m before the origin gives -1 and is refused
  // below, where a cast would round -0.25 to tile 0.
  int tx = static_cast<int>(std::floor((point.x - orig[0]) / tileWorld));
  int ty = static_cast<int>(std::floor((point.z - orig[2]) / tileWorld));
  if (tx < 0 || ty < 0 || tx >= tilesX || ty >= tilesY) return;
  tileCache->buildNavMeshTilesAt(tx, ty, navMesh.get());
}

namespace {

constexpr int kExpectedLayersPerTile = 4;
constexpr int kMaxLayersPerTile = 32;
constexpr int kMaxObstacles = 2048;

// Smallest power of two not below v: 24 gives 32, and 1 or less gives 1.
int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Rounds down, so it is exact for the powers of two NextPow2 returns: 32 gives 5.
int Log2(int v) {
  int r = 0;
  while ((1 << (r + 1)) <= v) ++r;
  return r;
}

// verts keeps every input vertex, used or not, so the triangles' indices stay valid. tris and
// areas hold the kept triangles only, and the bounds cover just the vertices those use.
struct Input {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;  // tile-cache area per triangle
  float bmin[3]{}, bmax[3]{};
};

// Keeps the triangles that can be used, with one warning per kind of fault.
bool PrepareInput(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                  const std::vector<int>& triangleAreas, Input& in) {
  size_t triCount = triangles.size() / 3;
  if (triangles.size() % 3 != 0)
    Debug::LogWarning("Navigation bake: {0} triangle indices is not a multiple of 3; the last {1} ignored",
                      triangles.size(), triangles.size() % 3);
  bool useAreas = !triangleAreas.empty();
  // With a wrong count there is no telling which area belongs to which triangle, so all of them
  // fall back to area 0.
  if (useAreas && triangleAreas.size() != triCount) {
    Debug::LogWarning("Navigation bake: {0} areas for {1} triangles; areas ignored", triangleAreas.size(), triCount);
    useAreas = false;
  }
  in.verts.resize(vertices.size() * 3);
  // Worked out once per vertex, since triangles share vertices.
  std::vector<char> finite(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& v = vertices[i];
    in.verts[i * 3 + 0] = v.x;
    in.verts[i * 3 + 1] = v.y;
    in.verts[i * 3 + 2] = v.z;
    finite[i] = std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }
  int badIndex = 0, badVertex = 0, badArea = 0;
  bool first = true;
  for (size_t t = 0; t < triCount; ++t) {
    int idx[3] = {triangles[t * 3], triangles[t * 3 + 1], triangles[t * 3 + 2]};
    bool ok = true;
    // Stops at the first fault, so a triangle is counted once and under one kind. The range test
    // must come first because finite is indexed with k.
    for (int k : idx) {
      if (k < 0 || static_cast<size_t>(k) >= vertices.size()) {
        ok = false;
        ++badIndex;
        break;
      }
      if (!finite[k]) {
        ok = false;
        ++badVertex;
        break;
      }
    }
    if (!ok) continue;
    int area = useAreas ? triangleAreas[t] : 0;
    // A bad area doesn't cost the triangle: it stays walkable as area 0.
    if (area < 0 || area > 15) {
      ++badArea;
      area = 0;
    }
    for (int k : idx) {
      in.tris.push_back(k);
      const float* p = &in.verts[static_cast<size_t>(k) * 3];
      // The first kept vertex starts the bounds. Starting from the zeroed arrays would stretch
      // them to the world's origin.
      if (first) {
        dtVcopy(in.bmin, p);
        dtVcopy(in.bmax, p);
        first = false;
      } else {
        dtVmin(in.bmin, p);
        dtVmax(in.bmax, p);
      }
    }
    // Shifted by kFirstArea, which AreaMeshProcess takes off again. Pushed once per kept triangle,
    // so areas stays in step with tris.
    in.areas.push_back(static_cast<unsigned char>(area + kFirstArea));
  }
  if (badIndex) Debug::LogWarning("Navigation bake: {0} triangles with an index out of range skipped", badIndex);
  if (badVertex) Debug::LogWarning("Navigation bake: {0} triangles with a non-finite vertex skipped", badVertex);
  if (badArea) Debug::LogWarning("Navigation bake: {0} triangles with an area outside 0..15 set to area 0", badArea);
  if (in.tris.empty()) {
    Debug::LogWarning("Navigation bake: no usable triangles, no navigation mesh");
    return false;
  }
  return true;
}

// Plain pointers to Detour's memory with no destructor: whoever holds the blob must hand both to
// the cache and the mesh or free them with dtFree.
struct LayerBlob {
  unsigned char* data = nullptr;
  int size = 0;
  // The navigation-mesh tile made from the layer; null when the layer has no polygons.
  unsigned char* navData = nullptr;
  int navSize = 0;
};

// Makes the navigation-mesh tile of one layer as the tile cache would (dtTileCache::
// buildNavMeshTile, without obstacles: none exist during a bake), so that it runs on the
// worker threads; the tiles are added to the mesh on one thread afterwards.
bool BuildLayerNavData(const dtTileCacheParams& tcp, CopyCompressor& compressor, AreaMeshProcess& process,
                       LayerBlob& blob) {
  dtTileCacheAlloc alloc;
  const auto* header = reinterpret_cast<const dtTileCacheLayerHeader*>(blob.data);
  const int walkableClimbVx = static_cast<int>(tcp.walkableClimb / tcp.ch);
  dtTileCacheLayer* layer = nullptr;
  dtTileCacheContourSet* cset = nullptr;
  dtTileCachePolyMesh* pmesh = nullptr;
  // Each stage needs the result of the one before, so ok carries the first failure past the rest,
  // down to the shared cleanup.
  bool ok = dtStatusSucceed(dtDecompressTileCacheLayer(&alloc, &compressor, blob.data, blob.size, &layer)) &&
            dtStatusSucceed(dtBuildTileCacheRegions(&alloc, *layer, walkableClimbVx));
  if (ok) {
    cset = dtAllocTileCacheContourSet(&alloc);
    ok = cset && dtStatusSucceed(dtBuildTileCacheContours(&alloc, *layer, walkableClimbVx, tcp.maxSimplificationError, *cset));
  }
  if (ok) {
    pmesh = dtAllocTileCachePolyMesh(&alloc);
    ok = pmesh && dtStatusSucceed(dtBuildTileCachePolyMesh(&alloc, *cset, *pmesh));
  }
  // A layer without polygons is no failure: the result is true and navData stays null.
  if (ok && pmesh->npolys > 0) {
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = tcp.walkableHeight;
    params.walkableRadius = tcp.walkableRadius;
    params.walkableClimb = tcp.walkableClimb;
    params.tileX = header->tx;
    params.tileY = header->ty;
    params.tileLayer = header->tlayer;
    params.cs = tcp.cs;
    params.ch = tcp.ch;
    params.buildBvTree = false;
    dtVcopy(params.bmin, header->bmin);
    dtVcopy(params.bmax, header->bmax);
    // Must come after the bounds are set, as process picks the links by them, and before the tile
    // data is made, as that reads the areas, flags and links.
    process.process(&params, pmesh->areas, pmesh->flags);
    ok = dtCreateNavMeshData(&params, &blob.navData, &blob.navSize);
  }
  // Reached on success and failure alike; what was never allocated is null here, which these
  // functions accept.
  dtFreeTileCachePolyMesh(&alloc, pmesh);
  dtFreeTileCacheContourSet(&alloc, cset);
  dtFreeTileCacheLayer(&alloc, layer);
  return ok;
}

// Voxelises one tile (its border included) into compressed tile-cache layers; returns the
// number of layers that failed.
int RasterizeTile(rcContext& ctx, const Input& in, const rcConfig& cfg, int tx, int ty, const std::vector<int>& bucket,
                  CopyCompressor& compressor, std::vector<LayerBlob>& out) {
  if (bucket.empty()) return 0;
  const float tcs = cfg.tileSize * cfg.cs;
  const float border = cfg.borderSize * cfg.cs;
  // The tile's own grid, widened by the border on all four sides. With 64 cells of 0.25 m and a
  // border of 5 cells, tile 1 covers 16 to 32 m from the origin and its grid 14.75 to 33.25 m. The
  // heights stay those of the whole bake.
  rcConfig tcfg = cfg;
  tcfg.bmin[0] = cfg.bmin[0] + tx * tcs - border;
  tcfg.bmin[2] = cfg.bmin[2] + ty * tcs - border;
  tcfg.bmax[0] = cfg.bmin[0] + (tx + 1) * tcs + border;
  tcfg.bmax[2] = cfg.bmin[2] + (ty + 1) * tcs + border;

  std::vector<int> tileTris;
  std::vector<unsigned char> tileAreas(bucket.size(), 0);
  tileTris.reserve(bucket.size() * 3);
  // Copies the indices only; they still point into the full vertex array, which is why all
  // vertices are passed on below.
  for (int t : bucket) tileTris.insert(tileTris.end(), &in.tris[static_cast<size_t>(t) * 3], &in.tris[static_cast<size_t>(t) * 3] + 3);
  const int nv = static_cast<int>(in.verts.size() / 3);
  const int nt = static_cast<int>(bucket.size());
  // Marks the triangles that aren't too steep and leaves the others at the zero they start with,
  // Recast's null area. The loop below then swaps the mark for the triangle's own area and must
  // not touch the null ones, or steep faces would become walkable.
  rcMarkWalkableTriangles(&ctx, tcfg.walkableSlopeAngle, in.verts.data(), nv, tileTris.data(), nt, tileAreas.data());
  for (int i = 0; i < nt; ++i)
    if (tileAreas[static_cast<size_t>(i)] != RC_NULL_AREA) tileAreas[static_cast<size_t>(i)] = in.areas[static_cast<size_t>(bucket[static_cast<size_t>(i)])];

  int failedLayers = 0;
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* chf = nullptr;
  rcHeightfieldLayerSet* lset = nullptr;
  bool ok = solid && rcCreateHeightfield(&ctx, *solid, tcfg.width, tcfg.height, tcfg.bmin, tcfg.bmax, tcfg.cs, tcfg.ch) &&
            rcRasterizeTriangles(&ctx, in.verts.data(), nv, tileTris.data(), tileAreas.data(), nt, *solid,
                                 tcfg.walkableClimb);
  if (ok) {
    // The order matters: the first filter can make spans walkable again, so the ledge and headroom
    // filters run after it. All three must be done before the compact heightfield, which takes in
    // walkable spans only.
    rcFilterLowHangingWalkableObstacles(&ctx, tcfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, tcfg.walkableHeight, tcfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, tcfg.walkableHeight, *solid);
    chf = rcAllocCompactHeightfield();
    // Takes the agent's radius off the walkable area. It also eats inwards from the edge of the
    // grid, which the border is wide enough to absorb.
    ok = chf && rcBuildCompactHeightfield(&ctx, tcfg.walkableHeight, tcfg.walkableClimb, *solid, *chf) &&
         rcErodeWalkableArea(&ctx, tcfg.walkableRadius, *chf);
  }
  if (ok) {
    lset = rcAllocHeightfieldLayerSet();
    // Passing the border size cuts the border off again, so the layers cover the tile alone.
    ok = lset && rcBuildHeightfieldLayers(&ctx, *chf, tcfg.borderSize, tcfg.walkableHeight, *lset);
  }
  if (ok) {
    for (int i = 0; i < std::min(lset->nlayers, kMaxLayersPerTile); ++i) {
      const rcHeightfieldLayer& layer = lset->layers[i];
      dtTileCacheLayerHeader header{};
      header.magic = DT_TILECACHE_MAGIC;
      header.version = DT_TILECACHE_VERSION;
      header.tx = tx;
      header.ty = ty;
      header.tlayer = i;
      dtVcopy(header.bmin, layer.bmin);
      dtVcopy(header.bmax, layer.bmax);
      // The header keeps sizes in single bytes, so a tile can have at most 255 cells a side.
      header.width = static_cast<unsigned char>(layer.width);
      header.height = static_cast<unsigned char>(layer.height);
      header.minx = static_cast<unsigned char>(layer.minx);
      header.maxx = static_cast<unsigned char>(layer.maxx);
      header.miny = static_cast<unsigned char>(layer.miny);
      header.maxy = static_cast<unsigned char>(layer.maxy);
      header.hmin = static_cast<unsigned short>(layer.hmin);
      header.hmax = static_cast<unsigned short>(layer.hmax);
      LayerBlob blob;
      // A layer that fails is dropped and counted, and the tile's other layers are still made.
      if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &blob.data,
                                               &blob.size))) {
        dtFree(blob.data);
        ++failedLayers;
        continue;
      }
      // The blob is copied, and with it the duty to free its memory passes to the caller.
      out.push_back(blob);
    }
  } else {
    // A tile that fails before its layers are known counts as one.
    ++failedLayers;
  }
  rcFreeHeightfieldLayerSet(lset);
  rcFreeCompactHeightfield(chf);
  rcFreeHeightField(solid);
  return failedLayers;
}

}  // namespace

// Returns null, with a message logged, when no triangle is usable, the grid is too large or Detour
// can't be set up. Single layers that fail only cause a warning, and the mesh comes back without
// them.
std::unique_ptr<TiledNavMesh> BuildTiledNavMesh(const std::vector<Vector3>& vertices,
                                                const std::vector<int>& triangles,
                                                const std::vector<int>& triangleAreas,
                                                const NavMeshBuildSettings& s, std::vector<LinkSpec> links) {
  Input in;
  if (!PrepareInput(vertices, triangles, triangleAreas, in)) return nullptr;
  in.bmax[1] += s.agentHeight;  // room above the highest floor
  // Voxels round surfaces up to the next cell; starting the grid just under the lowest surface
  // puts that one (the ground, mostly) exactly where it is instead of a cell higher.
  in.bmin[1] -= 0.99f * s.cellHeight;

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Rounded so that the agent is never taken for smaller or more able than it is: with cells of
  // 0.2 m, a height of 1.7 becomes 9 cells (1.8 m), a step of 0.5 becomes 2 (0.4 m) and a radius
  // of 0.5 becomes 3 (0.6 m).
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = s.tileSize;
  // Wider than the radius by 3 cells, so erosion from the grid's outer edge stops before the tile
  // itself.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = 6 * cfg.cs;
  cfg.detailSampleMaxError = 1 * cfg.ch;
  dtVcopy(cfg.bmin, in.bmin);
  dtVcopy(cfg.bmax, in.bmax);

  // Counted in floats first: far-flung vertices must not overflow the grid size.
  const float tileWorld = cfg.tileSize * cfg.cs;
  const float tilesWide = (cfg.bmax[0] - cfg.bmin[0]) / tileWorld, tilesDeep = (cfg.bmax[2] - cfg.bmin[2]) / tileWorld;
  // 16384 is 2 to the 14th, the limit on tileBits below. Written as a negated "less than" so that
  // a NaN, as from an infinite width times a zero depth, is refused too.
  if (!(tilesWide * tilesDeep * kExpectedLayersPerTile < 16384.0f)) {
    Debug::LogError("Navigation bake: {0} x {1} m needs too many tiles; raise cellSize or tileSize",
                    cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
    return nullptr;
  }
  int gw = 0, gh = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
  // Rounds up, so a partly filled last tile counts: 130 cells in tiles of 64 give 3. A flat or
  // tiny input still gets one tile.
  const int tw = std::max(1, (gw + cfg.tileSize - 1) / cfg.tileSize);
  const int th = std::max(1, (gh + cfg.tileSize - 1) / cfg.tileSize);
  // A grid of 3 by 2 tiles expects 24 layers, which rounds up to 32 and takes 5 bits.
  const int tileBits = Log2(NextPow2(tw * th * kExpectedLayersPerTile));
  // Still needed after the estimate, because tiles are whole here: 100.5 by 40.5 tiles pass above
  // with 16281 layers, but 101 by 41 make 16564 and need 15 bits.
  if (tileBits > 14) {
    Debug::LogError("Navigation bake: {0} x {1} tiles are too many; raise cellSize or tileSize", tw, th);
    return nullptr;
  }
  // Tile and polygon numbers share 22 bits of Detour's 32-bit polygon reference; the other 10 are
  // the least it accepts for its salt. With 5 tile bits, 17 are left for polygons.
  const int polyBits = 22 - tileBits;

  auto mesh = std::make_unique<TiledNavMesh>();
  mesh->settings = s;
  mesh->tilesX = tw;
  mesh->tilesY = th;
  mesh->maxObstacles = kMaxObstacles;
  // Has to be in place before the workers start, since each of them copies process with its links.
  mesh->process.links = std::move(links);

  dtTileCacheParams tcp{};
  // The cache and the mesh get the same origin and tile size, so a tile has the same coordinates
  // in both; RebuildTileAt counts on this.
  dtVcopy(tcp.orig, cfg.bmin);
  tcp.cs = cfg.cs;
  tcp.ch = cfg.ch;
  tcp.width = cfg.tileSize;
  tcp.height = cfg.tileSize;
  tcp.walkableHeight = s.agentHeight;
  tcp.walkableRadius = s.agentRadius;
  tcp.walkableClimb = s.stepHeight;
  tcp.maxSimplificationError = cfg.maxSimplificationError;
  tcp.maxTiles = tw * th * kExpectedLayersPerTile;
  tcp.maxObstacles = kMaxObstacles;
  mesh->tileCache.reset(dtAllocTileCache());
  // The cache keeps pointers to these three members, so the mesh object must stay at its address
  // and is passed on by unique_ptr only.
  if (!mesh->tileCache || dtStatusFailed(mesh->tileCache->init(&tcp, &mesh->alloc, &mesh->compressor, &mesh->process))) {
    Debug::LogError("Navigation bake: could not set up the tile cache");
    return nullptr;
  }
  dtNavMeshParams np{};
  dtVcopy(np.orig, cfg.bmin);
  np.tileWidth = cfg.tileSize * cfg.cs;
  np.tileHeight = cfg.tileSize * cfg.cs;
  np.maxTiles = 1 << tileBits;
  np.maxPolys = 1 << polyBits;
  mesh->navMesh.reset(dtAllocNavMesh());
  if (!mesh->navMesh || dtStatusFailed(mesh->navMesh->init(&np))) {
    Debug::LogError("Navigation bake: could not set up the navigation mesh");
    return nullptr;
  }

  // Which triangles reach into which tile (its border included).
  const float tcs = cfg.tileSize * cfg.cs;
  const float border = cfg.borderSize * cfg.cs;
  const int ntris = static_cast<int>(in.tris.size() / 3);
  std::vector<std::vector<int>> buckets(static_cast<size_t>(tw * th));
  for (int t = 0; t < ntris; ++t) {
    float mn[2] = {1e30f, 1e30f}, mx[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* p = &in.verts[static_cast<size_t>(in.tris[t * 3 + k]) * 3];
      mn[0] = std::min(mn[0], p[0]);
      mx[0] = std::max(mx[0], p[0]);
      mn[1] = std::min(mn[1], p[2]);
      mx[1] = std::max(mx[1], p[2]);
    }
    // Widened by the border, so a triangle also reaches tiles that only see it there: with 16 m
    // tiles and a 1.25 m border, one from 17 to 18 m goes into tiles 0 and 1. Clamping keeps
    // triangles at the grid's edge from naming a tile outside it.
    int x0 = std::clamp(static_cast<int>(std::floor((mn[0] - border - cfg.bmin[0]) / tcs)), 0, tw - 1);
    int x1 = std::clamp(static_cast<int>(std::floor((mx[0] + border - cfg.bmin[0]) / tcs)), 0, tw - 1);
    int y0 = std::clamp(static_cast<int>(std::floor((mn[1] - border - cfg.bmin[2]) / tcs)), 0, th - 1);
    int y1 = std::clamp(static_cast<int>(std::floor((mx[1] + border - cfg.bmin[2]) / tcs)), 0, th - 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) buckets[static_cast<size_t>(y * tw + x)].push_back(t);
  }

  // Tiles are voxelised independently, on several threads; they enter the cache in tile order,
  // so the mesh is the same whatever the thread count.
  std::vector<std::vector<LayerBlob>> blobs(static_cast<size_t>(tw * th));
  std::vector<int> failed(static_cast<size_t>(tw * th), 0);
  std::atomic<int> next{0};
  // Run by all threads at once without a lock: the counter gives each tile to one thread, which
  // writes only that tile's slots in blobs and failed, and the shared input is only read.
  auto work = [&] {
    rcContext ctx(false);
    CopyCompressor compressor;
    // A copy for each thread, because process refills its own arrays on every call.
    AreaMeshProcess process = mesh->process;
    for (int i = next++; i < tw * th; i = next++) {
      auto& tileBlobs = blobs[static_cast<size_t>(i)];
      int& fails = failed[static_cast<size_t>(i)];
      fails = RasterizeTile(ctx, in, cfg, i % tw, i / tw, buckets[static_cast<size_t>(i)], compressor, tileBlobs);
      // A layer whose mesh tile fails keeps its voxel data and still goes into the cache.
      for (LayerBlob& blob : tileBlobs)
        if (!BuildLayerNavData(tcp, compressor, process, blob)) ++fails;
    }
  };
  // hardware_concurrency may return 0 when the count isn't known; the clamp makes that 1.
  int threads = s.workerCount > 0 ? s.workerCount
                                  : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  // No more threads than tiles: 8 workers for 6 tiles become 6.
  threads = std::clamp(threads, 1, tw * th);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread does a share of the work itself.
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  // The results may be read only once all threads have ended.
  for (auto& t : pool) t.join();

  int failedLayers = 0;
  for (int i = 0; i < tw * th; ++i) {
    failedLayers += failed[static_cast<size_t>(i)];
    for (LayerBlob& blob : blobs[static_cast<size_t>(i)]) {
      // On success the cache owns the data and frees it. On failure both blocks are freed here,
      // and the mesh tile is left out too, as the cache would have no layer to rebuild it from.
      if (dtStatusFailed(mesh->tileCache->addTile(blob.data, blob.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
        dtFree(blob.data);
        dtFree(blob.navData);
        ++failedLayers;
        continue;
      }
      // A null navData is an empty layer: it sits in the cache without a mesh tile. If the mesh
      // refuses a tile, only navData is freed, since data belongs to the cache by now.
      if (blob.navData &&
          dtStatusFailed(mesh->navMesh->addTile(blob.navData, blob.navSize, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(blob.navData);
        ++failedLayers;
      }
    }
  }
  if (failedLayers) Debug::LogWarning("Navigation bake: {0} tile layers could not be built", failedLayers);
  return mesh;
}

}  // namespace engine::nav
