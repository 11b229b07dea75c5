/*
 * Works out an effect's state from stored clock readings. The methods ending in One act on this
 * effect alone, recording when it started, paused or stopped emitting; the public calls run them
 * on this effect or on the ones below it as well. isPlaying and time compare those readings with
 * the world's current game time, so a run ends by itself as the clock moves on.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

namespace engine {

void ParticleSystem::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("duration", duration);
  f("loop", loop);
  f("playOnAwake", playOnAwake);
  f("startLifetime", startLifetime);
}

void ParticleSystem::OnEnable() {
  // OnDisable has cleared any earlier start or pause, so this begins at 0 and counts as a new
  // play, not a resume.
  if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() { StopOne(); }

double ParticleSystem::Now() const { return gameObject().world().time().time; }

double ParticleSystem::Elapsed() const {
  if (!started_) return 0;
  return (paused_ ? pausedAt_ : Now()) - startTime_;
}

bool ParticleSystem::isPlaying() const {
  if (!started_ || paused_) return false;
  // The negated comparison makes a NaN lifetime end the effect at once. The test comes before the
  // loop case because a looping effect must end here too.
  if (stoppingEmission_ && !(Now() - emissionStoppedAt_ < startLifetime)) return false;
  // A bad duration plays nothing rather than forever.
  return loop ? std::isfinite(duration) && duration > 0 : Elapsed() < duration;
}

float ParticleSystem::time() const {
  if (!started_) return 0;
  double e = Elapsed();
  // Has to come before fmod, which gives NaN for a zero divisor. With duration 1 and 1.1 s
  // elapsed, a loop reads 0.1 and a single run stays at 1.
  if (!(duration > 0) || !std::isfinite(duration)) return 0;
  if (loop) return static_cast<float>(std::fmod(e, static_cast<double>(duration)));
  return static_cast<float>(std::min(e, static_cast<double>(duration)));
}

void ParticleSystem::PlayOne() {
  if (started_ && paused_) {
    // Shifts the start by the length of the pause: started at 10, paused at 12 and resumed at 15,
    // the start becomes 13 and 2 s have still elapsed.
    startTime_ += Now() - pausedAt_;
    paused_ = false;
    return;
  }
  // An effect that still emits is left alone; one playing out its last particles goes on below,
  // restarts from 0 and is counted again.
  if (isPlaying() && !stoppingEmission_) return;
  stoppingEmission_ = false;
  started_ = true;
  paused_ = false;
  startTime_ = Now();
  ++playCount_;
}

void ParticleSystem::StopOne() {
  started_ = false;
  paused_ = false;
  stoppingEmission_ = false;
}

void ParticleSystem::StopEmittingOne() {
  // A repeated call must not move emissionStoppedAt_, or the remaining particles would live
  // longer.
  if (!isPlaying() || stoppingEmission_) return;
  stoppingEmission_ = true;
  emissionStoppedAt_ = Now();
}

void ParticleSystem::PauseOne() {
  if (!isPlaying()) return;
  paused_ = true;
  pausedAt_ = Now();
}

void ParticleSystem::Play(bool withChildren) {
  // An effect on an inactive object starts when the object does (playOnAwake), not before.
  if (!withChildren) {
    if (IsActiveAndEnabled()) PlayOne();
    return;
  }
  for (auto* p : GetComponentsInChildren<ParticleSystem>())
    if (p->IsActiveAndEnabled()) p->PlayOne();
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) return StopOne();
  for (auto* p : GetComponentsInChildren<ParticleSystem>(true)) p->StopOne();
}

void ParticleSystem::StopEmitting(bool withChildren) {
  if (!withChildren) return StopEmittingOne();
  for (auto* p : GetComponentsInChildren<ParticleSystem>(true)) p->StopEmittingOne();
}

void ParticleSystem::Pause(bool withChildren) {
  if (!withChildren) return PauseOne();
  for (auto* p : GetComponentsInChildren<ParticleSystem>()) p->PauseOne();
}

}  // namespace engine
