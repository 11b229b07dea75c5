/*
 * Turns a car's readings into bar fractions and animates between two snapshots, `previous` and
 * `current`. ResetCarStats takes both from the car, OnStatsChanged only the current one, and
 * Update draws the difference frame by frame. Without a car and its body these steps do nothing.
 */
#include "ownership/car_stats_ui.h"

#include "car_model/tuning_config.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

void CarStatsUI::Describe(engine::Fields& f) {
  f("maxSpeedTreshold", maxSpeedTreshold);
  f("accelerationTreshold", accelerationTreshold);
  f("handlingTreshold", handlingTreshold);
  f("brakingTreshold", brakingTreshold);
  f("maxValue", maxValue);
  f("diffPositiveColor", diffPositiveColor);
  f("diffNegativeColor", diffNegativeColor);
  f("sliderTextFormat", sliderTextFormat);
  f("sliderTextGradient", sliderTextGradient);
  f("maxSpeed", maxSpeed);
  f("acceleration", acceleration);
  f("handling", handling);
  f("braking", braking);
  f("ratingText", ratingText);
}

Vexa_CarControllerV3* CarStatsUI::Car() const { return car.Get(); }

void CarStatsUI::SetCar(Vexa_CarControllerV3* controller) {
  engine::Rigidbody* body = controller ? controller->GetComponent<engine::Rigidbody>() : nullptr;
  if (controller && !body) {
    // Every reading divides by the body's mass: without one there is nothing to show.
    engine::Debug::LogWarning("Car stats: {0} has no rigid body", controller->gameObject().Name());
    controller = nullptr;
  }
  car = controller;
  rig = body;
}

// Callers must have tested `car` and `rig`; both are dereferenced here.
CarStats CarStatsUI::ReadCarStats() const {
  CarStats s;
  s.mass = rig->mass;
  s.engineTorque = car->engineTorque;
  s.maxSpeed = car->maxspeed;
  s.brakeTorque = car->brakeTorque;
  return s;
}

// The fractions are not clamped: 200 of 400 gives 0.5, shown as 5.0, while 440 gives 1.1.
float CarStatsUI::GetSpeedValue(const CarStats& s) const { return s.maxSpeed / maxSpeedTreshold; }
float CarStatsUI::GetAccelerationValue(const CarStats& s) const {
  // Torque 3000 at mass 1500 gives 3000 / 150 / 40 = 0.5.
  return s.engineTorque / (s.mass / 10) / accelerationTreshold;
}
// Less mass means better handling: 1500 gives 0.5, and above 3000 the value turns negative.
float CarStatsUI::GetHandlingValue(const CarStats& s) const { return 1 - s.mass / handlingTreshold; }
float CarStatsUI::GetBrakingValue(const CarStats& s) const {
  return s.brakeTorque / (s.mass / 10) / brakingTreshold;
}

void CarStatsUI::ResetCarStats() {
  if (!car || !rig) return;
  current = ReadCarStats();
  previous = current;
}

void CarStatsUI::OnStatsChanged() {
  if (!car || !rig) return;
  current = ReadCarStats();
}

void CarStatsUI::Awake() {
  for (SliderConfig* bar : {&maxSpeed, &acceleration, &handling, &braking}) {
    for (engine::Slider* s : {bar->slider.Get(), bar->diffSlider.Get()}) {
      if (!s) continue;
      s->minValue = 0;
      s->maxValue = maxValue;
    }
  }
}

void CarStatsUI::SetBarAtOnce(SliderConfig& bar, float c) {
  if (bar.slider) bar.slider->SetNormalizedValue(c);
  if (bar.diffSlider) bar.diffSlider->SetNormalizedValue(c);
}

void CarStatsUI::Refresh() {
  if (!car || !rig) return;
  // Makes both snapshots equal, so the next Update finds no change and clears the difference
  // labels.
  ResetCarStats();
  SetBarAtOnce(maxSpeed, GetSpeedValue(current));
  SetBarAtOnce(acceleration, GetAccelerationValue(current));
  SetBarAtOnce(handling, GetHandlingValue(current));
  SetBarAtOnce(braking, GetBrakingValue(current));
  ShowRating();
}

// The main slider moves to the smaller value and the difference slider to the larger, so the gap
// between them shows the change. From 0.5 to 0.6 they head for 0.5 and 0.6 with the label
// "(+1.00)"; from 0.5 to 0.4, for 0.4 and 0.5 with "(-1.00)".
void CarStatsUI::UpdateBar(SliderConfig& bar, float p, float c, float maxDelta) {
  // Exact comparison works here, as equal snapshots pass through the same formula.
  if (p != c) {
    const engine::Color& colour = p > c ? diffNegativeColor : diffPositiveColor;
    if (bar.diffText) bar.diffText->color = colour;
    if (bar.diffImage) bar.diffImage->color = colour;
    if (bar.slider)
      bar.slider->SetNormalizedValue(
          engine::Mathf::MoveTowards(bar.slider->NormalizedValue(), engine::Mathf::Min(p, c), maxDelta));
    if (bar.diffSlider)
      bar.diffSlider->SetNormalizedValue(
          engine::Mathf::MoveTowards(bar.diffSlider->NormalizedValue(), engine::Mathf::Max(p, c), maxDelta));
    // Only the gain's format carries a sign; a loss brings its own minus.
    if (bar.diffText)
      bar.diffText->text = engine::Format(p > c ? "({0:0.00})" : "(+{0:0.00})", (c - p) * maxValue);
  } else {
    SetBarAtOnce(bar, c);
    if (bar.diffText) bar.diffText->text.clear();
  }
  if (bar.sliderText) {
    // Number and colour follow the target value at once, while the sliders are still moving.
    bar.sliderText->text = engine::Format(sliderTextFormat, c * maxValue);
    bar.sliderText->color = sliderTextGradient.Evaluate(c);
  }
}

void CarStatsUI::ShowRating() {
  if (ratingText) ratingText->text = engine::ToString(TuningConfig::CalculateRating(*car, rig->mass));
}

void CarStatsUI::Update() {
  if (!car || !rig) return;
  // Bars move in fractions, so a full bar length takes one second.
  float step = engine::Time::deltaTime();
  UpdateBar(maxSpeed, GetSpeedValue(previous), GetSpeedValue(current), step);
  UpdateBar(acceleration, GetAccelerationValue(previous), GetAccelerationValue(current), step);
  UpdateBar(handling, GetHandlingValue(previous), GetHandlingValue(current), step);
  UpdateBar(braking, GetBrakingValue(previous), GetBrakingValue(current), step);
  ShowRating();
}
