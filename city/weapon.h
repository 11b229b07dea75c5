#pragma once
// A weapon the player holds on foot. Fire runs a cycle of fireTime seconds (fire, a hit test
// timeToHit seconds after it, recovery); a finite magazine reloads after its last shot. What a
// weapon strikes is told through Hittable.
#include <string>

#include "driving/weapon_hooks.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Prefab;
class Sprite;
}  // namespace engine

class Weapon : public engine::Behaviour, public IWeapon {
 public:
  /// Matches the WeaponState of the weapon list.
  std::string id;
  /// Picture of the fire button while the weapon is held.
  engine::Sprite* fireIcon = nullptr;
  /// Crosshair while held; none shows no crosshair.
  engine::Sprite* crosshair = nullptr;
  /// Reach of a melee strike, metres.
  float range = 1;
  /// Carried to the targets with the weapon; no target reads it.
  int damage = 10;
  /// Firing uses no ammunition.
  bool infiniteAmmo = true;
  /// Shots left in the magazine.
  int ammo = 0;
  /// Magazine size.
  int packSize = 12;
  /// Seconds from firing to the hit test.
  float timeToHit = 0.5f;
  /// Seconds a fire cycle lasts; no new fire meanwhile.
  float fireTime = 1;
  engine::AudioClip* idleSound = nullptr;
  engine::AudioClip* equipSound = nullptr;
  engine::AudioClip* fireSound = nullptr;
  engine::AudioClip* hitSound = nullptr;
  engine::AudioClip* reloadClip = nullptr;
  float fireSoundVolume = 0.5f;
  /// Seconds of reloading.
  float reloadTime = 1;
  /// Layers the weapon's ray tests can hit.
  engine::LayerMask mask;
  /// Effect at a hit.
  engine::Prefab* hitParticle = nullptr;
  /// Effect of a melee strike on something that is not hittable.
  engine::Prefab* groundHitParticle = nullptr;

  bool Reloading() const { return reloading_; }
  bool Firing() const { return firing_; }
  /// The weapon's own source ("FireAudio"): loops idleSound, plays the weapon's sounds once.
  engine::AudioSource* mainAudio() const { return mainAudio_.Get(); }

  /// Starts a fire cycle; ignored while firing or reloading.
  void Fire();
  /// Starts reloading; ignored while reloading.
  void Reload();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// What a fire does at its start (animation, effects, bullets).
  virtual void OnFire() = 0;
  /// The hit test timeToHit after a fire; true when something was hit.
  virtual bool OnHit() = 0;
  virtual void OnReload() {}
  /// The magazine is full again.
  virtual void OnReloaded() { ammo = packSize; }

  /// Makes the child "FireAudio" and its source routed to the weapon group.
  void CreateAudio();
  /// Plays a clip once on the weapon's source; nothing without a clip.
  void PlayOnce(engine::AudioClip* clip);

 private:
  engine::Routine FireCycle();
  engine::Routine HitTest();
  engine::Routine ReloadCycle();

  engine::Ref<engine::AudioSource> mainAudio_;
  bool reloading_ = false;
  bool firing_ = false;
};
