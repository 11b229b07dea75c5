/*
 * Runs the seasonal present from its ride on the carrier to its payment, in a small city loaded
 * from JSON. A local time server supplies the clock, so each test sets the time first and then
 * loads the city, which makes the season's controller ask for it. One test checks when the season
 * shows; the other follows the drop, the car's pick-up, the popup, the saved day and the present's
 * return on the next day.
 */
#include "services/play/present.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/register_core.h"
#include "core/simple_waypoints_move_object.h"
#include "driving/driving_test_support.h"
#include "engine/assets/scene_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/register_render.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"
#include "services/internet_time_test_support.h"
#include "services/play/new_year_present_controller.h"
#include "services/play/register_services_play.h"
#include "services/register_services.h"
#include "ui/camera_target_manager.h"
#include "ui/register_ui.h"

namespace {

using bonus_test::At;

// A carrier on a straight path (points 5 m apart) holding the present, the season's controller
// with its trigger and two decorations, the marker manager and the popup.
constexpr const char* kCity = R"({"objects": [
  {"name": "Markers", "components": [{"type": "CameraTargetManager"}]},
  {"name": "Popup", "components": [{"type": "GetPresentUI", "popup": "Popup/Panel", "money": "Popup/Panel/Money",
                                    "blueprints": "Popup/Panel/Blueprints"}],
   "children": [{"name": "Panel", "active": false, "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
                 {"type": "TimedPopup", "fade": false}],
     "children": [{"name": "Money", "components": [{"type": "Text"}]}, {"name": "Blueprints", "components": [{"type": "Text"}]}]}]},
  {"name": "Path", "components": [{"type": "Points"}], "children": [
    {"name": "P0", "position": [0, 4, 0]}, {"name": "P1", "position": [0, 4, 5]}, {"name": "P2", "position": [0, 4, 10]},
    {"name": "P3", "position": [0, 4, 15]}]},
  {"name": "Carrier", "position": [0, 4, 0], "components": [{"type": "SimpleWaypointsMoveObject", "waypoints": "Path",
      "speed": 5, "angularSpeed": 360, "isLoop": true}],
   "children": [{"name": "Present", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider", "size": [0.6, 0.6, 0.6]},
       {"type": "Present", "mask": 256, "moveObject": "Carrier", "trigger": "Carrier/Present/Pickup",
        "cameraTargetPosition": "Carrier/Present", "dropPoint": 2, "coins": 300, "blueprints": 3}],
     "children": [{"name": "Pickup", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]}]}]},
  {"name": "Season", "components": [{"type": "NewYearPresentController", "presentObject": "Carrier/Present",
      "triggerObject": "Santa", "newYearContent": ["Deco1", "Deco2"]}]},
  {"name": "Santa"}, {"name": "Deco1"}, {"name": "Deco2"}
]})";

// Loads the test city into the driving world. The component types named in the JSON are registered
// in SetUp, since the scene loader has to find them by name.
class PresentTest : public DrivingTest {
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
    // The controller reads the last bonus day from the game data, so the data is loaded before a
    // city is.
    GameData::Load();
  }
  void ResetGame() override { GameData::Unload(); }

  // A failed assertion in here leaves only this helper, not the calling test, so a test that needs
  // the present checks the pointer itself.
  void LoadCity() {
    ASSERT_NE(engine::SceneManager::LoadSceneFile(scene.Write("city.json", kCity)), nullptr);
    Ground();
    // These frames let the components start and the answer to the time request arrive before a
    // test looks at the season.
    world.StepFrames(5);
    // Looked up anew after each load, as the pointer from an earlier city is no longer valid; it
    // is null when the path finds nothing.
    present = engine::GameObject::Find("Carrier/Present") ? engine::GameObject::Find("Carrier/Present")->GetComponent<Present>() : nullptr;
  }
  // Whether the present, the trigger and the decorations show.
  std::vector<bool> Season() {
    auto* controller = engine::GameObject::Find("Season")->GetComponent<NewYearPresentController>();
    // The reference is tested before the object is asked, so an absent present counts as hidden.
    // Index 0 is the present, 1 the trigger, 2 and 3 the decorations.
    return {controller->presentObject && controller->presentObject->gameObject().ActiveSelf(),
            controller->triggerObject->ActiveSelf(), controller->newYearContent[0]->ActiveSelf(),
            controller->newYearContent[1]->ActiveSelf()};
  }

  engine::testing::TempDir scene;
  // Its `now` is the time the controller receives, so it has to be set before LoadCity.
  bonus_test::TimeServer clock;
  Present* present = nullptr;
};

TEST_F(PresentTest, TheSeasonShowsUntilItsEndAndOnlyWithAnInternetTime) {
  struct Case {
    std::int64_t now;
    bool server;
    std::vector<bool> shown;
  };
  // The last second before the end shows everything and the end itself nothing, as the comparison
  // is strict. The third time lies within the season, so there only the lack of a server keeps
  // things hidden.
  const Case cases[] = {{At(2022, 1, 7, 23, 59, 59), true, {true, true, true, true}},
                        {At(2022, 1, 8), true, {false, false, false, false}},
                        {At(2022, 1, 7, 12), false, {false, false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    clock.now = c.now;
    InternetTimeSettings::UseServer(c.server ? clock.server.Address() : "");
    LoadCity();
    EXPECT_EQ(Season(), c.shown);
  }
}

TEST_F(PresentTest, ThePresentDropsAtItsPointAndPaysOnceToTheCarDrivingIn) {
  // This lies within the season and no present has been taken yet, so the present has to show.
  clock.now = At(2022, 1, 5, 10);
  LoadCity();
  ASSERT_NE(present, nullptr);
  ASSERT_TRUE(present->gameObject().ActiveSelf());
  EXPECT_FALSE(present->trigger->Enabled());
  auto* carrier = engine::GameObject::Find("Carrier")->GetComponent<SimpleWaypointsMoveObject>();
  int reached = -1;
  // A second listener beside the present's own, which tells the test the last point the carrier
  // reached.
  carrier->OnReachPoint.Subscribe([&](int index) { reached = index; });
  // The points are 5 m apart and the speed is 5, so point 2 comes after about two seconds; the
  // bound only ends the loop if the drop fails. The check inside fails if a step passes with point
  // 2 reached and the pick-up still off, so the drop must happen in the very step of the arrival.
  for (int i = 0; i < 600 && !present->trigger->Enabled(); ++i) {
    EXPECT_NE(reached, 2);
    world.Step();
  }
  ASSERT_TRUE(present->trigger->Enabled());
  EXPECT_EQ(reached, 2);
  EXPECT_EQ(present->transform().Parent(), nullptr);
  // Leaving the parent keeps the world position, so right after the drop the present is still
  // where the carrier is.
  EXPECT_NEAR((present->transform().Position() - carrier->transform().Position()).magnitude(), 0, 0.01f);
  EXPECT_FALSE(present->GetComponent<engine::Rigidbody>()->isKinematic);
  // The path runs along z, so the forward push of 1 m/s shows in that component.
  EXPECT_NEAR(present->GetComponent<engine::Rigidbody>()->Velocity().z, 1, 0.1f);
  EXPECT_NE(CameraTargetManager::FindTarget(present->transform()), nullptr);
  world.StepSeconds(2);  // it lands

  // The car brings three colliders into the pick-up zone in the same step.
  engine::Json car = TestCarJson(engine::Json::object(), false);
  // Both bumpers sit at the same z ahead of the car, so they reach the zone together.
  for (float x : {-0.5f, 0.5f})
    car["children"].push_back({{"name", "Bumper"}, {"position", {x, 0.3f, 2.0f}},
                               {"components", {{{"type", "BoxCollider"}, {"size", {0.4, 0.3, 0.3}}}}}});
  // The car starts 6 m short of the place where the present came to rest, on the same line.
  Vexa_CarControllerV3& driven = InstantiateCar(car, {0, 0.45f, present->transform().Position().z - 6});
  SetSpeed(driven, 20);
  // Read before the hit, so that the checks compare differences and do not depend on what the
  // player starts with.
  const int coins = PlayerCoins::Coins(), blueprints = PlayerBlueprints::Blueprints();
  // The reference empties when the present destroys itself, which ends the loop below. The plain
  // pointer must not be used from then on.
  engine::Ref<Present> taken(present);
  for (int i = 0; i < 200 && taken; ++i) world.Step();
  EXPECT_FALSE(taken);
  // Leaves time for a second payment to show up, if there were one.
  world.StepFrames(10);
  // One payment adds 300 coins and 3 blueprints; one for each of the three colliders would add 900
  // and 9.
  EXPECT_EQ(PlayerCoins::Coins(), coins + 300);
  EXPECT_EQ(PlayerBlueprints::Blueprints(), blueprints + 3);
  EXPECT_EQ(engine::GameObject::Find("Popup/Panel/Money")->GetComponent<engine::Text>()->text, "300");
  // Reads the day under the literal key that DayKey produces, so a change to the hash or to
  // LastBonusDayID, which would lose saved days, fails here.
  EXPECT_EQ(GameData::GetInt("-1993532271"), InternetTime::DayNumber(At(2022, 1, 5)));

  struct Reload {
    std::int64_t now;
    bool present;
  };
  // At 22:00 of the same UTC day the present stays away, and at 01:00 of the next it is back
  // though only three hours have passed: the day number counts, not 24 hours. The decorations show
  // both times.
  for (const Reload r : {Reload{At(2022, 1, 5, 22), false}, Reload{At(2022, 1, 6, 1), true}}) {
    clock.now = r.now;
    LoadCity();
    EXPECT_EQ(Season()[0], r.present);
    EXPECT_TRUE(Season()[2]);
  }
}

}  // namespace
