#pragma once
// A car's hitch. Connect puts a trailer's origin on the hitch point under the car and locks its
// joint to the car's body (it may pitch and swing, not roll or come loose); Disconnect frees it
// and slides it half a metre back over MOVE_TRAILER_TIME.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

namespace engine {
class ConfigurableJoint;
class Transform;
}  // namespace engine

class Trailer;

class TrailerConnection final : public engine::Behaviour {
 public:
  /// Seconds of the slide-back after unhitching.
  static constexpr float MOVE_TRAILER_TIME = 0.3f;

  /// The hitch point; the hitch's own transform when not set.
  engine::Ref<engine::Transform> anchor;
  engine::Ref<engine::ConfigurableJoint> trailerJoint;

  Trailer* trailer() const { return trailer_.Get(); }
  bool IsTrailerConnected() const { return static_cast<bool>(trailer_); }

  /// Hitches the trailer; nothing while one is hitched here, refused (with a line) for a
  /// trailer that hangs on another hitch.
  void Connect(Trailer& trailer);
  /// Unhitches to the scene root.
  void Disconnect() { Disconnect(nullptr); }
  /// Unhitches under newParent (the scene root for none), keeping the trailer's world pose.
  void Disconnect(engine::Transform* newParent);

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  engine::Routine SlideBack(engine::Ref<engine::Transform> target);

  engine::Ref<Trailer> trailer_;
};
