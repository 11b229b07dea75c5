#pragma once
// A light flare of an alarm: bright while the alarm's lights are lit, dark otherwise.
#include "core/directional_lens_flare.h"
#include "crime_missions/alarm_system.h"
#include "engine/object/behaviour.h"

class AlarmFlare : public engine::Behaviour {
 public:
  float maxBrightness = 1;
  /// The light's flare, found on the object at creation when unset.
  engine::Ref<DirectionalLensFlare> flare;
  /// The alarm above this flare, found at creation.
  engine::Ref<AlarmSystem> alarmSystem;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Update() override;
};
