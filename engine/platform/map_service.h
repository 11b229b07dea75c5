#pragma once
// The map service: draws the city plan into a texture. The game hands it the plan's shapes
// (ground, roads, buildings, water seen from above, in world x and z) and two reference points
// that tie world positions to pixels; the service paints them in a fixed order (ground, water,
// roads, buildings) with its own colours. One service per process, like the platform's others;
// unless another is installed it is the in-process LocalMapService, which needs no network.
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/texture2d.h"

namespace engine {

/// What a shape of the plan is; later kinds are painted over earlier ones.
enum class MapShapeKind { Ground = 0, Water = 1, Road = 2, Building = 3 };

struct MapShape {
  MapShapeKind kind = MapShapeKind::Ground;
  /// The shape's extent in world x (x) and world z (y).
  Rect area;
};

/// A world point on the ground (x, z) and the pixel it lands on.
struct MapReferencePoint {
  Vector2 world;
  Vector2 pixel;
};

struct MapPlanRequest {
  int width = 256;
  int height = 256;
  /// Two points that must differ in both coordinates, in the world and on the picture.
  MapReferencePoint bottomLeft;
  MapReferencePoint topRight;
  std::vector<MapShape> shapes;
};

class MapService {
 public:
  virtual ~MapService() = default;

  /// The service the game talks to: the installed one, else the process's LocalMapService.
  static MapService& Current();
  /// Makes `service` current (not owned; it must outlive its use); null restores the stand-in.
  static void Install(MapService* service);

  /// The drawn plan, or null (logged) when the request cannot be drawn (a bad size, reference
  /// points sharing a coordinate).
  virtual std::unique_ptr<Texture2D> DrawPlan(const MapPlanRequest& request) = 0;
};

/// The in-process map service: paints the shapes pixel by pixel on the CPU.
class LocalMapService final : public MapService {
 public:
  /// The process's stand-in.
  static LocalMapService& Instance();
  /// The colour each kind is painted with; pixels no shape covers are Background().
  static Color ColorOf(MapShapeKind kind);
  static Color Background();

  std::unique_ptr<Texture2D> DrawPlan(const MapPlanRequest& request) override;
  /// Plans drawn so far.
  int DrawCount() const { return drawCount_; }

 private:
  int drawCount_ = 0;
};

}  // namespace engine
