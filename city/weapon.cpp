/*
 * Runs firing and reloading as timed routines and leaves their effects to the overrides a weapon
 * supplies. Two flags, set when a cycle starts and cleared when it ends, make Fire and Reload
 * ignore calls that come too early.
 */
#include "city/weapon.h"

#include "core/global_audio_system.h"
#include "core/global_audio_system_config.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"

void Weapon::Describe(engine::Fields& f) {
  f("id", id);
  f("fireIcon", fireIcon);
  f("crosshair", crosshair);
  f("range", range);
  f("damage", damage);
  f("infiniteAmmo", infiniteAmmo);
  f("ammo", ammo);
  f("packSize", packSize);
  f("timeToHit", timeToHit);
  f("fireTime", fireTime);
  f("idleSound", idleSound);
  f("equipSound", equipSound);
  f("fireSound", fireSound);
  f("hitSound", hitSound);
  f("reloadClip", reloadClip);
  f("fireSoundVolume", fireSoundVolume);
  f("reloadTime", reloadTime);
  f("mask", mask);
  f("hitParticle", hitParticle);
  f("groundHitParticle", groundHitParticle);
}

void Weapon::Awake() { CreateAudio(); }

void Weapon::CreateAudio() {
  engine::GameObject* child = engine::GameObject::Create("FireAudio");
  child->transform().SetParent(&transform(), false);
  engine::AudioSource* source = GlobalAudioSystem::CreateAudioSource(*child, GlobalAudioSystemConfig::WEAPON_GROUP());
  source->minDistance = 0.5f;
  source->maxDistance = 5;
  source->loop = true;
  source->playOnAwake = true;
  source->spatialBlend = 1;
  source->volume = fireSoundVolume;
  source->clip = idleSound;
  // Added after the object woke: start the idle loop as activation would.
  if (idleSound && source->IsActiveAndEnabled()) source->Play();
  mainAudio_.Reset(source);
}

void Weapon::PlayOnce(engine::AudioClip* clip) {
  if (clip && mainAudio_) mainAudio_->PlayOneShot(clip);
}

void Weapon::OnEnable() {
  PlayOnce(equipSound);
  // Disabling may have cut a cycle short with its flag still set, and the weapon would then refuse
  // to fire from now on.
  reloading_ = false;
  firing_ = false;
  ammo = packSize;
}

void Weapon::OnDisable() { StopAllRoutines(); }

void Weapon::Fire() {
  if (firing_ || reloading_) return;
  StartRoutine(FireCycle());
}

void Weapon::Reload() {
  // Firing does not block a reload, since FireCycle calls this while firing_ is still set.
  if (reloading_) return;
  StartRoutine(ReloadCycle());
}

engine::Routine Weapon::FireCycle() {
  firing_ = true;
  PlayOnce(fireSound);
  OnFire();
  // The hit test runs beside the cycle: a cycle lasts fireTime whatever timeToHit is.
  StartRoutine(HitTest());
  co_await engine::Wait::Seconds(fireTime);
  if (!infiniteAmmo) {
    ammo -= 1;
    // A routine runs up to its first wait as it starts, so reloading_ is set before firing_ is
    // cleared and no shot slips in between.
    if (ammo <= 0) Reload();
  }
  firing_ = false;
}

engine::Routine Weapon::HitTest() {
  // When timeToHit is longer than fireTime, this test can still be waiting as the next shot
  // starts.
  co_await engine::Wait::Seconds(timeToHit);
  if (OnHit()) PlayOnce(hitSound);
}

engine::Routine Weapon::ReloadCycle() {
  reloading_ = true;
  PlayOnce(reloadClip);
  OnReload();
  co_await engine::Wait::Seconds(reloadTime);
  // The magazine is refilled before the flag drops, so the next Fire finds it full.
  OnReloaded();
  reloading_ = false;
}
