#pragma once
// The sound and sparks of physical contacts in the city, one per play scene: it hears the
// player's car, the traffic cars (through CarCollisionHook) and crashed props, and plays a clip
// and a particle effect at the contact point when it is near the camera.
#include <vector>

#include "core/car_collision_hook.h"
#include "core/effect_config.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"

namespace engine {
class Collision;
class GameObject;
}  // namespace engine

class DynamicObject;

class CollisionEffects final : public engine::Behaviour {
 public:
  /// Impulse magnitudes above which the car's middle and high clips play.
  static constexpr float MIDDLE_IMPULSE = 1000;
  static constexpr float HIGH_IMPULSE = 10000;
  /// Contacts farther than this from the camera (metres) play nothing.
  static constexpr float MIN_CAMERA_DISTANCE = 70;
  /// Real seconds a returned particle copy waits in the pool.
  static constexpr float PARTICLE_CACHE_TIME = 5;

  /// Used when nothing more specific applies.
  EffectConfig defaultEffect;
  /// Car contacts with objects of its layers.
  CarEffectConfig carEffect;
  /// In priority order.
  std::vector<EffectConfig> effects;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// A contact of the player's car or a traffic car, as the car saw it.
  void OnCarCollision(const engine::Collision& collision);
  /// A prop's crash contact.
  void OnObjectCrashed(DynamicObject* prop, const engine::Collision& collision);
  /// A pooled copy of the template at the position, looking along forward, playing its effects;
  /// it goes back to the pool after its effect's duration.
  void PlayParticle(engine::Prefab* particle, const engine::Vector3& position, const engine::Vector3& forward);
  /// Particle copies out of the pool now.
  int ParticlesOut() const { return static_cast<int>(particles_.size()); }

 private:
  struct Out {
    engine::Prefab* particle = nullptr;
    engine::Ref<engine::GameObject> instance;
  };
  /// The first contact point near the camera, or false.
  static bool NearContact(const engine::Collision& collision, engine::Vector3& point, engine::Vector3& normal);
  engine::Routine ReturnAfter(engine::Prefab* particle, engine::Ref<engine::GameObject> instance, float seconds);
  void Return(engine::GameObject* instance);

  CarCollisionHook::Tokens carTokens_;
  std::vector<Out> particles_;
};
