#pragma once
// Set-up shared by the fuel tests: the test car and part builders of car_parts_test_support.h,
// a Gasoline for a car id, the saved-game record on the fixture's temporary store, and the core types.
#include <functional>
#include <string>

#include "core/game_data.h"
#include "core/register_core.h"
#include "driving/car_parts_test_support.h"
#include "driving/gasoline.h"
#include "engine/platform/analytics.h"
#include "engine/store/key_value_store.h"

class GasolineTest : public CarPartsTest {
 protected:
  using Car = Vexa_CarControllerV3;

  void SetUp() override {
    CarPartsTest::SetUp();
    RegisterCoreTypes(engine::TypeRegistry::Global());
  }
  void ResetGame() override {
    GameData::Unload();
    engine::LocalAnalytics::Instance().Reset();
  }

  /// The test car with a tank for carId; `setup` sets the tank's fields before it wakes and
  /// loads. The car starts with its engine running when `running`.
  Gasoline& Fueled(const engine::Json& controller, bool running, const std::function<void(Gasoline&)>& setup = {},
                   const char* carId = "car_a") {
    Car& car = MakeCar(controller);
    Car::SetEngineRunning(car, running);
    car.gameObject().SetActive(false);
    auto& tank = car.gameObject().AddComponent<Gasoline>();
    tank.carId = carId;
    if (setup) setup(tank);
    car.gameObject().SetActive(true);
    return tank;
  }
  static engine::Json Controlled() { return engine::Json{{"canControl", true}}; }
  /// The record as stored under "save.tz".
  static GameData Stored() {
    return GameData::FromJson(engine::KeyValueStore::Instance().GetString(GameData::FILE_NAME));
  }
};
