// The pictures and texts that follow the current car's engine type.
#include <gtest/gtest.h>

#include "car_model/car_services_test_support.h"
#include "car_model/engine_type_sprite_switcher.h"
#include "car_model/fuel_image_switcher.h"
#include "car_model/full_map_fuel_message_switcher.h"
#include "driving/car_record.h"
#include "driving/engine_ui_settings.h"
#include "driving/play_scene_services.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"

namespace {

using SwitchersTest = CarServicesTest;

// Puts all the switchers on one object and runs them with no car, a petrol car and an electric
// car. Values are refreshed on enable, so each check switches the component off and on first.
TEST_F(SwitchersTest, EachEnableShowsThePictureAndTextOfTheCurrentCarsEngine) {
  auto icon = [](const char* name) { return engine::Resources::Load<engine::Sprite>(std::string("Icons/") + name); };
  engine::Sprite* petrolIcon = icon("fuel_petrol");
  engine::Sprite* electricIcon = icon("fuel_electric");
  ASSERT_NE(petrolIcon, nullptr);
  ASSERT_NE(electricIcon, nullptr);
  engine::Sprite* a = icon("crosshair");
  engine::Sprite* b = icon("weapon_bat");

  engine::GameObject* petrol = CarSettings::FindCarById("car_priora")
                                   ->InstantiateGameModel({0, 0.45f, 0}, engine::Quaternion::identity, nullptr);
  engine::GameObject* electric = CarSettings::FindCarById("car_concept")
                                     ->InstantiateGameModel({5, 0.45f, 0}, engine::Quaternion::identity, nullptr);
  CarRecord petrolCar(*petrol), electricCar(*electric);
  ASSERT_EQ(electricCar.engineType, EngineType::Electric);
  // The hook and the engine type source below capture this variable by reference, so assigning it
  // in the loop changes the current car for both without installing them again.
  const CarRecord* current = nullptr;
  PlaySceneServices::Hooks hooks;
  hooks.currentCar = [&] { return current; };
  PlaySceneServices::Install(hooks);
  EngineUISettings::SetCurrentEngineTypeSource([&] { return current ? current->engineType : EngineType::Petrol; });

  engine::GameObject* go = engine::GameObject::Create("Switchers");
  auto& image = go->AddComponent<engine::Image>();
  auto& fuel = go->AddComponent<FuelImageSwitcher>();
  auto& two = go->AddComponent<EngineTypeSpriteSwitcher>();
  auto& one = go->AddComponent<EngineTypeSpriteSwitcher>();
  auto& label = go->AddComponent<engine::Text>();
  auto& message = go->AddComponent<FullMapFuelMessageSwitcher>();
  // All three picture switchers write to the same Image, so each one is toggled and checked before
  // the next overwrites it.
  fuel.image = two.image = one.image = &image;
  message.text = &label;
  two.sprites = {a, b};
  // With a single picture the electric car's type lies past the end of the list, and the clamp
  // must still give the first picture.
  one.sprites = {a};
  struct Case {
    const CarRecord* car;
    // Expected pictures for the fuel icon, the two-picture list and the one-picture list, in that
    // order.
    engine::Sprite *fuel, *two, *one;
    const char* message;
  } cases[] = {{nullptr, petrolIcon, a, a, "full_map_gas_stations"},
               {&petrolCar, petrolIcon, a, a, "full_map_gas_stations"},
               {&electricCar, electricIcon, b, a, "full_map_charging_stations"}};
  for (const Case& c : cases) {
    current = c.car;
    struct Step {
      ImageSwitcher* switcher;
      engine::Sprite* expected;
    } steps[] = {{&fuel, c.fuel}, {&two, c.two}, {&one, c.one}};
    for (const Step& s : steps) {
      s.switcher->SetEnabled(false);
      s.switcher->SetEnabled(true);
      EXPECT_EQ(image.sprite, s.expected);
    }
    message.SetEnabled(false);
    message.SetEnabled(true);
    EXPECT_EQ(label.text, c.message);  // no language loaded: the id itself
  }
  // Both sources refer to locals of this test, so they have to be removed before it returns; a
  // later call would read a dead variable.
  PlaySceneServices::Uninstall();
  EngineUISettings::SetCurrentEngineTypeSource({});
}

}  // namespace
