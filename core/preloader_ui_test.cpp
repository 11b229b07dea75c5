/*
 * Runs a caller routine against the loading screen in a stepped world and checks when ShowAsync
 * lets it go on: after the panel's fade, and also when the loading screen is disabled during the
 * wait.
 */
#include "core/preloader_ui.h"

#include <gtest/gtest.h>

#include "core/register_core_ui.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/widgets/register_widgets.h"

namespace {

using engine::GameObject;

// A mission screen that waits for the loading screen.
class Caller : public engine::Behaviour {
 public:
  PreloaderUI* preloader = nullptr;
  // Time at which the wait ended; a negative value means the routine is still waiting.
  float doneAt = -1;
  engine::Routine Prepare() {
    co_await preloader->ShowAsync();
    doneAt = engine::Time::time();
  }
};

TEST(PreloaderUITest, ShowWaitsTheFadeThenOneFrameAndEndsWhenDisabled) {
  engine::RegisterWidgetTypes(engine::TypeRegistry::Global());
  RegisterCoreUiTypes(engine::TypeRegistry::Global());
  engine::World world;
  GameObject* panel = GameObject::Create("Preloader");
  auto& group = panel->AddComponent<GUIGroup>();
  group.fadeDuration = 0.5f;
  panel->SetActive(false);
  auto& preloader = GameObject::Create("Loading")->AddComponent<PreloaderUI>();
  preloader.guiGroup = &group;
  auto& caller = GameObject::Create("Screen")->AddComponent<Caller>();
  caller.preloader = &preloader;
  caller.StartRoutine(caller.Prepare());
  EXPECT_TRUE(group.IsShown());
  world.StepSeconds(0.45f);
  EXPECT_LT(caller.doneAt, 0);
  // The steps total 0.65 s here against a 0.5 s fade: the check after 0.45 s falls inside the
  // fade, the next one past it and the extra frame.
  world.StepSeconds(0.2f);
  EXPECT_GE(caller.doneAt, 0.5f);

  // Disabling the loading screen stops its work and releases the waiting caller.
  caller.doneAt = -1;
  caller.StartRoutine(caller.Prepare());
  preloader.SetEnabled(false);
  world.Step();
  EXPECT_GE(caller.doneAt, 0);
}

}  // namespace
