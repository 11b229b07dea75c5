/*
 * Builds a small car with a cabin of gauges, writes readings straight into the vehicle controller,
 * steps the world and checks what the needles, texts and bar show. The fixture wires the gauges by
 * hand, while the last test reads them from prefab text instead. Angles and fill are compared with
 * a tolerance, and the number texts exactly.
 */
#include "car_model/dashboard.h"

#include <gtest/gtest.h>

#include <string>

#include "car_model/car_model_test_support.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/assets/prefab.h"
#include "engine/reflect/json.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"

namespace {

class DashboardTest : public CarModelTest {
 protected:
  void SetUp() override {
    CarModelTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("Car");
    root->AddComponent<engine::Rigidbody>().isKinematic = true;
    car = &root->AddComponent<Vexa_CarControllerV3>();
    // The test writes the controller's readings; its own steps would overwrite them.
    car->SetEnabled(false);
    engine::GameObject* cabin = Child(root, "Cabin");
    dashboard = &cabin->AddComponent<Dashboard>();
    // The scales differ on purpose of the checks: revs sweep 0 to 270 degrees, speed sweeps -120
    // to 120, and the bar runs from 0.1 to 0.9, so a start value left out of the formula shows up
    // as a wrong result.
    dashboard->rpm = {&Child(cabin, "RpmNeedle")->transform(), 0, 270, &Child(cabin, "Rpm")->AddComponent<engine::Text>()};
    dashboard->speed = {&Child(cabin, "SpeedNeedle")->transform(), -120, 120,
                        &Child(cabin, "Speed")->AddComponent<engine::Text>()};
    dashboard->rpmFillImage = &Child(cabin, "RpmBar")->AddComponent<engine::Image>();
    dashboard->minFillValue = 0.1f;
    dashboard->maxFillValue = 0.9f;
  }
  static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    return go;
  }

  // Members are constructed before SetUp runs, so the world already exists when SetUp creates
  // objects.
  engine::World world;
  Vexa_CarControllerV3* car = nullptr;
  Dashboard* dashboard = nullptr;
};

TEST_F(DashboardTest, GaugesFollowTheControllerWhileItTakesInput) {
  ASSERT_EQ(dashboard->car(), car);
  struct Case {
    const char* what;
    bool canControl;
    float maxspeed, maxEngineRPM, speed, engineRPM, rpmDot;
    float speedAngle, rpmAngle;
    const char *speedText, *rpmText;
    float fill;
  };
  // Half way: 110 / 220 is 0.5, so speed turns to -120 + 240 * 0.5 = 0, revs to 270 * 0.5 = 135
  // and the bar to 0.1 + 0.8 * 0.5 = 0.5. Above the maxima the needles and bar stop at full scale,
  // but the texts still show the real reading, cut to a whole number.
  const Case cases[] = {
      {"half way", true, 220, 7000, 110, 3500.7f, 0.5f, 0, 135, "110", "3500", 0.5f},
      {"above the maxima", true, 220, 7000, 250.9f, 7600, 1.3f, 120, 270, "250", "7600", 0.9f},
      {"no maximum speed", true, 0, 7000, 50, 1000, 0.2f, -120, 54, "50", "1000", 0.26f},
      {"a negative maximum speed", true, -5, 7000, 50, 1000, 0.2f, -120, 54, "50", "1000", 0.26f},
      {"no maximum revs", true, 220, 0, 55, 1200, 0.7f, -60, 0, "55", "1200", 0.1f},
      // Parked, AI or another player's: everything stays as the last case left it.
      {"not taking input", false, 220, 7000, 200, 6000, 0.9f, -60, 0, "55", "1200", 0.1f},
  };
  // All cases run on the same dashboard in table order; the last one expects the results of the
  // one before it, so reordering or inserting cases there breaks it.
  for (const Case& c : cases) {
    car->canControl = c.canControl;
    car->maxspeed = c.maxspeed;
    car->maxEngineRPM = c.maxEngineRPM;
    car->speed = c.speed;
    car->engineRPM = c.engineRPM;
    car->SetRpmDot(c.rpmDot);
    world.Step();
    // Measures the angle between the two rotations rather than comparing components, which allows
    // for rounding in the quaternions.
    EXPECT_LT(engine::Quaternion::Angle(dashboard->speed.transform->LocalRotation(),
                                        engine::Quaternion::Euler(0, 0, c.speedAngle)), 0.01f) << c.what;
    EXPECT_LT(engine::Quaternion::Angle(dashboard->rpm.transform->LocalRotation(),
                                        engine::Quaternion::Euler(0, 0, c.rpmAngle)), 0.01f) << c.what;
    EXPECT_EQ(dashboard->speed.text->text, c.speedText) << c.what;
    EXPECT_EQ(dashboard->rpm.text->text, c.rpmText) << c.what;
    EXPECT_NEAR(dashboard->rpmFillImage->FillAmount(), c.fill, 1e-5f) << c.what;
  }
}

TEST_F(DashboardTest, MissingPartsAreSkipped) {
  // Empties the whole rev gauge, needle and text, whereas the speed gauge loses its text but keeps
  // its needle, which must still turn.
  dashboard->rpm = {};
  dashboard->speed.text = {};
  dashboard->rpmFillImage = {};
  car->canControl = true;
  car->speed = 220;
  world.Step();
  // The maximum speed is left at the controller's own default, so 120 degrees, the full end, holds
  // only while that default is above zero and no more than 220.
  EXPECT_LT(engine::Quaternion::Angle(dashboard->speed.transform->LocalRotation(), engine::Quaternion::Euler(0, 0, 120)),
            0.01f);
}

TEST_F(DashboardTest, ReadsItsGaugesFromAPrefab) {
  // Needed before the prefab is read, because its text names the Image widget type.
  engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
  const char* text = R"({"name": "Car", "children": [
      {"name": "Needle"}, {"name": "Bar", "components": [{"type": "Image"}]},
      {"name": "Cabin", "components": [{"type": "Dashboard", "minFillValue": 0.2, "maxFillValue": 0.8,
        "rpm": {"transform": "Needle", "minAngle": 10, "maxAngle": 200}, "rpmFillImage": "Bar:Image"}]}]})";
  auto prefab = engine::Prefab::FromJson(engine::ParseJson(text), "car");
  engine::GameObject* root = engine::Instantiate(*prefab, {}, engine::Quaternion::identity);
  const Dashboard& read = *root->GetComponentInChildren<Dashboard>();
  // The reference is written as a bare object name and has to resolve to the Needle under this
  // instance's root, although it is a sibling of the cabin and not its child.
  EXPECT_EQ(read.rpm.transform.Get(), &root->transform().Find("Needle")->gameObject().transform());
  EXPECT_EQ(read.rpm.minAngle, 10);
  EXPECT_EQ(read.rpm.maxAngle, 200);
  EXPECT_FALSE(read.speed.transform);
  // The text has no speed entry, so that gauge keeps its defaults: no needle and a full angle of
  // 100.
  EXPECT_EQ(read.speed.maxAngle, 100);
  EXPECT_TRUE(read.rpmFillImage);
  EXPECT_EQ(read.minFillValue, 0.2f);
  EXPECT_EQ(read.maxFillValue, 0.8f);
}

}  // namespace
