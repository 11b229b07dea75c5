#pragma once
// Internal to engine/navigation (includes Detour): a baked mesh, the tile cache holding its
// compressed layers and the Detour navigation mesh built from them.
#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_settings.h"

namespace engine::nav {

/// Area ids in the tile cache are our area + 1, since 0 is the library's "not walkable".
constexpr unsigned char kFirstArea = 1;

/// Layers are small; storing them uncompressed keeps the build free of another library.
struct CopyCompressor final : dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override;
};

/// Turns tile-cache areas into our areas and gives every polygon the flag of its area, which
/// is what query filters test (a polygon without flags is never found).
struct AreaMeshProcess final : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

struct TileCacheDeleter {
  void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
};
struct NavMeshDeleter {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};

struct TiledNavMesh {
  NavMeshBuildSettings settings;
  CopyCompressor compressor;
  dtTileCacheAlloc alloc;
  AreaMeshProcess process;
  // Declared after what they use, so they go first.
  std::unique_ptr<dtTileCache, TileCacheDeleter> tileCache;
  std::unique_ptr<dtNavMesh, NavMeshDeleter> navMesh;
  int tilesX = 0, tilesY = 0;
  int maxObstacles = 0;
};

/// Bakes a mesh; null (logged) when the input yields nothing. settings must be validated.
std::unique_ptr<TiledNavMesh> BuildTiledNavMesh(const std::vector<Vector3>& vertices,
                                                const std::vector<int>& triangles,
                                                const std::vector<int>& triangleAreas,
                                                const NavMeshBuildSettings& settings);

}  // namespace engine::nav
