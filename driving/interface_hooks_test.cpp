// The hooks the driving module installs for the interface below it: the fuel hint's engine
// record and the debug screen's fuel and wheel switches, on a real car.
#include <gtest/gtest.h>

#include "core/text_localization.h"
#include "driving/engine_type.h"
#include "driving/engine_ui_settings.h"
#include "driving/gasoline_test_support.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/object/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/debug_screen.h"
#include "ui/fuel_simple_tutorial.h"

namespace {

class InterfaceHooksTest : public GasolineTest {};

TEST_F(InterfaceHooksTest, TheFuelHintShowsTheCurrentEngineTypesRecord) {
  // The case without a car clears the source and expects the petrol text, which makes petrol the
  // fallback; the other case supplies its type through an installed source.
  const struct {
    bool car;
    EngineType type;
    const char* id;
  } cases[] = {{false, EngineType::Petrol, "pick_up_canister_tutorial"},
               {true, EngineType::Electric, "pick_up_battery_tutorial"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // A local copy for the lambda to capture by value, since the installed source is called later,
    // when the hint is shown.
    EngineType type = c.type;
    if (c.car)
      EngineUISettings::SetCurrentEngineTypeSource([type] { return type; });
    else
      EngineUISettings::SetCurrentEngineTypeSource({});
    engine::GameObject* go = engine::GameObject::Create("FuelHint");
    // Kept inactive while components and fields are put in place, so that nothing wakes
    // half-built.
    go->SetActive(false);
    auto& hint = go->AddComponent<FuelSimpleTutorial>();
    hint.id = std::string("fuel_hint_") + c.id;
    hint.messageText.Reset(&go->AddComponent<engine::Text>());
    hint.image.Reset(&go->AddComponent<engine::Image>());
    hint.Show();
    EXPECT_EQ(hint.messageText->text, TextLocalization::Localize(c.id));
    // The expected image is read while this case's source is still installed, so it belongs to the
    // same engine type as the hint.
    EXPECT_EQ(hint.image->sprite, EngineUISettings::CurrentData().pickUpTutorialImage);
  }
  // The source is shared static state; left in place, it would make later tests see an electric
  // car.
  EngineUISettings::SetCurrentEngineTypeSource({});
}

TEST_F(InterfaceHooksTest, TheDebugScreenSetsTheCarsFuelAndSwitchesItsWheels) {
  Gasoline& tank = Fueled({}, false);
  engine::GameObject& car = tank.gameObject();
  DebugScreen::Hooks().setGasoline(car, 0.25f);
  EXPECT_FLOAT_EQ(tank.gasoline, 0.25f);
  const auto wheels = car.GetComponentsInChildren<Vexa_WheelCollider>(true);
  // Without wheels both loops below would pass without checking anything.
  ASSERT_FALSE(wheels.empty());
  // Switched off first, because wheels that start enabled would satisfy the second check even if
  // the hook did nothing.
  DebugScreen::Hooks().setWheelsEnabled(car, false);
  for (auto* wheel : wheels) EXPECT_FALSE(wheel->Enabled());
  DebugScreen::Hooks().setWheelsEnabled(car, true);
  for (auto* wheel : wheels) EXPECT_TRUE(wheel->Enabled());
}

}  // namespace
