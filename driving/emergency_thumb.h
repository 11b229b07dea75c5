#pragma once
// The hazard-light toggle of the cabin: on exactly while the car's indicators are all on, and
// switching it sets them all on or off.
#include "driving/interactive_toggle_thumb.h"
#include "driving/vexa_car_controller_v3.h"

class EmergencyThumb : public InteractiveToggleThumb {
 public:
  /// The car's controller in the parents, found at creation.
  engine::Ref<Vexa_CarControllerV3> car;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnThumbCreated(engine::RectTransform& element) override;
  void OnToggleValueChanged(bool value) override;

 private:
  void OnIndicatorsChanged(Vexa_CarControllerV3::IndicatorsOn mode);
  engine::Ref<Vexa_CarControllerV3> listened_;
};
