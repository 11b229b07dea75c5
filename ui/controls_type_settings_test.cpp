/*
 * Follows one sequence of stored types and compares what the store holds with what a recording
 * receiver was given.
 */
#include "ui/controls_type_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"

namespace {

class ControlsTypeSettingsTest : public engine::testing::ResetFixture {
 protected:
  void TearDown() override {
    // The receiver is static and the test's lambda refers to a local vector, so it must not
    // outlive the test.
    ControlsTypeSettings::SetControlTypeReceiver(nullptr);
    ResetFixture::TearDown();
  }
};

TEST_F(ControlsTypeSettingsTest, EveryTypeIsStoredButOnlyKnownOnesReachTheKit) {
  std::vector<int> received;
  ControlsTypeSettings::SetControlTypeReceiver([&](int type) { received.push_back(type); });
  EXPECT_EQ(ControlsTypeSettings::CurrentControlType(), 1);
  ControlsTypeSettings::Apply();
  for (int type : {0, 2, 5, -1}) ControlsTypeSettings::SetCurrentControlType(type);
  // The 1 is the default handed over by Apply; 0 and 2 follow, while 5 and -1 stop at the store.
  EXPECT_EQ(received, (std::vector<int>{1, 0, 2}));
  CloseStore();  // the application restarts
  // The last value written in the loop is the one read back.
  EXPECT_EQ(engine::KeyValueStore::Instance().GetInt("car_control_type"), -1);
  engine::KeyValueStore::Instance().SetInt("car_control_type", 2);
  ControlsTypeSettings::Apply();
  EXPECT_EQ(received.back(), 2);
  ControlsTypeSettings::SetControlTypeReceiver(nullptr);
  ControlsTypeSettings::SetCurrentControlType(0);  // no kit: stored all the same
  EXPECT_EQ(ControlsTypeSettings::CurrentControlType(), 0);
}

}  // namespace
