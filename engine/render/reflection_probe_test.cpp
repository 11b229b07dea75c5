/*
 * Switches a probe's object on and off twice and checks that each activation adds one capture.
 */
#include "engine/render/reflection_probe.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

TEST(ReflectionProbeTest, CapturesEachTimeItIsSwitchedOnAndReportsWhetherItIsOn) {
  World world;
  GameObject* go = GameObject::Create("Probe");
  // Inactive before the probe is added, so adding it does not enable it and the count starts at 0.
  go->SetActive(false);
  auto& probe = go->AddComponent<ReflectionProbe>();
  EXPECT_FALSE(probe.IsCapturing());
  EXPECT_EQ(probe.Captures(), 0);
  for (int i = 1; i <= 2; ++i) {
    go->SetActive(true);
    EXPECT_TRUE(probe.IsCapturing());
    EXPECT_EQ(probe.Captures(), i);
    go->SetActive(false);
    EXPECT_FALSE(probe.IsCapturing());
  }
}

}  // namespace
}  // namespace engine
