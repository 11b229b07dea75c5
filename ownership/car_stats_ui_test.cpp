/*
 * Checks the stats panel on real widgets, with car inputs set by hand so that the expected numbers
 * can be worked out. The fixture wires a panel and spawns a car; the tests then bind a controller,
 * change its fields or the body's mass, and call Refresh to show the values or OnStatsChanged to
 * preview a change. Labels and bars are read after the world has stepped at least one frame
 * following such a call.
 */
#include "ownership/car_stats_ui.h"

#include <gtest/gtest.h>

#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ownership/ownership_test_support.h"

namespace {

using engine::GameObject;

class CarStatsUITest : public OwnershipTest {
 protected:
  void SetUp() override {
    OwnershipTest::SetUp();
    // The animation checks count frames, so the frame length is pinned: three frames are 0.05 s.
    world.settings().frameTime = 1.0f / 60;
  }

  static engine::Slider& Bar(GameObject& parent, const std::string& name) {
    GameObject* go = Child(parent, name, {});
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::Slider>();
  }
  template <class T>
  static T& Part(GameObject& parent, const std::string& name) {
    GameObject* go = Child(parent, name, {});
    go->AddComponent<engine::RectTransform>();
    return go->AddComponent<T>();
  }

  // The panel with its four bars, as the service screen carries it.
  CarStatsUI& MakePanel() {
    GameObject* go = GameObject::Create("Stats");
    // The object stays inactive until its references are wired, so the panel wakes with the full
    // set in place.
    go->SetActive(false);
    auto& stats = go->AddComponent<CarStatsUI>();
    // The first pair is spelled out because the loop takes its element type from it; the bare
    // braces after it cannot be deduced alone. Each config points into the panel, so the writes
    // below land in the panel itself.
    for (auto [config, name] : {std::pair{&stats.maxSpeed, "Speed"}, {&stats.acceleration, "Acceleration"},
                                {&stats.handling, "Handling"}, {&stats.braking, "Braking"}}) {
      GameObject* row = Child(*go, name, {});
      config->slider = &Bar(*row, "Bar");
      config->sliderText = &Part<engine::Text>(*row, "Value");
      config->diffSlider = &Bar(*row, "DiffBar");
      config->diffImage = &Part<engine::Image>(*row, "DiffImage");
      config->diffText = &Part<engine::Text>(*row, "Diff");
    }
    stats.ratingText = &Part<engine::Text>(*go, "Rating");
    stats.sliderTextGradient.SetKeys({{engine::Color::red, 0}, {engine::Color::green, 1}}, {});
    go->SetActive(true);
    return stats;
  }

  // A shipped car with the values a fitted tuning would give it.
  Vexa_CarControllerV3& MakeCar() {
    GameObject* car = CarSettings::FindCarById("car_sedan")->InstantiateGameModel({0, 0.5f, 0}, {}, nullptr);
    auto* controller = car->GetComponent<Vexa_CarControllerV3>();
    // These values replace the shipped ones, so the expected numbers do not hang on the model's
    // own data. A top speed of 200 reads "5.0", and a mass of 1000 gives a handling of 1 -
    // 1000/3000, which reads "6.7".
    controller->engineTorque = 2000;
    controller->maxspeed = 200;
    controller->brakeTorque = 2500;
    controller->gearShiftingDelay = 0.25f;
    car->GetComponent<engine::Rigidbody>()->mass = 1000;
    return *controller;
  }

  // The label holds ten times the fraction with one decimal, so 0.5 reads "5.0".
  static std::string Number(const SliderConfig& bar) { return bar.sliderText->text; }
};

TEST_F(CarStatsUITest, ShowsTheFourFractionsAndTheRatingOfTheCar) {
  CarStatsUI& stats = MakePanel();
  Vexa_CarControllerV3& car = MakeCar();
  auto* body = car.GetComponent<engine::Rigidbody>();
  stats.SetCar(&car);
  stats.Refresh();
  world.StepFrames(1);
  EXPECT_EQ(Number(stats.maxSpeed), "5.0");
  EXPECT_EQ(Number(stats.acceleration), "5.0");
  EXPECT_EQ(Number(stats.handling), "6.7");
  EXPECT_EQ(Number(stats.braking), "5.0");
  EXPECT_EQ(stats.ratingText->text, "480");
  EXPECT_FLOAT_EQ(stats.maxSpeed.slider->maxValue, 10);  // every bar spans 0 to maxValue
  EXPECT_FLOAT_EQ(stats.handling.slider->NormalizedValue(), 1 - 1000.0f / 3000);

  // Values beyond the thresholds: shown as they are, the bar full or empty.
  struct Case {
    const char* name;
    float maxspeed, mass;
    // A pointer to member names the bar without a panel at hand; stats.*c.bar resolves it in the
    // loop.
    const SliderConfig CarStatsUI::*bar;
    const char* number;
    float fill;
  };
  // A speed of 200 fills half the bar, so 500 comes to 1.25 and reads "12.5" while the fill stops
  // at 1. A mass of 3600 gives 1 - 3600/3000 = -0.2, which reads "-2.0" with an empty bar.
  const Case cases[] = {
      {"a top speed above the threshold", 500, 1000, &CarStatsUI::maxSpeed, "12.5", 1},
      {"a mass above the handling threshold", 200, 3600, &CarStatsUI::handling, "-2.0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both inputs are written for each case, so the second does not inherit the speed of the
    // first.
    car.maxspeed = c.maxspeed;
    body->mass = c.mass;
    stats.Refresh();
    world.StepFrames(1);
    EXPECT_EQ(Number(stats.*c.bar), c.number);
    EXPECT_FLOAT_EQ((stats.*c.bar).slider->NormalizedValue(), c.fill);
  }
}

TEST_F(CarStatsUITest, APreviewAnimatesTheBarsAndLabelsTheChangeUntilReset) {
  CarStatsUI& stats = MakePanel();
  Vexa_CarControllerV3& car = MakeCar();
  stats.SetCar(&car);
  stats.Refresh();
  world.StepFrames(1);

  car.engineTorque = 1600;  // a worse tier previewed: acceleration 0.5 -> 0.4
  stats.OnStatsChanged();
  // Three frames are half of the six the bar takes: 0.5 - 0.1 * 3/6 = 0.45.
  world.StepFrames(3);
  const SliderConfig& bar = stats.acceleration;
  // The change is on the label's scale of ten, with two decimals: 4.0 - 5.0 = -1.00.
  EXPECT_EQ(bar.diffText->text, "(-1.00)");
  EXPECT_EQ(bar.diffText->color, stats.diffNegativeColor);
  EXPECT_EQ(bar.diffImage->color, stats.diffNegativeColor);
  EXPECT_NEAR(bar.slider->NormalizedValue(), 0.45f, 1e-4f);
  EXPECT_FLOAT_EQ(bar.diffSlider->NormalizedValue(), 0.5f);  // the difference bar keeps the old value
  // The number shows the new value at once, while the bar is still moving.
  EXPECT_EQ(Number(bar), "4.0");
  world.StepFrames(3);
  EXPECT_NEAR(bar.slider->NormalizedValue(), 0.4f, 1e-4f);
  EXPECT_EQ(stats.maxSpeed.diffText->text, "");  // unchanged bars carry no label

  // The reset takes the previewed state as the new baseline, so the labels that follow measure the
  // mass change and not the earlier torque change.
  stats.ResetCarStats();
  car.GetComponent<engine::Rigidbody>()->mass = 800;  // a lighter body: three bars rise together
  stats.OnStatsChanged();
  world.StepFrames(1);
  for (const SliderConfig* raised : {&stats.acceleration, &stats.handling, &stats.braking}) {
    EXPECT_EQ(raised->diffText->color, stats.diffPositiveColor);
    EXPECT_EQ(raised->diffText->text.substr(0, 2), "(+");
  }
  // Handling gains (1000 - 800) / 3000 = 0.0667, or 0.67 on the scale of ten.
  EXPECT_EQ(stats.handling.diffText->text, "(+0.67)");

  // The car keeps its mass of 800. The labels clear because the current values become the
  // baseline, and the bar rests at the new handling value.
  stats.ResetCarStats();  // after an apply
  world.StepFrames(1);
  for (const SliderConfig* each : {&stats.maxSpeed, &stats.acceleration, &stats.handling, &stats.braking})
    EXPECT_EQ(each->diffText->text, "");
  EXPECT_FLOAT_EQ(stats.handling.slider->NormalizedValue(), stats.GetHandlingValue(stats.Current()));
}

TEST_F(CarStatsUITest, AControllerWithoutARigidBodyIsNoCar) {
  CarStatsUI& stats = MakePanel();
  GameObject* bare = GameObject::Create("Bare");
  auto& controller = bare->AddComponent<Vexa_CarControllerV3>();
  // The capture must exist before SetCar, which is the call that logs the refusal.
  engine::LogCapture log;
  stats.SetCar(&controller);
  EXPECT_EQ(stats.Car(), nullptr);
  EXPECT_EQ(log.Count("has no rigid body"), 1);
  stats.Refresh();
  world.StepFrames(2);  // nothing to draw, nothing to crash on
  EXPECT_EQ(stats.ratingText->text, "");
}

}  // namespace
