// The shipped parking configuration against the shipped catalogue: read once, every car in a
// group, and each group's trailer places hold its cars with the courses' trailers.
#include <gtest/gtest.h>

#include <algorithm>

#include "car_model/car_settings.h"
#include "driving/car_behaviour.h"
#include "engine/log/debug.h"
#include "engine/render/renderer.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/missions_test_types.h"
#include "missions/parking_mission.h"

namespace {

class ParkingMissionConfigDataTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::No);
  }
  // The unrotated size of the car's combined body, as the parking mission measures it.
  engine::Vector3 BodySize(const CarState& car) {
    engine::GameObject* go = car.InstantiateGameModel({0, 50, 0}, engine::Quaternion::identity, nullptr);
    if (!go) return {};
    auto* behaviour = go->GetComponent<CarBehaviour>();
    engine::Transform* body = behaviour && behaviour->combinedChasis ? behaviour->combinedChasis.Get() : &go->transform();
    auto* renderer = body->gameObject().GetComponentInChildren<engine::Renderer>(true);
    const engine::Vector3 size = renderer ? renderer->bounds().size() : engine::Vector3{};
    engine::DestroyImmediate(go);
    return size;
  }
  engine::World world;
};

TEST_F(ParkingMissionConfigDataTest, TheConfigIsReadOnceAndEveryCatalogueCarsGroupFitsItWithATrailer) {
  engine::LogCapture log;
  ParkingMissionConfig& config = ParkingMission::config();
  EXPECT_EQ(&ParkingMission::config(), &config);
  ASSERT_FALSE(config.configs.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);

  // The trailer the trailer course hitches: 1.8 m wide, its body 4 m long behind a 1 m drawbar;
  // a large trailer 2.2 m by 6 m.
  const engine::Vector2 trailer{1.8f, 5}, largeTrailer{2.2f, 7};
  // The parking test's slack: the footprint's centre may stray (size - footprint) / 1.5.
  constexpr float kSlack = 0.3f;
  const auto* cars = CarSettings::Instance();
  ASSERT_NE(cars, nullptr);
  for (const CarState& car : cars->cars) {
    const ParkingMissionConfig::Config* group = config.GetForCar(car.id);
    ASSERT_NE(group, nullptr) << car.id << " is in no group";
    EXPECT_FALSE(group->name.empty()) << car.id;
    const engine::Vector3 body = BodySize(car);
    ASSERT_GT(body.x * body.z, 1) << car.id << " has no body to measure";
    struct Fit {
      engine::Vector2 place, trailer;
    } fits[] = {{group->pointSizeWithTrailer, trailer}, {group->pointSizeWithLargeTrailer, largeTrailer}};
    for (const Fit& fit : fits) {
      const float width = fit.place.x + ParkingMission::TRIGGER_SIZE_OFFSET;
      const float length = fit.place.y + ParkingMission::TRIGGER_SIZE_OFFSET;
      EXPECT_GE(width - std::max(body.x, fit.trailer.x), kSlack) << car.id << " in " << group->name;
      EXPECT_GE(length - (body.z + fit.trailer.y), kSlack) << car.id << " in " << group->name;
    }
  }
}

}  // namespace
