#pragma once
// A scene object that any weapon hit breaks at once (a car's side window, a showcase glass):
// it plays its breaking sound, swaps its intact object for its prepared fragments and tells its
// listeners. Missions make it whole again with Reset. The fragments must lie outside the intact
// object's own hierarchy, since breaking deactivates that object.
#include <vector>

#include "core/hittable.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

namespace engine {
class AudioClip;
}  // namespace engine

class BrokenFragment;

class Brokable : public engine::Behaviour, public Hittable {
 public:
  /// Root of the fragments; the own transform when empty.
  engine::Ref<engine::Transform> fragmentsContainer;
  /// The breaking sound, optional.
  engine::AudioClip* clip = nullptr;
  float volume = 1;
  /// Raised with this object and the new state on every hit and every Reset.
  engine::Event<Brokable*, bool> onBrokenStateChanged;
  /// The fragments under the container that were active at creation.
  std::vector<engine::Ref<BrokenFragment>> fragments;

  bool IsBroken() const { return isBroken_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// Enabling always makes it whole, without telling the listeners.
  void OnEnable() override;

  /// Breaks an enabled object, also one already broken (sound and event again).
  void Hit(engine::Component* weapon, engine::GameObject* hitter) override;
  /// Makes it whole and tells the listeners.
  virtual void Reset();
  /// Shows the intact object or the fragments, as IsBroken says.
  virtual void UpdateBrokable();

 protected:
  bool isBroken_ = false;
};
