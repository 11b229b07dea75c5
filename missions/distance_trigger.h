#pragma once
// A zone marker that grows with the active camera's distance: between the two distances of
// minMaxDistance (squared metres) the marker scales from its minimum to its maximum and stands on
// the ground, the icon rises and the text grows. It works only while its renderer is seen.
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class RenderVisibility;

class DistanceTrigger : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> icon;
  /// Optional.
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Transform> marker;
  /// The watcher of the renderer whose visibility switches the component.
  engine::Ref<RenderVisibility> rendererVisibility;
  engine::Vector3 minMarkerScale;
  engine::Vector3 maxMarkerScale;
  /// x the minimum, y the maximum.
  engine::Vector2 minMaxIconHeight;
  engine::Vector2 minMaxTextSize;
  /// Squared metres from the camera to the marker.
  engine::Vector2 minMaxDistance;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  /// Scales and places the marker, the icon and the text for the camera's distance now.
  void CalculateValues();

 private:
  void OnVisibilityChanged(bool visible);
  int visibilityToken_ = -1;
};
