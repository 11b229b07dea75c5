#pragma once
// A spherical zone that gives every rigid body of the chosen layers inside it a looping sound of
// its own (a pooled source under the body's collider), louder and higher the faster the body
// moves and the nearer it is to the centre.
#include <map>
#include <vector>

#include "core/collider_trigger.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
class SphereCollider;
}  // namespace engine

class SoundTrigger final : public TZ::Global::ColliderTrigger {
 public:
  /// Layers of the colliders that count.
  engine::LayerMask mask = engine::LayerMask::Nothing;
  /// km/h at which the speed factor reaches 1.
  float maxSpeed = 20;
  engine::AudioClip* clip = nullptr;
  float maxVolume = 1;
  float minPitch = 0.95f;
  float maxPitch = 1.05f;

  /// The source of each body inside, by the body's instance id.
  struct ActiveRig {
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::AudioSource> source;
  };
  std::map<int, ActiveRig> activeRigs;
  engine::Ref<engine::SphereCollider> sphere;
  /// The last computed distance and factor.
  float distance = 0;
  float factor = 0;

  /// Volume and pitch factor f of a body at distance d moving at speed m/s.
  float Factor(float d, float speedMs) const;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  /// Hands the source back to the pool, off the body it followed.
  static void Release(engine::AudioSource* source);
};
