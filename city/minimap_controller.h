#pragma once
// A minimap without reference points: the target's world position times one factor places
// either the player's marker on a still picture (STATIC_MAP) or the picture under a still marker
// (DYNAMIC_MAP), and the marker turns with the target's heading.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class MinimapPathGraphic;

class MinimapController final : public engine::Behaviour {
 public:
  enum class MapType { STATIC_MAP = 0, DYNAMIC_MAP = 1 };

  engine::Ref<engine::Transform> target;
  MapType mapType = MapType::STATIC_MAP;
  /// The map picture.
  engine::Ref<engine::RectTransform> minimapRect;
  /// The player's marker.
  engine::Ref<engine::RectTransform> positionRect;
  /// Its second component (degrees) is added to the heading.
  engine::Vector3 rotationOffset;
  /// Added to the scaled world position.
  engine::Vector3 positionOffset;
  /// Map units per world unit.
  float scaleFactor = 0.261f;
  bool drawPath = false;
  engine::Ref<MinimapPathGraphic> pathGraphic;

  /// The target's point on the map: (w.x, w.z, w.y) of w = positionOffset + position × scaleFactor.
  engine::Vector3 MapPoint() const;

  void Describe(engine::Fields& f) override;
  void Start() override;
  void LateUpdate() override;
};
