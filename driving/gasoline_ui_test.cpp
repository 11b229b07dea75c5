/*
 * Checks the fuel display on a small hierarchy of its own: an icon, a gauge fill and a listener
 * that records the levels sent. MakeDisplay wires the parts while the root is inactive, then the
 * tests step the world and read the recorded levels, the gauge's colour and the icon's scale. The
 * tank comes from the fuel fixture and its level is set by hand.
 */
#include "driving/gasoline_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "driving/gasoline_image_fill_gradient.h"
#include "driving/gasoline_test_support.h"
#include "engine/object/transform.h"
#include "engine/widgets/image.h"
#include "engine/widgets/register_widgets.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class GasolineUITest : public GasolineTest {
 protected:
  void SetUp() override {
    GasolineTest::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
  }
  /// A fuel display with its icon at scale 2 and a gauge fill below it.
  GasolineUI& MakeDisplay(Gasoline* shown) {
    GameObject* go = GameObject::Create("Fuel");
    // Kept inactive until the indicator is set, because the display takes the icon's scale of 2 as
    // its base when it wakes.
    go->SetActive(false);
    GameObject* icon = GameObject::Create("Icon");
    icon->transform().SetParent(&go->transform(), false);
    icon->transform().SetLocalScale({2, 2, 2});
    GameObject* fill = GameObject::Create("Fill");
    fill->transform().SetParent(&go->transform(), false);
    fill->AddComponent<engine::Image>().SetFillAmount(0.5f);
    gauge = &fill->AddComponent<GasolineImageFillGradient>();
    // Red at 0 and green at 1, so the fill of 0.5 has a colour of its own, halfway between them.
    gauge->gradient.SetKeys({{engine::Color(1, 0, 0, 1), 0}, {engine::Color(0, 1, 0, 1), 1}}, {{1, 0}, {1, 1}});
    auto& ui = go->AddComponent<GasolineUI>();
    ui.indicator = &icon->transform();
    ui.gasoline = shown;
    ui.onGasolineChanged.AddListener([this](float level) { reported.push_back(level); });
    go->SetActive(true);
    return ui;
  }
  GasolineImageFillGradient* gauge = nullptr;
  std::vector<float> reported;
};

TEST_F(GasolineUITest, TheGaugeHearsTheShownLevelEveryTwentiethFrameAndFullWithoutAUsableTank) {
  enum class Tank { Shown, Disabled, None };
  struct Case {
    const char* name;
    Tank tank;
    float level, reported;
    bool grey;
  };
  const Case cases[] = {
      {"shown", Tank::Shown, 0.4f, 0.4f, false},
      {"disabled", Tank::Disabled, 0.4f, 1, true},
      {"none", Tank::None, 0.4f, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reported.clear();
    Gasoline& tank = Fueled({}, false);
    tank.gasoline = c.level;
    if (c.tank == Tank::Disabled) tank.SetEnabled(false);
    GasolineUI& ui = MakeDisplay(c.tank == Tank::None ? nullptr : &tank);
    for (int i = 0; i < 60; ++i) world.Step();
    // 60 frames at one report every 20 give three equal entries.
    EXPECT_EQ(reported, std::vector<float>(3, c.reported));
    // The colour follows the image's fill amount, which stays 0.5 here, and not the reported
    // level. Grey marks a tank that exists but is disabled; without a tank the gradient colour
    // stays.
    const engine::Color expected = c.grey ? gauge->disabledColor : gauge->gradient.Evaluate(0.5f);
    EXPECT_EQ(gauge->GetComponent<engine::Image>()->color, expected);
    engine::DestroyImmediate(&tank.gameObject());
    engine::DestroyImmediate(&ui.gameObject());
  }
}

TEST_F(GasolineUITest, TheIconPulsesWhileTheTankIsEmpty) {
  Gasoline& tank = Fueled({}, false, [](Gasoline& g) { g.useSpeed = 0.01f; });
  GasolineUI& ui = MakeDisplay(&tank);
  engine::Transform& icon = *ui.indicator;
  struct Case {
    float level, smallest, largest;
  };
  // 120 frames of 1/50 s: the pulse timer goes up to 1 and back to 0 more than once.
  for (Case c : {Case{0.5f, 2, 2}, Case{0.005f, 2, 2.4f}, Case{-0.01f, 2, 2.4f}}) {
    SCOPED_TRACE(c.level);
    tank.gasoline = c.level;
    // Start values outside the possible scales, so the first frame replaces both.
    float smallest = 100, largest = 0;
    int rises = 0;
    float last = icon.LocalScale().x;
    for (int i = 0; i < 120; ++i) {
      world.Step();
      const float x = icon.LocalScale().x;
      smallest = std::min(smallest, x);
      largest = std::max(largest, x);
      if (x > last) ++rises;
      last = x;
      EXPECT_FLOAT_EQ(icon.LocalScale().y, x);
    }
    EXPECT_NEAR(smallest, c.smallest, 0.02f);
    EXPECT_NEAR(largest, c.largest, 0.02f);
    if (c.largest > c.smallest) {
      // A swing up and down takes about 100 frames, 50 of them rising. The other 20 may rise or
      // fall depending on where the timer stood, which gives roughly 50 to 70 rises.
      EXPECT_GT(rises, 40);
      EXPECT_LT(rises, 80);  // it swells and shrinks, not only swells
    }
  }
}

}  // namespace
