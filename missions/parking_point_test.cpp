#include "missions/missions_test_types.h"
#include "missions/parking_point.h"

#include <gtest/gtest.h>

#include "car_model/car_settings.h"
#include "core/game_data.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "city/trailer_connection.h"
#include "missions/attach_trailer_to_car_parking_point_action.h"
#include "missions/moving_parking_car_controller.h"
#include "missions/parking_mission.h"
#include "missions/parking_mission_content_config.h"
#include "car_model/renderer_holder.h"
#include "missions/parking_mission_config.h"
#include "missions/parking_mission_obstacle.h"
#include "missions/place_car_into_trailer_parking_point_action.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The real plain course, loaded as the mission loads it.
class ParkingPointTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::Yes);
    GameData::Load();
    Load("course_01");
  }
  void Load(const char* name) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(std::string("MissionContent/Parking/") + name);
    ASSERT_TRUE(prefab) << name;
    course = engine::Instantiate(*prefab);
    ASSERT_TRUE(course) << name;
  }
  void ResetGame() override { GameData::Unload(); }

  ParkingPoint& Place(const char* name) {
    return *course->transform().Find(std::string("Places/") + name)->GetComponent<ParkingPoint>();
  }
  Vector3 At(const char* path) { return course->transform().Find(path)->Position(); }
  // Runs a resize to its end.
  void Resize(ParkingPoint& point, Vector3 size) {
    point.StartRoutine(point.SetSizeAsync(size));
    world.StepFrames(6);
  }

  engine::World world;
  GameObject* course = nullptr;
};

TEST_F(ParkingPointTest, TheBoundsBoxIsHiddenAndTheMarkingShowsTheCarsState) {
  ParkingPoint& place = Place("Place1");
  EXPECT_FALSE(course->transform().Find("Places/Place1/Bounds")->gameObject().ActiveSelf());
  EXPECT_NEAR(place.GetBounds().size().x, 3, 1e-4f);  // measured although hidden
  const struct {
    bool inPlace, right;
    engine::Color colour;
  } cases[] = {{true, true, {0, 1, 0, 1}},
               {true, false, {1, 0, 0, 1}},
               {false, true, {1, 0.92156863f, 0.015686275f, 1}},
               {false, false, {1, 0.92156863f, 0.015686275f, 1}}};
  for (const auto& c : cases) {
    place.SetState(c.inPlace, c.right);
    const engine::Color shown = place.material->GetColor(ParkingPoint::MATERIAL_COLOR);
    EXPECT_EQ(shown, c.colour) << c.inPlace << c.right;
  }
  // The marking's own copy: the other places keep theirs.
  EXPECT_NE(place.material.Get(), Place("Place2").material.Get());
}

// A unit-scale place whose box measures 4 x 1 x 6, resized to 4.4 x 1 x 6.4: the scale is the
// ratio, the side decoration moves out by (1.1 + 1) / 2, the lengthways by (1.0667 + 1) / 2.
TEST_F(ParkingPointTest, AResizeScalesThePlaceAndStretchesItsDecoration) {
  ParkingPoint& place = Place("Place1");  // at (0, 0, 12), facing +z
  course->transform().Find("Places/Place1/Bounds")->SetLocalScale({4, 1, 6});
  const Vector3 left = At("Decoration/Place1Left");
  const Vector3 right = At("Decoration/Place1Right");
  const Vector3 front = At("Decoration/Place1Front");
  Resize(place, {4.4f, 1, 6.4f});
  const Vector3 scale = place.transform().LocalScale();
  EXPECT_NEAR(scale.x, 1.1f, 1e-4f);
  EXPECT_NEAR(scale.y, 1, 1e-4f);
  EXPECT_NEAR(scale.z, 6.4f / 6, 1e-4f);
  EXPECT_NEAR(place.size().z, 6.4f, 1e-6f);
  EXPECT_NEAR(At("Decoration/Place1Left").x, left.x * 1.05f, 1e-3f);
  EXPECT_NEAR(At("Decoration/Place1Right").x, right.x * 1.05f, 1e-3f);
  EXPECT_NEAR(At("Decoration/Place1Left").z, 12, 1e-3f);
  EXPECT_NEAR(At("Decoration/Place1Front").z - 12, (front.z - 12) * (1 + 6.4f / 6) / 2, 1e-3f);
  EXPECT_NEAR(At("Decoration/Place1Front").x, 0, 1e-3f);
}

// A turned place resolves its decoration in its own axes and gets its rotation back after the
// unrotated measure; its own size again changes nothing.
TEST_F(ParkingPointTest, ATurnedPlaceStretchesAlongItsOwnAxesAndItsOwnSizeMovesNothing) {
  engine::Destroy(*course);
  Load("course_fixed_01");
  ParkingPoint& place = Place("Place3");  // at (0, 0, 26), facing +x: its right is -z
  const Vector3 front = At("Decoration/Place3Front");
  const Vector3 left = At("Decoration/Place3Left");
  Resize(place, {3, 2, 5});  // its measured size
  EXPECT_NEAR(place.transform().LocalScale().x, 1, 1e-4f);
  EXPECT_NEAR(place.transform().LocalScale().z, 1, 1e-4f);
  EXPECT_NEAR(Vector3::Distance(At("Decoration/Place3Front"), front), 0, 1e-3f);
  Resize(place, {6, 2, 10});
  EXPECT_NEAR(place.transform().EulerAngles().y, 90, 1e-3f);
  EXPECT_NEAR(At("Decoration/Place3Front").x, front.x * 1.5f, 1e-3f);
  EXPECT_NEAR(At("Decoration/Place3Front").z, 26, 1e-3f);
  EXPECT_NEAR(At("Decoration/Place3Left").z - 26, (left.z - 26) * 1.5f, 1e-3f);
  EXPECT_NEAR(At("Decoration/Place3Left").x, 0, 1e-3f);
  // An object right at the place does not move.
  GameObject* centre = GameObject::Create("Centre");
  centre->transform().SetPosition(place.transform().Position());
  place.UpdateDependedObject(centre->transform(), place.transform().Position(), {2, 1, 2});
  EXPECT_NEAR(Vector3::Distance(centre->transform().Position(), place.transform().Position()), 0, 1e-5f);
}

// A box that measures nothing along an axis keeps scale 1 there (warned); a missing
// decoration entry is warned and the others still move.
TEST_F(ParkingPointTest, AFlatBoxAndAMissingDecorationAreWarnedAndSkipped) {
  ParkingPoint& place = Place("Place1");
  course->transform().Find("Places/Place1/Bounds")->SetLocalScale({3, 0, 5});
  place.sideDependedObjects.insert(place.sideDependedObjects.begin(), engine::Ref<engine::Transform>());
  const Vector3 right = At("Decoration/Place1Right");
  engine::LogCapture log;
  Resize(place, {3.3f, 2, 5});
  EXPECT_NEAR(place.transform().LocalScale().y, 1, 1e-6f);
  EXPECT_NEAR(place.transform().LocalScale().x, 1.1f, 1e-4f);
  EXPECT_TRUE(log.Contains("measures 0 along y"));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "Parking point Place1 has NULL depended object!"), 1);
  EXPECT_NEAR(At("Decoration/Place1Right").x, right.x * 1.05f, 1e-3f);
}

// Obstacles give the navigation obstacle's box around their position, unrotated.
TEST_F(ParkingPointTest, AnObstacleGivesItsNavigationObstaclesBox) {
  auto* cone = course->transform().Find("Obstacles/ConeA")->GetComponent<ParkingMissionObstacle>();
  ASSERT_TRUE(cone);
  const engine::Bounds box = cone->bounds();
  EXPECT_NEAR(box.center.y, 0.35f, 1e-4f);
  EXPECT_NEAR(box.center.z, 30, 1e-4f);
  EXPECT_NEAR(box.size().x, 0.4f, 1e-4f);
  EXPECT_NEAR(box.size().y, 0.7f, 1e-4f);
}

// The actions log what they cannot do and leave the car as it was.
TEST_F(ParkingPointTest, TheActionsLogWhatTheyCannotDo) {
  GameObject* car = CarSettings::FindCarById("car_priora")->InstantiateGameModel({30, 0.5f, 0}, {}, nullptr);
  // The shipped cars carry a hitch: this one loses it, to be a car that cannot pull.
  for (auto* hitch : car->GetComponentsInChildren<TrailerConnection>()) engine::Destroy(hitch);
  world.Step();
  CarManagerCar record(*car);
  GameObject* holder = GameObject::Create("Actions");
  auto& attach = holder->AddComponent<AttachTrailerToCarParkingPointAction>();
  auto& load = holder->AddComponent<PlaceCarIntoTrailerParkingPointAction>();
  ParkingMission& mission = GameObject::Create("Mission")->AddComponent<ParkingMission>();
  const int children = car->transform().ChildCount();
  engine::LogCapture log;
  attach.DoAction(mission, record);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot find trailer connection in current car " + car->Name()), 1);
  load.carId = "no_such_car";
  load.DoAction(mission, record);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot find car with id no_such_car"), 1);
  load.carId = "car_hatch";
  load.DoAction(mission, record);  // no trailer under the car
  EXPECT_TRUE(log.Contains("Cannot place car car_hatch: no trailer under current car"));
  EXPECT_EQ(car->transform().ChildCount(), children);
}

// The configuration: groups in order, the first holding the car wins; bad text is empty.
TEST_F(ParkingPointTest, TheConfigurationFindsTheFirstGroupOfACar) {
  const ParkingMissionConfig config = ParkingMissionConfig::Parse(R"({"configs": [
      {"name": "small", "cars": ["a", "b"], "additionalReward": 100,
       "pointSizeWithTrailer": {"x": 3, "y": 11}, "pointSizeWithLargeTrailer": {"x": 3.5, "y": 13}},
      {"name": "again", "cars": ["b", "c"], "additionalReward": 200,
       "pointSizeWithTrailer": {"x": 3.2, "y": 10}, "pointSizeWithLargeTrailer": {"x": 3.4, "y": 14}}]})");
  ASSERT_EQ(config.configs.size(), 2u);
  EXPECT_EQ(config.GetForCar("b")->name, "small");
  EXPECT_EQ(config.GetForCar("c")->additionalReward, 200);
  EXPECT_EQ(config.GetForCar("d"), nullptr);
  EXPECT_EQ(config.LargestPointSizeWithTrailer(), engine::Vector2(3.2f, 11));
  EXPECT_EQ(config.LargestPointSizeWithLargeTrailer(), engine::Vector2(3.5f, 14));
  engine::LogCapture log;
  EXPECT_TRUE(ParkingMissionConfig::Parse("{configs: oops").configs.empty());
  EXPECT_TRUE(ParkingMissionConfig::Parse("{}").configs.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot parse parking missions config"), 1);
}

// The course's leaving car drives off once, for a car only, speeding up and slowing to a stop on
// its target.
TEST_F(ParkingPointTest, AParkedCarDrivesOffOnceWhenACarComesClose) {
  auto* mover = course->transform().Find("Movers/Leaving")->GetComponent<MovingParkingCarController>();
  ASSERT_TRUE(mover);
  engine::Transform& car = *mover->movingCar;
  const Vector3 start = car.Position();
  const Vector3 target = mover->targetPoint->Position();
  GameObject* walker = GameObject::Create("Walker");
  walker->SetLayer(11);
  auto& walkerCollider = walker->AddComponent<engine::BoxCollider>();
  mover->OnTriggerEnter(walkerCollider);
  world.StepFrames(10);
  EXPECT_FALSE(mover->isCarMoving);
  EXPECT_EQ(car.Position(), start);
  GameObject* driver = GameObject::Create("Driver");
  driver->SetLayer(8);
  auto& driverCollider = driver->AddComponent<engine::BoxCollider>();
  mover->OnTriggerEnter(driverCollider);
  EXPECT_TRUE(mover->isCarMoving);
  // The first step is the curve's start, 0.01 m.
  EXPECT_NEAR(Vector3::Distance(car.Position(), start), 0.01f, 1e-4f);
  // Halfway the steps are the fastest; the car stops on the target and stays.
  world.StepFrames(2000);
  EXPECT_NEAR(Vector3::Distance(car.Position(), target), 0, 1e-3f);
  mover->OnTriggerEnter(driverCollider);
  world.StepFrames(10);
  EXPECT_NEAR(Vector3::Distance(car.Position(), target), 0, 1e-3f);
}

// Every course is whole: a spawn point, places with their marking, box and decoration, boxed
// obstacles, tinted parked cars and a trailer course whose second place hitches and loads.
TEST_F(ParkingPointTest, EveryCourseIsWhole) {
  for (const char* name : {"course_01", "course_trailer_01", "course_fixed_01"}) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(std::string("MissionContent/Parking/") + name);
    ASSERT_TRUE(prefab) << name;
    GameObject* root = engine::Instantiate(*prefab);
    ASSERT_TRUE(root) << name;
    auto* config = root->GetComponent<ParkingMissionContentConfig>();
    ASSERT_TRUE(config && config->spawnPoint) << name;
    const auto points = root->GetComponentsInChildren<ParkingPoint>();
    ASSERT_GE(points.size(), 3u) << name;
    for (ParkingPoint* point : points) {
      EXPECT_TRUE(point->placeRenderer && point->boundsRenderer && point->material) << name;
      EXPECT_FALSE(point->sideDependedObjects.empty()) << name;
      EXPECT_FALSE(point->indirectDependedObjects.empty()) << name;
      for (const auto& o : point->sideDependedObjects) EXPECT_TRUE(o) << name;
      for (const auto& o : point->indirectDependedObjects) EXPECT_TRUE(o) << name;
    }
    for (ParkingMissionObstacle* obstacle : root->GetComponentsInChildren<ParkingMissionObstacle>())
      EXPECT_GT(obstacle->bounds().size().x, 0) << name;
    EXPECT_FALSE(root->GetComponentsInChildren<CarChasisRenderer>(true).empty()) << name;
    const bool trailerCourse = std::string(name) == "course_trailer_01";
    EXPECT_EQ(points[2]->type, trailerCourse ? ParkingPoint::Type::WithTrailer : ParkingPoint::Type::Default) << name;
    EXPECT_EQ(points[1]->GetComponent<AttachTrailerToCarParkingPointAction>() != nullptr, trailerCourse) << name;
    if (trailerCourse) {
      EXPECT_TRUE(points[1]->GetComponent<AttachTrailerToCarParkingPointAction>()->trailer) << name;
      EXPECT_TRUE(CarSettings::FindCarById(points[1]->GetComponent<PlaceCarIntoTrailerParkingPointAction>()->carId));
    } else {
      auto* mover = root->GetComponentInChildren<MovingParkingCarController>();
      ASSERT_TRUE(mover && mover->movingCar && mover->targetPoint) << name;
    }
  }
}

}  // namespace
