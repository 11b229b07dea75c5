#pragma once
// The city plan a map shows: the scene's static geometry seen from above (roads by their asphalt,
// buildings by their height, water by its volumes, the rest ground), drawn by the map service into
// a texture that covers a map picture. Plans are kept per world: maps that ask for the same
// picture share one drawing, made at the first ask (scenery spawned near the camera later, a
// kiosk or a bench, does not make a second plan).
#include "engine/math/rect.h"
#include "engine/platform/map_service.h"

namespace engine {
class Sprite;
class World;
}  // namespace engine

class CityPlan {
 public:
  /// Longest side of a plan, in pixels.
  static constexpr int MAX_PIXELS = 256;

  struct Drawn {
    engine::Texture2D* texture = nullptr;
    engine::Sprite* sprite = nullptr;
  };

  /// The world's static geometry as plan shapes.
  static std::vector<engine::MapShape> Shapes(engine::World& world);
  /// The plan for a picture rectangle whose two reference points are given in world x-z and in
  /// picture coordinates; {} (logged by the service) when it cannot be drawn.
  static Drawn For(engine::World& world, const engine::Rect& picture, engine::MapReferencePoint bottomLeft,
                   engine::MapReferencePoint topRight);
  /// Where a point of the picture lies on the plan's pixels.
  static engine::Vector2 PixelOf(const engine::Rect& picture, const engine::Texture2D& plan, engine::Vector2 point);
};
