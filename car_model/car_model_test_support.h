#pragma once
// Set-up shared by the car model's tests: a saved-game record on a temporary store, the shipped
// data folder and the registered types.
#include <gtest/gtest.h>

#include "car_model/register_car_model.h"
#include "core/game_data.h"
#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/runtime/application.h"
#include "engine/testing/reset_fixture.h"

class CarModelTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    RegisterCarModelTypes(engine::TypeRegistry::Global());
  }
  void ResetGame() override { GameData::Unload(); }
};
