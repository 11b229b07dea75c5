#pragma once
// The stats panel of the service screen and the car card: four bars (top speed, acceleration,
// handling, braking) and a rating for one car. A preview that changes the car's values animates
// the bars from the reference values to the previewed ones and labels the change.
#include <string>

#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "ownership/car_stats.h"
#include "ownership/slider_config.h"

namespace engine {
class Rigidbody;
class Text;
}  // namespace engine
class Vexa_CarControllerV3;

class CarStatsUI : public engine::Behaviour {
 public:
  using CarStats = ::CarStats;
  using SliderConfig = ::SliderConfig;

  /// Top speed that fills the speed bar.
  float maxSpeedTreshold = 400;
  /// Torque per tenth of mass that fills the acceleration bar.
  float accelerationTreshold = 40;
  /// Mass at which the handling bar is empty.
  float handlingTreshold = 3000;
  /// Brake torque per tenth of mass that fills the braking bar.
  float brakingTreshold = 50;
  /// The bars' maximum; a shown number is a bar's fraction times this.
  float maxValue = 10;
  engine::Color diffPositiveColor = engine::Color::green;
  engine::Color diffNegativeColor = engine::Color::red;
  std::string sliderTextFormat = "{0:0.0}";
  /// Colour of a bar's number by its fraction.
  engine::Gradient sliderTextGradient;
  SliderConfig maxSpeed;
  SliderConfig acceleration;
  SliderConfig handling;
  SliderConfig braking;
  engine::Ref<engine::Text> ratingText;

  void Describe(engine::Fields& f) override;

  /// The car shown; setting it also takes the controller's rigid body. Null when the controller
  /// has no rigid body (logged): the panel shows nothing.
  Vexa_CarControllerV3* Car() const;
  void SetCar(Vexa_CarControllerV3* controller);

  /// On entry: resets the reference values and shows the car's values at once.
  void Refresh();
  /// After an apply or leaving a category: reference and current both become the car's values.
  void ResetCarStats();
  /// After a performance preview: current becomes the car's values, the reference stays.
  void OnStatsChanged();

  float GetSpeedValue(const CarStats& stats) const;
  float GetAccelerationValue(const CarStats& stats) const;
  float GetHandlingValue(const CarStats& stats) const;
  float GetBrakingValue(const CarStats& stats) const;

  const CarStats& Current() const { return current; }
  const CarStats& Previous() const { return previous; }

  void Awake() override;
  /// Moves the bars toward their values.
  void Update() override;

 private:
  CarStats ReadCarStats() const;
  void UpdateBar(SliderConfig& bar, float p, float c, float maxDelta);
  void SetBarAtOnce(SliderConfig& bar, float c);
  void ShowRating();

  engine::Ref<Vexa_CarControllerV3> car;
  engine::Ref<engine::Rigidbody> rig;
  CarStats current;
  CarStats previous;
};
