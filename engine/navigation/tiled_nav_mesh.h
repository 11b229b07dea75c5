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

/// An off-mesh link as the mesh holds it: Detour keeps it in the tile of its start and joins its
/// end to a polygon of that tile or a neighbouring one, each within radius.
struct LinkSpec {
  Vector3 start, end;
  float radius = 1;
  int area = 0;
  bool bidirectional = true;
  unsigned int userId = 0;
};

/// Turns tile-cache areas into our areas and gives every polygon the flag of its area, which
/// is what query filters test (a polygon without flags is never found); adds the links to every
/// tile it builds.
struct AreaMeshProcess final : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;

  std::vector<LinkSpec> links;

 private:
  // The arrays handed to Detour, alive until the tile is made.
  std::vector<float> verts_, radii_;
  std::vector<unsigned short> flags_;
  std::vector<unsigned char> areas_, dirs_;
  std::vector<unsigned int> ids_;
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

  /// Rebuilds every layer of the tile holding the point (after links changed there).
  void RebuildTileAt(const Vector3& point);
};

/// Bakes a mesh; null (logged) when the input yields nothing. settings must be validated.
std::unique_ptr<TiledNavMesh> BuildTiledNavMesh(const std::vector<Vector3>& vertices,
                                                const std::vector<int>& triangles,
                                                const std::vector<int>& triangleAreas,
                                                const NavMeshBuildSettings& settings,
                                                std::vector<LinkSpec> links = {});

}  // namespace engine::nav
