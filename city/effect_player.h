#pragma once
// Starts the particle effect of a pooled effect copy: the one place weapons reach the particle
// system through. A copy without one shows nothing.
namespace engine {
class GameObject;
}  // namespace engine

class EffectPlayer {
 public:
  /// Plays the copy's first particle system (its children with it).
  static void Play(engine::GameObject& effect);
};
