#pragma once
// Starts the particle effect of a pooled effect copy. The engine has no particle system yet, so
// this is the one place weapons reach it through: nothing happens until it lands, and then the
// copy's particle system plays.
namespace engine {
class GameObject;
}  // namespace engine

class EffectPlayer {
 public:
  static void Play(engine::GameObject&) {}
};
