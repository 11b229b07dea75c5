#pragma once
// Finds the interactive objects around the walking player three times a second and shows the
// thumbs of those within reach, unless a wall stands between the player and them; the wall
// result is kept until the player has moved more than 0.4 m. Thumbs on layer 12 are the thumb
// controller's: the player's layers leave that one out.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"

namespace engine {
class Collider;
}
class InteractiveThumb;

class PlayerBehaviour final : public engine::Behaviour {
 public:
  /// Seconds between scans.
  static constexpr float UPDATE_TIME = 0.3333f;
  /// Squared distance (metres²) the player moves before the wall test is redone.
  static constexpr float RECHECK_SQR_DISTANCE = 0.16f;
  /// Every layer but 0 (the scene leaves layer 12 out too).
  static constexpr int DEFAULT_INTERACTIVE_LAYER = ~1;

  /// Interaction reach (metres).
  float radius = 2;
  /// Layers of interactive colliders.
  engine::LayerMask interactiveLayer = DEFAULT_INTERACTIVE_LAYER;
  /// Layers that block interaction; empty switches the wall test off.
  engine::LayerMask wallLayer;

  /// A thumb shown and the collider it was found for.
  struct ThumbEntry {
    engine::Ref<engine::Collider> collider;
    engine::Ref<InteractiveThumb> thumb;
  };
  /// The thumbs shown, by the collider they were found for (a destroyed collider's entry goes
  /// at the next pass).
  std::vector<ThumbEntry> interactiveThumbs;
  /// The player's position at the last wall test and its result.
  engine::Vector3 lastCheckPos;
  bool posState = false;

  /// One pass of the scan (the routine runs it every UPDATE_TIME seconds).
  void Scan();

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ScanRoutine();
  void HideAll();

  engine::RoutineHandle scan_;
};
