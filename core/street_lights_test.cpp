#include <gtest/gtest.h>

#include "core/street_light_flare.h"
#include "core/render_visibility.h"
#include "core/street_lights_controller.h"
#include "core/visibility_test_support.h"
#include "engine/log/debug.h"
#include "engine/render/lens_flare.h"

using engine::GameObject;

namespace {

class StreetLightsTest : public VisibilityTest {
 protected:
  // A lamp: a box renderer with a lens flare and the street flare on it.
  StreetLightFlare& Lamp(const engine::Vector3& at, GameObject* parent = nullptr) {
    auto& r = Box(at, parent, "Lamp");
    r.gameObject().AddComponent<engine::LensFlare>();
    return r.gameObject().AddComponent<StreetLightFlare>();
  }
  // A controller over n lamps in a row ahead of the camera.
  StreetLightsController& Street(int n) {
    GameObject* root = GameObject::Create("StreetLights");
    for (int i = 0; i < n; ++i) Lamp({static_cast<float>(i % 10) - 5, 0, 20.0f + i / 10}, root);
    auto& c = root->AddComponent<StreetLightsController>();
    while (c.IsSwitching()) world_.Step();
    return c;
  }
  static int Active(const StreetLightsController& c) {
    int n = 0;
    for (auto& f : c.streetFlares) n += f->gameObject().ActiveSelf();
    return n;
  }
};

TEST_F(StreetLightsTest, SwitchesAHundredLampsAFrameAndEndsAFrameAfterTheLast) {
  StreetLightsController& c = Street(250);
  ASSERT_EQ(c.streetFlares.size(), 250u);
  EXPECT_EQ(Active(c), 0);  // created with the lights off
  c.SetLightsEnabled(true);
  std::vector<int> perFrame{Active(c)};
  for (int frame = 0; frame < 2; ++frame) {
    world_.Step();
    perFrame.push_back(Active(c));
  }
  EXPECT_EQ(perFrame, (std::vector<int>{100, 200, 250}));
  EXPECT_TRUE(c.IsSwitching());
  world_.Step();
  EXPECT_FALSE(c.IsSwitching());

  // A new call stops the running one: the lamps it switched stay as they are.
  c.SetLightsEnabled(false);
  c.SetLightsEnabled(true);
  EXPECT_EQ(Active(c), 250);
  world_.StepFrames(5);

  // Without faders, switching on deactivates every lamp.
  c.enableFaders = false;
  c.SetLightsEnabled(true);
  world_.StepFrames(4);
  EXPECT_FALSE(c.IsSwitching());
  EXPECT_EQ(Active(c), 0);
}

TEST_F(StreetLightsTest, DisablingTheControllerPutsEveryLampOutAtOnce) {
  StreetLightsController& c = Street(250);
  c.SetLightsEnabled(true);
  world_.StepFrames(4);
  ASSERT_EQ(Active(c), 250);
  c.SetEnabled(false);
  EXPECT_EQ(Active(c), 0);
  EXPECT_FALSE(c.IsSwitching());
  // Disabled, a switch happens within the call too.
  c.SetLightsEnabled(true);
  EXPECT_EQ(Active(c), 250);
}

TEST_F(StreetLightsTest, AddAndRemoveKeepOneEntryPerLamp) {
  StreetLightsController& c = Street(0);
  StreetLightFlare& lamp = Lamp({0, 0, 10});
  c.AddLight(&lamp);
  c.AddLight(&lamp);
  EXPECT_EQ(c.streetFlares.size(), 1u);
  c.RemoveLight(&lamp);
  EXPECT_TRUE(c.streetFlares.empty());
}

TEST_F(StreetLightsTest, AFlareFadesWithTheDistanceToTheCamera) {
  struct Case {
    float distance, maxDistance, brightness, expected;
  } cases[] = {{100, 200, 1, 0.5f}, {200, 200, 1, 0}, {300, 200, 1, 0}, {50, 200, 0.8f, 0.6f},
               {100, 0, 1, 0},      {100, -5, 1, 0}};
  for (const Case& k : cases) {
    StreetLightFlare& lamp = Lamp({0, 0, k.distance});
    lamp.maxDistance = k.maxDistance;
    lamp.brightness = k.brightness;
    world_.StepFrames(10);  // seen, then refreshed on a fifth frame
    ASSERT_TRUE(lamp.Enabled());
    EXPECT_NEAR(lamp.distance, k.distance, 1e-3f);
    EXPECT_NEAR(lamp.Flare()->brightness, k.expected, 1e-5f) << k.distance << " of " << k.maxDistance;
    world_.DestroyImmediate(&lamp.gameObject());
  }
}

TEST_F(StreetLightsTest, AnUnseenLampSleepsWithItsFlareOff) {
  StreetLightFlare& lamp = Lamp({0, 0, 10});
  // Created unseen: switched off, its brightness set to its own.
  EXPECT_FALSE(lamp.Enabled());
  EXPECT_FALSE(lamp.Flare()->Enabled());
  EXPECT_FLOAT_EQ(lamp.Flare()->brightness, 1);
  world_.Step();
  EXPECT_TRUE(lamp.Enabled());
  EXPECT_TRUE(lamp.Flare()->Enabled());
  lamp.transform().SetPosition(BEHIND);
  world_.Step();
  EXPECT_FALSE(lamp.Enabled());
  EXPECT_FALSE(lamp.Flare()->Enabled());
}

TEST_F(StreetLightsTest, ALampWithoutRendererSaysSoAndStaysOn) {
  engine::LogCapture log;
  GameObject* go = GameObject::Create("Bare");
  auto& flare = go->AddComponent<engine::LensFlare>();
  auto& lamp = go->AddComponent<StreetLightFlare>();
  EXPECT_EQ(log.Count("no renderer"), 1);
  EXPECT_TRUE(lamp.Enabled());
  EXPECT_TRUE(flare.Enabled());
  world_.StepFrames(5);
  EXPECT_TRUE(lamp.Enabled());

  // A lamp without its lens flare says so and still follows its renderer and the switching.
  auto& r = Box({0, 0, 10}, nullptr, "Dark");
  auto& dark = r.gameObject().AddComponent<StreetLightFlare>();
  EXPECT_EQ(log.Count("StreetLightFlare Dark: no lens flare"), 1);
  world_.StepFrames(10);  // seen, then refreshed on a fifth frame
  EXPECT_TRUE(dark.Enabled());
  EXPECT_NEAR(dark.distance, 10, 1e-4f);
  r.transform().SetPosition(BEHIND);
  world_.Step();
  EXPECT_FALSE(dark.Enabled());
}

// A flare under its lamp's renderer leaves the renderer's watcher when destroyed, and a watcher
// destroyed first is simply gone for the flare.
TEST_F(StreetLightsTest, AFlareStopsFollowingWhenEitherSideIsDestroyed) {
  auto& pole = Box({0, 0, 10}, nullptr, "Pole");
  for (bool flareFirst : {true, false}) {
    GameObject* head = GameObject::Create("Head");
    head->transform().SetParent(&pole.transform(), false);
    head->AddComponent<engine::LensFlare>();
    head->AddComponent<StreetLightFlare>();
    auto* watcher = pole.GetComponent<RenderVisibility>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(watcher->onVisibilityChanged.ListenerCount(), 1);
    world_.DestroyImmediate(flareFirst ? head : static_cast<engine::Object*>(watcher));
    if (flareFirst) {
      EXPECT_EQ(watcher->onVisibilityChanged.ListenerCount(), 0);
    }
    pole.transform().SetPosition(BEHIND);
    world_.Step();
    pole.transform().SetPosition({0, 0, 10});
    world_.Step();
    if (!flareFirst) world_.DestroyImmediate(head);
  }
}

}  // namespace
