// The city's two maps and their markers as shipped: zoom steps after a pinch, the minimap's speed
// zoom, the paused opening offline and online, the plan under the roads, and markers that follow
// garages' locks and the player getting into and out of cars.
#include <gtest/gtest.h>

#include <functional>

#include "city/car_map_projectable.h"
#include "city/city_plan.h"
#include "city/interactive_map.h"
#include "car_model/car_state.h"
#include "city/place_map_projectable.h"
#include "core/game_pause.h"
#include "core/scenes/game_controller.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widgets.h"
#include "ownership/cars_window_ui.h"
#include "ownership/garage.h"
#include "ownership/garage_map_projectable.h"
#include "tests/play/city_test_support.h"

namespace {

class CityMapsTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    LoadCity();
    driver = GameController::Instance();
    ASSERT_NE(driver, nullptr);
    fullMap = engine::GameObject::Find("MapCanvas")->transform().Find("Map")->gameObject().GetComponent<InteractiveMap>();
    minimap = engine::GameObject::Find("HudMapCanvas/Minimap")->GetComponent<InteractiveMap>();
    ASSERT_TRUE(fullMap && minimap);
  }
  void TearDown() override {
    GamePause::isMultiplayerConnected = {};
    engine::Time::SetTimeScale(1);
    CityTest::TearDown();
  }

  void OpenMap() {
    ASSERT_TRUE(engine::Widgets::Click("PauseCanvas/Map"));
    ASSERT_TRUE(fullMap->gameObject().ActiveInHierarchy());
  }
  // Lets a zoom step's animation (0.2 s of real time) end.
  void Settle() { world_.StepFrames(20); }

  GameController* driver = nullptr;
  InteractiveMap* fullMap = nullptr;
  InteractiveMap* minimap = nullptr;
};

TEST_F(CityMapsTest, ZoomStepsGoOnFromAPinchAndStayInRange) {
  OpenMap();
  EXPECT_EQ(fullMap->ZoomFactor(), 1);
  struct Case {
    const char* name;
    int startStep;
    std::function<void(InteractiveMap&)> before;
    bool in;
    float expected;
  } cases[] = {
      {"pinch to 3, in", 0, [](InteractiveMap& m) { m.OnZoom(2); }, true, 4},
      {"pinch to 3, out", 0, [](InteractiveMap& m) { m.OnZoom(2); }, false, 2},
      {"step 3, pinch to 1, in", 3, [](InteractiveMap& m) { m.OnZoom(-1000); }, true, 16},
      {"at the largest step, pinch over it, in", 4, [](InteractiveMap& m) { m.OnZoom(1000); }, true, 16},
      {"at step 0, out", 0, [](InteractiveMap&) {}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening again starts at step 0.
    fullMap->gameObject().SetActive(false);
    fullMap->gameObject().SetActive(true);
    for (int i = 0; i < c.startStep; ++i) {
      fullMap->ZoomIn();
      Settle();
    }
    c.before(*fullMap);
    EXPECT_GE(fullMap->ZoomFactor(), 1);
    EXPECT_LE(fullMap->ZoomFactor(), fullMap->MaxZoom());
    c.in ? fullMap->ZoomIn() : fullMap->ZoomOut();
    Settle();
    EXPECT_FLOAT_EQ(fullMap->ZoomFactor(), c.expected);
  }
  EXPECT_EQ(fullMap->MaxZoom(), 16);
}

TEST_F(CityMapsTest, TheMinimapZoomsOutWithTheCarsSpeed) {
  ASSERT_TRUE(driver->CurrentCar);
  minimap->target = driver->CurrentCar.transform.Get();
  engine::Rigidbody& body = *driver->CurrentCar.rigidbody;
  // Default step 1 (zoom 2), largest step 3 (zoom 8).
  struct Case {
    float kmh, targetZoom;
  } cases[] = {{0, 2}, {100, 5}, {200, 8}, {320, 8}};
  for (const Case& c : cases) {
    body.SetVelocity({0, 0, c.kmh / 3.6f});
    minimap->Refresh();
    EXPECT_NEAR(minimap->TargetZoom(), c.targetZoom, 1e-4f) << c.kmh;
  }
}

TEST_F(CityMapsTest, OpeningTheMapOfflinePausesUntilItClosesAndOnlineNot) {
  OpenMap();
  EXPECT_TRUE(fullMap->ShownPaused());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  // Paused, the zoom still animates in real time.
  fullMap->ZoomIn();
  Settle();
  EXPECT_FLOAT_EQ(fullMap->ZoomFactor(), 2);
  fullMap->gameObject().SetActive(false);
  EXPECT_FALSE(fullMap->ShownPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);

  // A later pause of someone else is not undone by the map closing again.
  fullMap->gameObject().SetActive(true);
  engine::Time::SetTimeScale(0);
  fullMap->gameObject().SetActive(false);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Nor is a pause that was already there when the map opened.
  OpenMap();
  fullMap->gameObject().SetActive(false);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  engine::Time::SetTimeScale(1);

  GamePause::isMultiplayerConnected = [] { return true; };
  OpenMap();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  world_.StepFrames(2);
  EXPECT_GT(engine::Time::deltaTime(), 0);
}

TEST_F(CityMapsTest, WorldPointsLandOnTheirKindOfThePlan) {
  OpenMap();
  world_.StepFrames(1);
  for (InteractiveMap* map : {fullMap, minimap}) {
    engine::Texture2D* plan = map->PlanTexture();
    ASSERT_NE(plan, nullptr);
    const engine::Rect picture = map->minimapRect->rect();
    struct Case {
      engine::Vector3 world;
      engine::MapShapeKind kind;
    } cases[] = {{{2.5f, 0, 100}, engine::MapShapeKind::Road},
                 {{-100, 0, -2.5f}, engine::MapShapeKind::Road},
                 {{200, 0, -120}, engine::MapShapeKind::Road},
                 {{40, 0, -27}, engine::MapShapeKind::Water}};
    for (const Case& c : cases) {
      const engine::Vector3 q = map->CalculateScreenPosition(c.world);
      const engine::Vector2 px = CityPlan::PixelOf(picture, *plan, {q.x, q.y});
      EXPECT_EQ(plan->GetPixel(static_cast<int>(px.x), static_cast<int>(px.y)), engine::LocalMapService::ColorOf(c.kind))
          << c.world.x << "," << c.world.z;
    }
  }
  // One drawing serves both pictures.
  EXPECT_EQ(fullMap->PlanTexture(), minimap->PlanTexture());

  // A garage's marker stands where the garage is, one map unit a metre; the zoom is printed.
  auto* shop = engine::GameObject::Find("GarageShop")->GetComponent<GarageMapProjectable>();
  for (InteractiveMap* map : {fullMap, minimap}) {
    auto* rect = map->MarkerObject(*shop)->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition.x, -20, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition.y, 60, 1e-3f);
  }
  auto* zoom = engine::GameObject::Find("MapCanvas/Map/Zoom")->GetComponent<engine::Text>();
  EXPECT_EQ(zoom->text, "x1");
  fullMap->ZoomIn();
  Settle();
  EXPECT_EQ(zoom->text, "x2");
}

TEST_F(CityMapsTest, ReferencePointsSharingACoordinateProjectNothing) {
  minimap->topRight.pos3dTransform = engine::GameObject::Find("MapPoints/SouthWest")->transform();
  engine::LogCapture log;
  minimap->gameObject().SetActive(false);
  minimap->gameObject().SetActive(true);
  EXPECT_EQ(log.Count(engine::LogType::Error, "reference points"), 1);
  EXPECT_FALSE(minimap->HasValidReferencePoints());
  world_.StepFrames(2);
  EXPECT_EQ(minimap->CalculateScreenPosition({100, 0, 100}), engine::Vector3());
  // Its markers and the player's marker are not shown piled up in the centre.
  EXPECT_FALSE(minimap->container->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(minimap->positionRect->gameObject().ActiveInHierarchy());
  EXPECT_TRUE(fullMap->container->gameObject().ActiveSelf());
}

TEST_F(CityMapsTest, MarkersAreOnePerMapAndFollowLocksAndTheCars) {
  auto* place = engine::GameObject::Find("MapPlaces/Lake")->GetComponent<PlaceMapProjectable>();
  ASSERT_NE(place, nullptr);
  const int full = fullMap->MarkerCount(), mini = minimap->MarkerCount();
  place->OnEnable();
  place->OnEnable();
  EXPECT_EQ(fullMap->MarkerCount(), full);
  EXPECT_EQ(minimap->MarkerCount(), mini);
  ASSERT_NE(fullMap->MarkerObject(*place), nullptr);
  EXPECT_EQ(fullMap->MarkerObject(*place)->transform().Parent(), &fullMap->container->transform());

  // The locked shop garage's marker takes clicks only once the garage is unlocked; a click then
  // shows the cars its places hold at that moment.
  auto* shop = engine::GameObject::Find("GarageShop")->GetComponent<Garage>();
  auto* shopMarker = shop->GetComponent<GarageMapProjectable>();
  ASSERT_TRUE(shopMarker && !shop->Unlocked());
  auto buttonOn = [&](InteractiveMap* map) { return map->MarkerObject(*shopMarker)->GetComponent<engine::Button>(); };
  EXPECT_FALSE(buttonOn(fullMap)->IsInteractable());
  shop->SetUnlocked(true);
  Garage::onGarageUnlocked.Raise(shop);
  world_.Step();
  EXPECT_TRUE(buttonOn(fullMap)->Interactable());
  ASSERT_NE(shopMarker->CarsWindow(), nullptr);
  OpenMap();
  EXPECT_TRUE(buttonOn(fullMap)->Click());
  EXPECT_TRUE(shopMarker->CarsWindow()->gameObject().ActiveSelf());
  EXPECT_EQ(shopMarker->CarsWindow()->ShownCars().size(), shop->Places.size());
  // The free garage's car was put in its place after the marker was made: a click reads the
  // places as they are now.
  auto* home = engine::GameObject::Find("GarageFree")->GetComponent<GarageMapProjectable>();
  EXPECT_TRUE(fullMap->MarkerObject(*home)->GetComponent<engine::Button>()->Click());
  const auto& shown = home->CarsWindow()->ShownCars();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE((shown[0] && shown[0]->id == "car_priora") || (shown[1] && shown[1]->id == "car_priora"));
  fullMap->gameObject().SetActive(false);

  // Getting into the car takes its marker off both maps; getting out puts it back.
  ASSERT_TRUE(driver->CurrentCar);
  auto* carMarker = driver->CurrentCar.gameObject->GetComponent<CarMapProjectable>();
  ASSERT_NE(carMarker, nullptr);
  EXPECT_NE(fullMap->MarkerObject(*carMarker), nullptr);
  EXPECT_NE(minimap->MarkerObject(*carMarker), nullptr);
  Vexa_EnterExitCar* enterExit = driver->CurrentCar.enterExit.Get();
  driver->ChangePlayerInCarState(true, enterExit, true);
  world_.StepSeconds(1);
  ASSERT_TRUE(driver->IsPlayerInCar());
  EXPECT_EQ(fullMap->MarkerObject(*carMarker), nullptr);
  EXPECT_EQ(minimap->MarkerObject(*carMarker), nullptr);
  EXPECT_EQ(minimap->target.Get(), driver->CurrentCar.transform.Get());
  driver->CurrentCar.transform->SetPositionAndRotation({0, 0.2f, -30}, engine::Quaternion::identity);
  world_.StepSeconds(1);
  driver->ChangePlayerInCarState(false, enterExit, true);
  world_.StepSeconds(1);
  ASSERT_FALSE(driver->IsPlayerInCar());
  EXPECT_NE(fullMap->MarkerObject(*carMarker), nullptr);
  EXPECT_NE(minimap->MarkerObject(*carMarker), nullptr);
  EXPECT_NE(minimap->target.Get(), driver->CurrentCar.transform.Get());
}

}  // namespace
