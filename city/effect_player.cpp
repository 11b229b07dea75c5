/*
 * Looks up a particle system in the given object's hierarchy and plays it if found.
 */
#include "city/effect_player.h"

#include "engine/object/game_object.h"
#include "engine/render/particle_system.h"

void EffectPlayer::Play(engine::GameObject& effect) {
  if (auto* particles = effect.GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
}
