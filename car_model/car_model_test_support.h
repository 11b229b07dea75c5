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
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"

class CarModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::KeyValueStore::SetDefaultFolder(dir_.Path());
    engine::KeyValueStore::CloseInstance();
    GameData::Unload();
    engine::RegisterAssetLoaders();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
    RegisterCarModelTypes(engine::TypeRegistry::Global());
    engine::Application::SetDataPath(engine::testing::DataPath());
    engine::Resources::UnloadAll();
  }
  void TearDown() override {
    engine::Resources::UnloadAll();
    GameData::Unload();
    engine::KeyValueStore::CloseInstance();
    engine::KeyValueStore::SetDefaultFolder({});
  }

  engine::testing::TempDir dir_;
};
