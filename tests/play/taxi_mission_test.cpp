// Taxi rides in the demo city: its positions and zones, the fare and time by distance, the ride
// kept per start zone, the passengers by spots and free seats, a won ride from the start button
// to the passengers joining city life and the next offer, a ride that ran out of time, and the
// refusals (no second usable position, no free seat, a car nobody drives in a zone).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "city/city_life_controller.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "driving/car_behaviour.h"
#include "driving/sit_place.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission_human.h"
#include "missions/taxi_mission.h"
#include "missions/taxi_mission_trigger.h"
#include "missions/taxi_mission_ui.h"
#include "missions/taxi_position.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;
using engine::GameObject;
using engine::Vector3;

class TaxiMissionTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    GameController::SetPlayerInCarSaved(true);
    LoadCity();
    engine::Random::InitState(21);
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->CurrentCar && driver->IsPlayerInCar());
    GameObject* go = GameObject::Find("Missions/Taxi");
    ASSERT_NE(go, nullptr);
    taxi = go->GetComponent<TaxiMission>();
    ASSERT_NE(taxi, nullptr);
    screen = dynamic_cast<TaxiMissionUI*>(taxi->ui.Get());
    ASSERT_NE(screen, nullptr);
    city = CityLifeController::Instance();
    ASSERT_NE(city, nullptr);
    car = driver->CurrentCar.gameObject->GetComponent<CarBehaviour>();
    ASSERT_NE(car, nullptr);
    startZone = taxi->StartTrigger->GetComponent<MissionTrigger>();
    ASSERT_NE(startZone, nullptr);
    taxi->onFinished.Subscribe([this](Mission*) { ++finishes; });
    taxi->logs = true;
    sink = engine::Debug::AddSink([this](const engine::LogEntry& e) { logged.push_back(e.message); });
  }
  void TearDown() override {
    engine::Debug::RemoveSink(sink);
    CityTest::TearDown();
  }
  bool Logged(const std::string& line) const {
    for (const auto& l : logged)
      if (l == "Mission [Taxi] : " + line) return true;
    return false;
  }

  void Place(engine::Transform& body, const Vector3& at) {
    body.SetPositionAndRotation(at, engine::Quaternion::identity);
    if (auto* rb = body.GetComponent<engine::Rigidbody>()) rb->SetVelocity(Vector3::zero);
  }
  // Stops the own car in the zone of that position, in the lane beside its spots and facing so
  // that the passengers' doors (on the right) face them, as a car driving on the right comes.
  void DriveInto(const TaxiPosition& at) {
    const Vector3 centre = at.trigger->Position();
    Vector3 kerb = at.clients[0]->Position() - centre;
    kerb.y = 0;
    kerb = std::abs(kerb.x) > std::abs(kerb.z) ? Vector3(kerb.x > 0 ? 1.f : -1.f, 0, 0)
                                               : Vector3(0, 0, kerb.z > 0 ? 1.f : -1.f);
    const Vector3 forward(-kerb.z, 0, kerb.x);
    engine::Transform& body = driver->CurrentCar.gameObject->transform();
    body.SetPositionAndRotation(centre + kerb * 2.5f + Vector3(0, -1.2f, 0), engine::Quaternion::LookRotation(forward));
    if (auto* rb = body.GetComponent<engine::Rigidbody>()) rb->SetVelocity(Vector3::zero);
  }

  // A position of the test with its zone place at `at` and that many spots beside it.
  TaxiPosition& MakePosition(const Vector3& at, int spots) {
    GameObject* go = GameObject::Create("TestPosition");
    go->transform().SetPosition(at);
    auto& p = go->AddComponent<TaxiPosition>();
    p.trigger = &go->transform();
    for (int i = 0; i < spots; ++i) {
      GameObject* spot = GameObject::Create("Spot");
      spot->transform().SetPosition(at + Vector3(6.5f, -1.5f, 2.0f * static_cast<float>(i)));
      p.clients.emplace_back(&spot->transform());
    }
    return p;
  }

  template <class Pred>
  bool StepUntil(Pred pred, float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      if (pred()) return true;
      world_.StepSeconds(0.1f);
    }
    return pred();
  }

  bool InCity(MissionHuman* h) const {
    for (const auto& c : city->citizens)
      if (c.Get() == h) return true;
    return false;
  }

  // Starts a ride from the screen, as the start button does, and waits for its passengers.
  void StartRide() {
    screen->AttachMission(taxi);
    screen->OnStartMission();
    ASSERT_TRUE(StepUntil([&] { return taxi->Started() && !taxi->clients.empty(); }, 5));
  }

  GameController* driver = nullptr;
  TaxiMission* taxi = nullptr;
  TaxiMissionUI* screen = nullptr;
  CityLifeController* city = nullptr;
  CarBehaviour* car = nullptr;
  MissionTrigger* startZone = nullptr;
  int finishes = 0;
  int sink = -1;
  std::vector<std::string> logged;
};

// The city's taxi: four or more positions with spots on the streets (the grid at -200, 0 and 200
// both ways, 5 m either side of the axis), every pair between 200 and 500 m apart; both trip zones
// are this taxi's and off; the screen is the taxi's; no lock.
TEST_F(TaxiMissionTest, TheCitysTaxiHasPositionsOnTheStreetsAndItsOwnZonesAndScreen) {
  ASSERT_GE(taxi->positions.size(), 4u);
  auto onStreet = [](float a) {
    for (float g : {-200.f, 0.f, 200.f})
      if (std::abs(a - g) <= 5) return true;
    return false;
  };
  for (const auto& p : taxi->positions) {
    ASSERT_TRUE(p->Usable()) << p->Name();
    const Vector3 at = p->trigger->Position();
    EXPECT_TRUE(onStreet(at.x) || onStreet(at.z)) << p->Name();
    for (const auto& q : taxi->positions) {
      if (p == q) continue;
      const float d = Vector3::Distance(at, q->trigger->Position());
      EXPECT_TRUE(d > 200 && d < 500) << p->Name() << " to " << q->Name() << ": " << d;
    }
  }
  for (auto [zone, type] : {std::pair{taxi->tripStartTrigger.Get(), MissionTrigger::Type::START},
                            std::pair{taxi->tripEndTrigger.Get(), MissionTrigger::Type::FINISH}}) {
    ASSERT_NE(zone, nullptr);
    auto* trigger = zone->GetComponent<TaxiMissionTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetComponentInParent<TaxiMission>(true), taxi);
    EXPECT_EQ(trigger->type, type);
    EXPECT_FALSE(zone->gameObject().ActiveSelf());
  }
  EXPECT_EQ(startZone->type, MissionTrigger::Type::START);
  EXPECT_EQ(taxi->lockAfterComplete, 0);
  EXPECT_EQ(taxi->lockAfterFailure, 0);
  EXPECT_FALSE(taxi->timerAtStart);
  EXPECT_EQ(screen->showEnterDialogDelay, 3);
  ASSERT_TRUE(screen->timeOverUI && screen->clientDeadUI);
  EXPECT_EQ(taxi->failureReason, TaxiMission::FailureReason::TIME_OVER);
}

// The fare is the distance's kilometres times 100, truncated; the time 120 s a kilometre; out of
// the band the drop-off is the other position still. With fewer than two positions that have
// spots no ride is drawn and the start zone offers nothing.
TEST_F(TaxiMissionTest, FareAndTimeGoByTheDistanceAndNoRideWithoutTwoUsablePositions) {
  const Vector3 near = startZone->transform().Position();
  struct Row {
    float metres;
    int coins;
    float seconds;
  };
  for (const Row& row : {Row{350, 35, 42}, Row{999, 99, 119.88f}, Row{150, 15, 18}}) {
    TaxiPosition& a = MakePosition(near, 2);
    TaxiPosition& b = MakePosition(near + Vector3(row.metres, 0, 0), 2);
    taxi->positions = {&a, &b};
    taxi->RefreshPositions();
    ASSERT_TRUE(taxi->StartPosition && taxi->EndPosition) << row.metres;
    EXPECT_NE(taxi->StartPosition.Get(), taxi->EndPosition.Get());
    EXPECT_EQ(taxi->Reward(), row.coins) << row.metres;
    EXPECT_NEAR(taxi->missionTime, row.seconds, 0.01f) << row.metres;
    EXPECT_EQ(taxi->tripStartTrigger->Position(), taxi->StartPosition->trigger->Position());
    EXPECT_EQ(taxi->tripEndTrigger->Position(), taxi->EndPosition->trigger->Position());
  }

  TaxiPosition& a = MakePosition(near, 2);
  TaxiPosition& bare = MakePosition(near + Vector3(300, 0, 0), 0);
  for (const std::vector<engine::Ref<TaxiPosition>>& set :
       {std::vector<engine::Ref<TaxiPosition>>{&a}, std::vector<engine::Ref<TaxiPosition>>{&a, &bare}}) {
    taxi->positions = set;
    taxi->lastTriggerPosition = Vector3::zero;
    taxi->OnPlayerInMissionTrigger(*startZone, true);
    EXPECT_FALSE(taxi->StartPosition || taxi->EndPosition);
    EXPECT_NE(screen->attachedMission.Get(), taxi) << "nothing offered";
    EXPECT_TRUE(Logged("Fewer than two taxi positions with passenger spots: no ride"));
    logged.clear();
  }
}

// Entering the same start zone again keeps the ride; another start zone draws a new one.
TEST_F(TaxiMissionTest, TheSameStartZoneKeepsTheRideAnotherDrawsANewOne) {
  taxi->OnPlayerInMissionTrigger(*startZone, true);
  ASSERT_TRUE(taxi->StartPosition && taxi->EndPosition);
  EXPECT_EQ(screen->attachedMission.Get(), taxi);
  const int fare = taxi->Reward();
  const float km = Vector3::Distance(taxi->StartPosition->trigger->Position(), taxi->EndPosition->trigger->Position()) / 1000;
  EXPECT_EQ(fare, static_cast<int>(km * 100));
  taxi->OnPlayerInMissionTrigger(*startZone, false);

  taxi->costPerKM = 1000;  // a new draw would pay ten times as much
  taxi->OnPlayerInMissionTrigger(*startZone, true);
  EXPECT_EQ(taxi->Reward(), fare);
  taxi->OnPlayerInMissionTrigger(*startZone, false);

  GameObject* other = GameObject::Create("OtherStart");
  other->transform().SetPosition(startZone->transform().Position() + Vector3(0, 0, 40));
  auto& second = other->AddComponent<MissionTrigger>();
  second.mission = taxi;
  taxi->OnPlayerInMissionTrigger(second, true);
  const float km2 = Vector3::Distance(taxi->StartPosition->trigger->Position(), taxi->EndPosition->trigger->Position()) / 1000;
  EXPECT_EQ(taxi->Reward(), static_cast<int>(km2 * 1000));
}

// Passengers by the pick-up's spots and the car's free seats: three spots give one or two, one
// spot one, a single free seat one; with no free seat, or no passenger made, the ride is cancelled at
// its start.
TEST_F(TaxiMissionTest, PassengersGoByTheSpotsAndTheFreeSeats) {
  ASSERT_GE(car->FreeSitPlaces(), 2);
  struct Row {
    int spots;
    int freeSeats;  // -1: all
    bool spotGone;  // the pick-up's only spot was removed from the scene
    std::set<int> counts;
    const char* cancelled;  // the log line of a ride cancelled at its start
  };
  for (const Row& row : {Row{3, -1, false, {1, 2}, nullptr}, Row{1, -1, false, {1}, nullptr},
                         Row{3, 1, false, {1}, nullptr},
                         Row{3, 0, false, {}, "No free seat in the car: the ride is cancelled"},
                         Row{1, -1, true, {}, "No passenger came to the pick-up: the ride is cancelled"}}) {
    for (const auto& seat : car->sitPlaces) seat->Free();
    if (row.freeSeats >= 0)
      for (std::size_t i = static_cast<std::size_t>(row.freeSeats); i < car->sitPlaces.size(); ++i)
        car->sitPlaces[i]->Occupy();
    TaxiPosition& pickUp = MakePosition(taxi->positions[0]->trigger->Position(), row.spots);
    if (row.spotGone) engine::DestroyImmediate(&pickUp.clients[0]->gameObject());
    std::set<int> seen;
    for (int draw = 0; draw < 10; ++draw) {
      taxi->RefreshPositions();
      taxi->StartPosition = &pickUp;
      screen->AttachMission(taxi);
      screen->OnStartMission();
      world_.StepSeconds(2.5f);
      if (row.cancelled) {
        EXPECT_EQ(taxi->Result(), MissionResult::CANCEL) << "cancelled at its start";
        EXPECT_FALSE(taxi->Started() && !taxi->Finished());
        EXPECT_TRUE(taxi->clients.empty());
        EXPECT_FALSE(taxi->tripStartTrigger->gameObject().ActiveSelf());
        EXPECT_TRUE(Logged(row.cancelled));
        break;
      }
      ASSERT_TRUE(taxi->Started()) << row.spots;
      seen.insert(static_cast<int>(taxi->clients.size()));
      // every passenger its own free seat
      std::set<SitPlace*> seats;
      for (auto& [h, seat] : taxi->sitPlaces) {
        EXPECT_FALSE(seat->Occupied());
        seats.insert(seat.Get());
      }
      EXPECT_EQ(seats.size(), taxi->clients.size());
      EXPECT_TRUE(taxi->tripStartTrigger->gameObject().ActiveSelf());
      EXPECT_FALSE(taxi->tripEndTrigger->gameObject().ActiveSelf());
      taxi->FinishMission(MissionResult::CANCEL);
      world_.StepSeconds(1.5f);
    }
    if (!row.cancelled) {
      EXPECT_EQ(seen, row.counts) << row.spots << " spots, " << row.freeSeats << " free";
    }
  }
  for (const auto& seat : car->sitPlaces) seat->Free();
}

// A whole won ride: a car nobody drives at the pick-up changes nothing; the own car stops there,
// the passengers walk to their seats while the drop-off stays off and a finish asked for early
// does nothing; once all sit the clock runs and the drop-off opens; stopping there wins the fare
// (double the first time). The passengers walk to a spot of the drop-off and then belong to city
// life; the next ride is offered after 3 s and the start button takes it despite a lock.
TEST_F(TaxiMissionTest, AWonRideSeatsThePassengersPaysAndOffersTheNextRide) {
  taxi->OnPlayerInMissionTrigger(*startZone, true);
  const int coins = PlayerCoins::Coins();
  StartRide();
  engine::Transform& pickUp = *taxi->tripStartTrigger;
  ASSERT_TRUE(pickUp.gameObject().ActiveSelf());
  EXPECT_FALSE(taxi->IsTimerActive());
  const std::vector<engine::Ref<MissionHuman>> passengers = taxi->clients;

  auto* prefab = engine::Resources::Load<engine::Prefab>("prefabs/cars/car_sedan");
  ASSERT_NE(prefab, nullptr);
  GameObject* other = engine::Instantiate(*prefab, pickUp.Position() + Vector3(0, -1.2f, 0), engine::Quaternion::identity);
  world_.StepSeconds(1.5f);
  EXPECT_FALSE(taxi->IsClientsTaken()) << "a car nobody drives is no taxi";
  EXPECT_TRUE(pickUp.gameObject().ActiveSelf());
  Place(other->transform(), pickUp.Position() + Vector3(0, -1.2f, 60));

  DriveInto(*taxi->StartPosition);
  ASSERT_TRUE(StepUntil([&] { return taxi->IsClientsTaken(); }, 3));
  EXPECT_TRUE(Logged("Car stopped"));
  EXPECT_TRUE(Logged("Taking clients"));
  EXPECT_FALSE(pickUp.gameObject().ActiveSelf());
  world_.StepSeconds(0.5f);
  EXPECT_FALSE(taxi->tripStarted);
  EXPECT_FALSE(taxi->tripEndTrigger->gameObject().ActiveSelf());
  taxi->OnPlayerInTaxiMissionTrigger(MissionTrigger::Type::FINISH, true);
  world_.StepSeconds(1.5f);
  EXPECT_EQ(finishes, 0) << "no win before everyone sits";

  ASSERT_TRUE(StepUntil([&] { return taxi->tripStarted; }, 40));
  for (const auto& p : passengers) EXPECT_TRUE(p->IsInCar());
  EXPECT_TRUE(taxi->tripEndTrigger->gameObject().ActiveSelf());
  EXPECT_TRUE(taxi->IsTimerActive());

  taxi->lockAfterComplete = 30;  // the start button must not mind it
  DriveInto(*taxi->EndPosition);
  ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, 3));
  EXPECT_EQ(taxi->Result(), MissionResult::SUCCESS);
  world_.StepSeconds(1);
  EXPECT_EQ(PlayerCoins::Coins(), coins + 2 * taxi->Reward()) << "double the first time";
  EXPECT_TRUE(taxi->clients.empty());
  for (const auto& p : passengers) {
    EXPECT_FALSE(p->IsInCar());
    EXPECT_FALSE(InCity(p.Get())) << "first to a spot of the drop-off";
  }
  EXPECT_TRUE(StepUntil([&] {
    for (const auto& p : passengers)
      if (!InCity(p.Get())) return false;
    return true;
  }, 30));

  ASSERT_TRUE(StepUntil([&] { return screen->newEnterDialog->IsShown(); }, 4));
  EXPECT_EQ(screen->attachedMission.Get(), taxi);
  screen->OnStartMission();
  EXPECT_TRUE(StepUntil([&] { return taxi->Started() && !taxi->Finished(); }, 3)) << "never refused by the lock";
}

// Time over: FAILURE with the time-over text (the dead-passenger text stays hidden), the
// passengers belong to city life at once, and a new ride is drawn but not offered.
TEST_F(TaxiMissionTest, ARideOutOfTimeFailsAndLetsThePassengersGoAtOnce) {
  taxi->OnPlayerInMissionTrigger(*startZone, true);
  StartRide();
  const std::vector<engine::Ref<MissionHuman>> passengers = taxi->clients;
  taxi->missionTime = 1;
  DriveInto(*taxi->StartPosition);
  ASSERT_TRUE(StepUntil([&] { return taxi->tripStarted; }, 40));
  ASSERT_TRUE(StepUntil([&] { return finishes > 0; }, 3));
  EXPECT_EQ(taxi->Result(), MissionResult::FAILURE);
  EXPECT_EQ(taxi->failureReason, TaxiMission::FailureReason::TIME_OVER);
  world_.StepSeconds(1);
  for (const auto& p : passengers) {
    EXPECT_FALSE(p->IsInCar());
    EXPECT_TRUE(InCity(p.Get()));
  }
  EXPECT_TRUE(screen->timeOverUI->ActiveSelf());
  EXPECT_FALSE(screen->clientDeadUI->ActiveSelf());
  screen->attachedMission = nullptr;
  world_.StepSeconds(3);
  EXPECT_FALSE(screen->newEnterDialog->IsShown());
}

}  // namespace
