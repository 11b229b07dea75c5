// The AI race driver on the demo city's streets: an opponent made from the catalogue's AI model
// laps the 800 m street square on its right lanes, steering straight at its waypoints or along
// the city's navigation mesh.
#include <gtest/gtest.h>

#include "car_model/car_settings.h"
#include "city/city_life_controller.h"
#include "driving/vexa_ai_brake_zone.h"
#include "driving/vexa_ai_waypoints_container.h"
#include "engine/physics/box_collider.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "missions/race_car_controller.h"
#include "missions/race_car_v2.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;
using engine::Vector3;

TEST_F(CityTest, AnAIOpponentLapsTheStreetSquareWithEitherNavigation) {
  FirstStart();
  LoadCity(3);
  // Races switch city life off.
  if (auto* life = world_.FindObjectOfType<CityLifeController>()) life->SetEnabled(false);

  // C → E → SE → S → C on the right lanes; the line is the last corner, point 0 just past the grid.
  engine::GameObject* go = engine::GameObject::Create("Circuit");
  go->SetActive(false);
  auto& circuit = go->AddComponent<Vexa_AIWaypointsContainer>();
  for (const Vector3& p : {Vector3{70, 0, -2.5f}, {197.5f, 0, -2.5f}, {197.5f, 0, -100}, {197.5f, 0, -197.5f},
                           {100, 0, -197.5f}, {2.5f, 0, -197.5f}, {2.5f, 0, -100}, {2.5f, 0, -2.5f}}) {
    engine::GameObject* w = engine::GameObject::Create("Waypoint");
    w->transform().SetParent(&go->transform(), false);
    w->transform().SetPosition(p);
    circuit.waypoints.push_back(&w->transform());
  }
  go->SetActive(true);
  // A street circuit slows its racers before each corner, or they run straight on at speed.
  struct Zone {
    Vector3 centre, size;
  };
  for (const Zone& z : {Zone{{160, 1, -2.5f}, {90, 4, 12}}, Zone{{197.5f, 1, -160}, {12, 4, 90}},
                        Zone{{40, 1, -197.5f}, {90, 4, 12}}, Zone{{2.5f, 1, -40}, {12, 4, 90}}}) {
    engine::GameObject* zone = engine::GameObject::Create("Brake Zone");
    zone->transform().SetPosition(z.centre);
    auto& box = zone->AddComponent<engine::BoxCollider>();
    box.size = z.size;
    box.isTrigger = true;
    zone->AddComponent<Vexa_AIBrakeZone>().targetSpeed = 40;
  }

  for (bool simple : {true, false}) {
    engine::GameObject* car = CarSettings::FindCarById("car_coupe")->InstantiateAIModel(
        {50, 0.6f, -2.5f}, engine::Quaternion::Euler(0, 90, 0), nullptr);
    ASSERT_NE(car, nullptr);
    auto* ai = car->GetComponent<RaceCarController>();
    ai->UseSimpleNavigation = simple;
    ai->raceCar->waypoints = &circuit;
    ai->raceCar->Reset();
    ai->Refresh();
    for (int s = 0; s < 150 && ai->raceCar->CurrentLap() < 1; ++s) world_.StepSeconds(1);
    EXPECT_EQ(ai->raceCar->CurrentLap(), 1) << (simple ? "simple" : "navigation mesh");
    EXPECT_NEAR(ai->raceCar->waypointPassedDistance, circuit.PathDistance() - 67.5f, 1)
        << (simple ? "simple" : "navigation mesh");
    engine::Destroy(car);
    world_.Step();
  }
}

}  // namespace
