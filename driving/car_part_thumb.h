#pragma once
// A car-part button shown only while another part is in one state: the fuel cap's button only
// with its flap open, a door's lock only with the door shut.
#include "driving/button_thumb.h"

class CarPartThumb : public ButtonThumb {
 public:
  /// Visible while the depended part is open (true) or closed (false).
  bool visibleOnOpenDepended = false;

  /// Applies the visibility rule: with a depended car part, visible exactly when its open state
  /// equals visibleOnOpenDepended; any other depended object changes nothing.
  void SetDependentVisibility();

  void Show() override;
  void OnEnable() override;
  void OnDisable() override;
  void Describe(engine::Fields& f) override;

 protected:
  void OnThumbCreated(engine::RectTransform& element) override;

 private:
  void OnDependedInteraction(bool started);
  engine::Ref<DependableInteractiveObject> listenedDepended_;
};
