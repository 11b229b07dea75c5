#pragma once
// Shared set-up of the render tests: a world, the render types and assets read from a temp folder.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"

namespace engine {

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderTypes(TypeRegistry::Global());
    RegisterAssetLoaders();
    Application::SetDataPath(dir_.Path());
    Resources::UnloadAll();
  }
  void TearDown() override { Resources::UnloadAll(); }
  /// Writes data/Resources/<name>.json.
  void WriteAsset(const std::string& name, const std::string& json) { dir_.Write("Resources/" + name + ".json", json); }

  testing::TempDir dir_;
  World world_;
};

}  // namespace engine
