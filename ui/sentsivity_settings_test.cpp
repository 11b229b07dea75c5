/*
 * Checks how a stored value scales to the two sensitivities, and how a write reaches both the
 * receivers and the store. The fixture clears the static receivers after each test.
 */
#include "ui/sentsivity_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

namespace {

using engine::KeyValueStore;

class SentsivitySettingsTest : public engine::testing::ResetFixture {
 protected:
  void TearDown() override {
    // The receivers outlive a test while its lambdas refer to local vectors, so a later Apply
    // would write into destroyed objects if these stayed installed.
    SentsivitySettings::SetControlsSensitivityReceiver(nullptr);
    SentsivitySettings::SetAimSensitivityReceiver(nullptr);
    ResetFixture::TearDown();
  }
};

TEST_F(SentsivitySettingsTest, TheSliderScalesTheCameraAndTheControls) {
  EXPECT_FLOAT_EQ(SentsivitySettings::Value(), 0.5f);  // a new installation
  const struct {
    // Stored 0.5 gives 0.3 + 0.5 * 1.0 = 0.8 and 0.4 + 0.5 * 1.2 = 1.0. Values of 2 and -1 are
    // held at the ends, and the non-finite ones count as the default 0.5.
    float stored, camera, controls;
  } cases[] = {{0, 0.3f, 0.4f}, {0.5f, 0.8f, 1.0f}, {1, 1.3f, 1.6f}, {2, 1.3f, 1.6f}, {-1, 0.3f, 0.4f},
               {NAN, 0.8f, 1.0f}, {INFINITY, 0.8f, 1.0f}};
  for (const auto& c : cases) {
    KeyValueStore::Instance().SetFloat(SentsivitySettings::KEY, c.stored);
    EXPECT_FLOAT_EQ(SentsivitySettings::FPSSensivity(), c.camera) << c.stored;
    EXPECT_FLOAT_EQ(SentsivitySettings::ControlsSensivity(), c.controls) << c.stored;
  }
}

TEST_F(SentsivitySettingsTest, MovingTheSliderStoresItAndTellsTheReceivers) {
  std::vector<float> controls, aim;
  SentsivitySettings::Apply();  // nothing installed: nothing to tell
  SentsivitySettings::SetControlsSensitivityReceiver([&controls](float v) { controls.push_back(v); });
  SentsivitySettings::SetAimSensitivityReceiver([&aim](float v) { aim.push_back(v); });
  SentsivitySettings::SetValue(0.25f);
  EXPECT_FLOAT_EQ(KeyValueStore::Instance().GetFloat(SentsivitySettings::KEY), 0.25f);
  SentsivitySettings::Apply();
  using ::testing::ElementsAre;
  using ::testing::FloatEq;
  // One call comes from SetValue and one from the explicit Apply: 0.4 + 0.25 * 1.2 = 0.7, and for
  // the aim 0.3 + 0.25 = 0.55.
  EXPECT_THAT(controls, ElementsAre(FloatEq(0.7f), FloatEq(0.7f)));
  EXPECT_THAT(aim, ElementsAre(FloatEq(0.55f), FloatEq(0.55f)));
  CloseStore();
  EXPECT_FLOAT_EQ(SentsivitySettings::FPSSensivity(), 0.55f);  // kept across a restart
}

}  // namespace
