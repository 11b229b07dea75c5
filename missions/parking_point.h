#pragma once
// One parking place of a parking course: its kind, the colour of its marking that tells whether
// the car stands in it correctly, a resize to fit the player's car at the start of every run,
// and the decoration (cones, lines, parked cars) that follows the place's new size.
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine

class ParkingPoint : public engine::Behaviour {
 public:
  /// Sized for the car alone, or from the car group's trailer sizes.
  enum class Type { Default = 0, WithTrailer = 1, WithLargeTrailer = 2 };

  /// The material colour that SetState sets.
  static constexpr const char* MATERIAL_COLOR = "_Emission";

  // Settings.
  Type type = Type::Default;
  /// The car is not in the place.
  engine::Color notReadyColor{1, 0.92156863f, 0.015686275f, 1};
  /// The car is in the place but faces a wrong way.
  engine::Color wrongDirectionColor{1, 0, 0, 1};
  /// The car is in the place and faces the right way.
  engine::Color readyColor{0, 1, 0, 1};
  /// The visible marking.
  engine::Ref<engine::Renderer> placeRenderer;
  /// A box outlining the place: never shown, only its world bounds are used.
  engine::Ref<engine::Renderer> boundsRenderer;
  /// Decoration moved along the place's right axis when it changes size.
  std::vector<engine::Ref<engine::Transform>> sideDependedObjects;
  /// Decoration moved along the place's forward axis when it changes size.
  std::vector<engine::Ref<engine::Transform>> indirectDependedObjects;

  // Run-time state.
  /// The marking's own material instance, taken at creation.
  engine::Ref<engine::Material> material;

  /// The wanted size (width x, height y, length z), set by SetSizeAsync.
  const engine::Vector3& size() const { return size_; }

  void Describe(engine::Fields& f) override;
  /// Takes the marking's own material and hides the bounds box.
  void Awake() override;

  /// Colours the marking: ready, wrong direction, or not ready.
  void SetState(bool isCarInPlace, bool rightDirection);
  /// The world bounds of the bounds box (empty without one).
  engine::Bounds GetBounds() const;
  /// Scales the place to the size and moves the decoration with it (three frames and more).
  engine::Routine SetSizeAsync(engine::Vector3 size);
  /// Stretches the decoration by the factors: x sideways, z lengthways.
  engine::Routine UpdateDependedObjects(engine::Vector3 distanceDiff);
  /// Resolves one object's offset from the place into forward and right and stretches it.
  void UpdateDependedObject(engine::Transform& target, const engine::Vector3& selfPosition,
                            const engine::Vector3& distanceDiff);

 private:
  engine::Vector3 size_;
};
