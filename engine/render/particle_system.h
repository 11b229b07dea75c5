#pragma once
// A particle effect as readable state: nothing is simulated headless, but whether it plays and
// how far into its cycle it is follow the world's game time, so an effect that does not loop stops
// playing once its duration has passed (no per-frame work: the state is read off the clock).
// An effect that plays on awake starts each time its object becomes active (a pooled copy
// taken again); deactivating stops it.
#include "engine/object/behaviour.h"

namespace engine {

class ParticleSystem final : public Behaviour {
 public:
  // Settings.
  /// Seconds of one cycle.
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  /// Seconds a particle lives: how long an effect that stopped emitting goes on playing.
  float startLifetime = 5;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Starts from the beginning of the cycle, or goes on after Pause; with withChildren the
  /// effects below it too.
  void Play(bool withChildren = true);
  /// Stops (the next Play starts again from 0).
  void Stop(bool withChildren = true);
  /// Stops emitting: the particles already out finish, then the effect stops playing.
  void StopEmitting(bool withChildren = true);
  /// Playing and not told to stop emitting.
  bool isEmitting() const { return isPlaying() && !stoppingEmission_; }
  /// Holds the effect where it is.
  void Pause(bool withChildren = true);

  /// Started, not paused and, unless it loops, still within its duration.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  /// Neither playing nor paused.
  bool isStopped() const { return !isPlaying() && !paused_; }
  /// Seconds into the current cycle (0 when stopped).
  float time() const;
  /// Times Play started the effect afresh (not counting a resume from pause).
  int PlayCount() const { return playCount_; }

 private:
  double Now() const;
  double Elapsed() const;
  void PlayOne();
  void StopOne();
  void PauseOne();
  void StopEmittingOne();

  bool started_ = false;
  bool paused_ = false;
  // Game time at which the cycle began (moved on by pauses).
  double startTime_ = 0;
  double pausedAt_ = 0;
  int playCount_ = 0;
  bool stoppingEmission_ = false;
  double emissionStoppedAt_ = 0;
};

}  // namespace engine
