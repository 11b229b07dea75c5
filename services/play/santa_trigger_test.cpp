/*
 * Plays the whole night sequence twice, once for a car with several colliders and once for a
 * walker, and looks at the scene at chosen moments. Both runs must fade the screen, switch the
 * movers and turn the sun, but only the car may be moved to the target. The checks depend on the
 * timing of the sequence: 0.5 s of fade, then 1 s of waiting, then the end.
 */
#include "services/play/santa_trigger.h"

#include <gtest/gtest.h>

#include "core/gui_group.h"
#include "core/register_core.h"
#include "core/waypoints_move_object.h"
#include "driving/driving_test_support.h"
#include "engine/assets/scene_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/register_render.h"
#include "engine/widgets/register_widgets.h"
#include "services/play/register_services_play.h"
#include "services/register_services.h"
#include "ui/environment_controller.h"
#include "ui/register_ui.h"

namespace {

// The zone across the road at z = 10, the sleigh's two movers, the bells, the fade panel, the
// spot the car is put at and the day and night cycle at noon.
constexpr const char* kScene = R"({"objects": [
  {"name": "Sun", "components": [{"type": "Light"}]},
  {"name": "Environment", "components": [{"type": "EnvironmentController", "sun": "Sun"}]},
  {"name": "Path", "components": [{"type": "Points"}], "children": [{"name": "P0", "position": [30, 5, 0]},
                                                                 {"name": "P1", "position": [30, 5, 20]}]},
  {"name": "Sleigh", "position": [30, 5, 0], "components": [{"type": "Rigidbody", "isKinematic": true},
      {"type": "WaypointsMoveObject", "waypoints": "Path"}, {"type": "SimpleWaypointsMoveObject", "waypoints": "Path"},
      {"type": "WaypointsSwitcher", "main": "Sleigh", "additional": "Sleigh"}]},
  {"name": "Bells", "components": [{"type": "AudioSource"}, {"type": "DelayedLoopSound", "source": "Bells", "delay": 10}]},
  {"name": "Fade", "active": false, "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
                                                   {"type": "GUIGroup", "fade": false, "fadeDuration": 0.5}]},
  {"name": "Target", "position": [-20, 0.45, 40]},
  {"name": "Santa", "position": [0, 1, 10], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [6, 2, 2]},
      {"type": "SantaTrigger", "mask": 768, "switcher": "Sleigh", "santaSound": "Bells", "preloader": "Fade", "target": "Target"}]}
]})";

// Adds to the driving world the component types that the scene's JSON names; they must be
// registered before it is loaded.
class SantaTriggerTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterRenderTypes(r);
    engine::RegisterWidgetTypes(r);
    RegisterCoreTypes(r);
    RegisterUiTypes(r);
    RegisterServices(r);
    RegisterServicesPlayTypes(r);
  }
  engine::testing::TempDir scene;
};

TEST_F(SantaTriggerTest, OneEntryStagesTheNightOnceAndPutsACarAtTheSpot) {
  // The scene is loaded afresh for each run, since the trigger switches itself off at the end of
  // the sequence.
  for (bool byCar : {true, false}) {
    SCOPED_TRACE(byCar);
    ASSERT_NE(engine::SceneManager::LoadSceneFile(scene.Write("santa.json", kScene)), nullptr);
    Ground();
    world.StepFrames(2);
    // Starts the sun far from -90, so that the night angle checked later has to come from the
    // sequence.
    EnvironmentController::Instance()->SetSunAngle(60);
    auto* trigger = engine::GameObject::Find("Santa")->GetComponent<SantaTrigger>();
    auto* main = engine::GameObject::Find("Sleigh")->GetComponent<WaypointsMoveObject>();
    GUIGroup* fade = trigger->preloader.Get();
    // Only the change against this value is checked, so it does not matter which mover the scene
    // starts with.
    const bool mainBefore = main->Enabled();
    engine::Transform* entering = nullptr;
    if (byCar) {
      // Three colliders of one car reach the zone in the same step.
      engine::Json car = TestCarJson(engine::Json::object(), false);
      for (float x : {-0.5f, 0.5f})
        car["children"].push_back({{"name", "Bumper"}, {"position", {x, 0.3f, 2.0f}},
                                   {"components", {{{"type", "BoxCollider"}, {"size", {0.4, 0.3, 0.3}}}}}});
      // The bumpers' front is at z = 4 + 2 + 0.15 = 6.15 and the zone begins at 10 - 1 = 9, so the
      // car has under 3 m to go.
      Vexa_CarControllerV3& driven = InstantiateCar(car, {0, 0.45f, 4});
      SetSpeed(driven, 30);
      entering = &driven.transform();
    } else {
      engine::GameObject* walker = engine::GameObject::Create("Walker");
      // The mask 768 is 256 + 512, the bits of layers 8 and 9, so a walker on layer 9 is let in.
      walker->SetLayer(9);
      walker->transform().SetPosition({0, 1, 7});
      walker->AddComponent<engine::BoxCollider>().size = {0.5f, 1.8f, 0.5f};
      auto& body = walker->AddComponent<engine::Rigidbody>();
      // Without gravity it glides straight on. Its front is at z = 7.25, so at 4 m/s it covers the
      // 1.75 m to the zone in about 0.44 s.
      body.useGravity = false;
      body.SetVelocity({0, 0, 4});
      entering = &walker->transform();
    }
    // The bound ends the loop if nothing enters; the assertion after it then stops the test.
    for (int i = 0; i < 100 && !trigger->Running(); ++i) world.Step();
    ASSERT_TRUE(trigger->Running());
    EXPECT_TRUE(fade->IsShown());
    // Just past the 0.5 s fade: the changes behind the panel are made, while the wait of 1 s that
    // follows is still running.
    world.StepSeconds(0.55f);
    EXPECT_EQ(main->Enabled(), !mainBefore);
    // The difference is taken around the circle, so an angle given as 270 equals -90 as well.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(EnvironmentController::Instance()->SunAngle(), -90), 0, 1);
    const float toTarget = (entering->Position() - engine::Vector3(-20, 0.45f, 40)).magnitude();
    if (byCar) {
      EXPECT_LT(toTarget, 0.5f);
      // Brings the car to 1.15 s after its entry, still before the end at about 1.5 s, so the zone
      // must be active below for both runs.
      world.StepSeconds(0.6f);
      EXPECT_LT(entering->GetComponent<engine::Rigidbody>()->Velocity().magnitude(), 0.1f);
    } else {
      // The walker has no car controller, so it stays near the zone, about 20 m from the target in
      // x alone.
      EXPECT_GT(toTarget, 10);
    }
    EXPECT_TRUE(trigger->gameObject().ActiveSelf());
    // Takes the car to 2.15 s and the walker to 1.55 s, both past the end of the sequence.
    world.StepSeconds(1);
    EXPECT_FALSE(trigger->gameObject().ActiveSelf());
    EXPECT_FALSE(fade->IsShown());
    // Read once more because a second switch after the first check would have turned the mover
    // back.
    EXPECT_EQ(main->Enabled(), !mainBefore);
  }
}

}  // namespace
