/*
 * Checks the shared settings from three sides: broken asset files, a cloned car, and the
 * sensitivity slider. The first test swaps the data folder and unloads the resources so that each
 * text is really loaded; the others change live objects and read the result back.
 */
#include "driving/vexa_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driving/driving_test_support.h"
#include "driving/vexa_ground_materials.h"
#include "engine/log/debug.h"
#include "engine/object/transform.h"
#include "engine/store/key_value_store.h"
#include "ui/sentsivity_settings.h"

namespace {

using Car = Vexa_CarControllerV3;

// Bad designer files never crash: they are logged and the cars drive on defaults.
TEST_F(DrivingTest, MalformedSettingsAndGroundAssetsAreLoggedAndReplacedByDefaults) {
  // In turn: a cut-off object, an array in place of an object, a wrong type beside a number too
  // large for 32 bits, a bare null, and an empty file.
  const char* bad[] = {"{", "[1,2]", R"({"maxAngularVelocity": "fast", "behaviorType": 99999999999})", "null", ""};
  for (const char* text : bad) {
    engine::testing::TempDir dir;
    dir.Write("Resources/VexaAssets/Vexa_Settings.json", text);
    dir.Write("Resources/VexaAssets/Vexa_GroundMaterials.json", text);
    engine::Application::SetDataPath(dir.Path());
    // Unloading drops the assets of the previous round; otherwise Instance would answer from its
    // cache and the new text would not be read.
    engine::Resources::UnloadAll();
    // Capturing starts before the first Instance call, since loading is what writes the messages.
    engine::LogCapture log;
    Vexa_Settings& s = Vexa_Settings::Instance();
    EXPECT_TRUE(std::isfinite(s.maxAngularVelocity)) << text;
    (void)Vexa_GroundMaterials::Instance();
    EXPECT_GE(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 1) << text;
  }
}

// The wheel choice is given as the number 2 and read back as AWD, so the enum must survive both
// the setup and the clone.
TEST_F(DrivingTest, ACloneCarriesTheDescribedFieldsAndItsOwnWheels) {
  Car& car = MakeCar({{"maxspeed", 180}, {"totalGears", 5}, {"_wheelTypeChoise", 2}, {"useNOS", true}});
  Car* clone = engine::Instantiate(car, {10, 0.45f, 0}, engine::Quaternion::identity);
  ASSERT_NE(clone, nullptr);
  EXPECT_FLOAT_EQ(clone->maxspeed, 180);
  EXPECT_EQ(clone->totalGears, 5);
  EXPECT_EQ(clone->_wheelTypeChoise, Car::WheelType::AWD);
  EXPECT_TRUE(clone->useNOS);
  ASSERT_TRUE(clone->FrontLeftWheelCollider);
  // A reference inside the car must point at the clone's own wheel after copying, not at the
  // original's.
  EXPECT_NE(clone->FrontLeftWheelCollider.Get(), car.FrontLeftWheelCollider.Get());
  EXPECT_TRUE(clone->FrontLeftWheelCollider->transform().IsChildOf(clone->transform()));
  EXPECT_EQ(clone->FrontLeftWheelCollider->carController, clone);
  EXPECT_EQ(clone->allWheelColliders.size(), 4u);
}

// The settings screen's sensitivity slider reaches the kit's tilt and button steering.
TEST_F(DrivingTest, TheSensitivitySliderSetsTheKitsSteeringSensitivity) {
  SentsivitySettings::SetValue(1);
  EXPECT_FLOAT_EQ(Vexa_Settings::Instance().gyroSensitivity, 1.6f);
  EXPECT_FLOAT_EQ(Vexa_Settings::Instance().UIButtonSensitivity, 1.6f);
  // Writing the stored value directly skips SetValue, so the change can reach the kit only through
  // Apply; 0 gives 0.4 where 1 gave 1.6.
  engine::KeyValueStore::Instance().SetFloat(SentsivitySettings::KEY, 0);
  SentsivitySettings::Apply();
  EXPECT_FLOAT_EQ(Vexa_Settings::Instance().gyroSensitivity, 0.4f);
  EXPECT_FLOAT_EQ(Vexa_Settings::Instance().UIButtonSensitivity, 0.4f);
}

}  // namespace
