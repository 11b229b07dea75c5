#pragma once
// On a pooled effect: hands its object back to the object pool `time` seconds after it was
// enabled, so that one-shot effects free themselves.
#include "engine/object/behaviour.h"

class PoolObjectDestroyer final : public engine::Behaviour {
 public:
  /// Real seconds a returned copy waits in the pool.
  static constexpr float POOL_CACHE_TIME = 10;

  /// Seconds of game time from enabling to the return.
  float time = 0;

  /// Hands the object back to its pool at once.
  void Destroying();

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DestroyAfter(float seconds);
};
