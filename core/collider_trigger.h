#pragma once
// The base of every trigger zone: makes the collider on its object a trigger volume and reports
// every collider that enters, stays in or leaves it, to derived zones (which filter by their own
// layer masks) and to subscribers. Derived zones override the steps and call the base first.
#include "engine/object/behaviour.h"
#include "engine/runtime/event.h"

namespace engine {
class Collider;
}

namespace TZ::Global {

class ColliderTrigger : public engine::Behaviour {
 public:
  using TriggerDelegate = engine::Event<engine::Collider*>;

  TriggerDelegate onTriggerEnter;
  TriggerDelegate onTriggerExit;
  TriggerDelegate onTriggerStay;
  /// Log every contact.
  bool logCollisions = false;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  void Report(const char* step, engine::Collider& other, const TriggerDelegate& event) const;
};

}  // namespace TZ::Global
