#include "driving/car_part_thumb.h"

void CarPartThumb::SetDependentVisibility() {}
void CarPartThumb::Show() { ButtonThumb::Show(); }
void CarPartThumb::OnEnable() { ButtonThumb::OnEnable(); }
void CarPartThumb::OnDisable() { ButtonThumb::OnDisable(); }
void CarPartThumb::OnThumbCreated(engine::RectTransform& element) { ButtonThumb::OnThumbCreated(element); }
void CarPartThumb::OnDependedInteraction(bool) {}

void CarPartThumb::Describe(engine::Fields& f) {
  ButtonThumb::Describe(f);
  f("visibleOnOpenDepended", visibleOnOpenDepended);
}
