#pragma once
// Set-up shared by the car model's tests: a saved-game record on a temporary store, the shipped
// data folder and the registered types.
#include <gtest/gtest.h>

#include "car_model/register_car_model.h"
#include "core/register_core.h"
#include "driving/register_driving.h"
#include "core/game_data.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/runtime/application.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/register_widgets.h"

class CarModelTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    RegisterCarModelTypes(engine::TypeRegistry::Global());
  }
  void ResetGame() override { GameData::Unload(); }
};

// For tests on whole shipped cars: the types their prefabs hold and a loaded record.
class CarPrefabTest : public CarModelTest {
 protected:
  void SetUp() override {
    CarModelTest::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterWidgetTypes(r);
    RegisterCoreTypes(r);
    RegisterDrivingTypes(r);
    GameData::Load();
  }
};
