#pragma once
// An object standing in the world that a transport mission carries into the car's trunk with one
// tap of its on-screen button: its model rides in the trunk slot while the object itself waits.
#include <functional>

#include "driving/interactive_object.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class TransportableObject : public InteractiveObject {
 public:
  /// What goes into the trunk; the first child (taken at creation) when unset.
  engine::Ref<engine::Transform> model;
  /// Told of every tap with the object; the mission sets it at its start.
  std::function<void(TransportableObject*)> onObjectCaptured;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  /// The interaction sequence, then the capture callback.
  void Interact() override;
};
