#pragma once
// Set-up shared by the tests of the city's car zones and trailers: the driving test world (real
// physics, one step per frame, the shipped data, the test car), the city's, core's and widget
// types, and a fresh saved-game record per test.
#include <gtest/gtest.h>

#include "car_model/register_car_model.h"
#include "city/register_city.h"
#include "core/game_data.h"
#include "core/register_core_services.h"
#include "driving/driving_test_support.h"
#include "engine/render/register_render.h"
#include "engine/widgets/register_widgets.h"

class CityCarTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    RegisterCarModelTypes(engine::TypeRegistry::Global());
    RegisterCityTypes(engine::TypeRegistry::Global());
  }
  void ResetGame() override { GameData::Unload(); }

  /// A new active object at a position.
  static engine::GameObject& Make(const char* name, const engine::Vector3& at = {}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    return *go;
  }
};
