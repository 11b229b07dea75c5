#pragma once
// Shared set-up of the render tests: a world, the render types and assets read from a temp folder.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/test_support.h"

namespace engine {

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderTypes(TypeRegistry::Global());
    RegisterAssetLoaders();
    Application::SetDataPath(dir_.Path());
    Resources::UnloadAll();
    // The chosen quality level is stored: keep it in this test's own store.
    KeyValueStore::CloseInstance();
    KeyValueStore::SetDefaultFolder(store_.Path());
  }
  void TearDown() override {
    Resources::UnloadAll();
    KeyValueStore::CloseInstance();
    KeyValueStore::SetDefaultFolder({});
  }
  /// Writes data/Resources/<name>.json.
  void WriteAsset(const std::string& name, const std::string& json) { dir_.Write("Resources/" + name + ".json", json); }

  testing::TempDir dir_;
  testing::TempDir store_;
  World world_;
};

}  // namespace engine
