#pragma once
// Set-up of the mobile controls tests: the shipped mobile-controls prefab on an overlay canvas of
// the default 1920 x 1080 screen, 60 frames a second, the saved game and the kit reset.
#include <memory>

#include "core/game_data.h"
#include "core/register_core.h"
#include "driving/driving_test_support.h"
#include "driving/vexa_mobile_buttons.h"
#include "driving/vexa_settings.h"
#include "engine/assets/prefab.h"
#include "engine/testing/test_support.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/widgets.h"
#include "ui/controls_type_settings.h"

class MobileControlsTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
    RegisterCoreTypes(engine::TypeRegistry::Global());
    world.settings().frameTime = 1.0f / 60.0f;
  }
  void ResetGame() override { GameData::Unload(); }

  /// The prefab made live: its root is "MobileControls".
  Vexa_MobileButtons& MakeControls() {
    prefab_ = engine::Prefab::FromFile(engine::testing::DataPath() / "prefabs" / "ui" / "mobile_controls.json");
    EXPECT_NE(prefab_, nullptr);
    engine::GameObject* go = engine::Instantiate(*prefab_);
    go->SetName("MobileControls");  // as a scene would name it
    return *go->GetComponent<Vexa_MobileButtons>();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

 private:
  std::unique_ptr<engine::Prefab> prefab_;
};
