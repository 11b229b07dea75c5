#pragma once
// The entry zone of a service station: it tells the station when the player's current car drives
// in (its first body collider) and out (its last), never for wheels, other bodies, colliders
// without a body or a shared-car body.
#include "core/trigger_body_counter.h"
#include "core/trigger_events.h"

class CarServiceTriggerEvents final : public TriggerEvents {
 public:
  /// Bodies tagged so never get the offer.
  static constexpr const char* IGNORE_TAG = "Carsharing";

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override { counter_.Clear(); }

 private:
  TriggerBodyCounter counter_;
};
