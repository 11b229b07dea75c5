#pragma once
// The one highlight of the play scene: a marker object put on the garage place the player's car
// stands in, hidden when the car leaves it and when a mission starts.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BaseMission;

class HighlightController : public engine::Behaviour {
 public:
  /// The marker object.
  engine::Ref<engine::GameObject> highlightPlace;

  /// The scene's highlight: the cached one, else the first in the scene (then cached); null
  /// when the scene has none.
  static HighlightController* Instance();

  /// Shows or hides the marker.
  void SetActive(bool active);
  /// Moves the marker to the pose and shows it.
  void SetPositionAndRotationAndActivate(const engine::Vector3& position, const engine::Quaternion& rotation);
  /// Moves the marker to the place's position and rotation and shows it.
  void SetPositionAndRotationAndActivate(engine::Transform& place);

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMissionStart(BaseMission* mission);
};
