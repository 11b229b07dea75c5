// The demo city's outlaw jobs in the north-east lot: car sharing at its two stands, the
// cash-machine theft with its trailer, the car transport and the forsaken police car.
#include <gtest/gtest.h>

#include <string>

#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "core/player_coins.h"
#include "core/player_money.h"
#include "core/scenes/game_controller.h"
#include "core/static_camera.h"
#include "crime_missions/car_transportation_mission.h"
#include "crime_missions/carsharing_mission.h"
#include "crime_missions/carsharing_mission_ui.h"
#include "crime_missions/carsharing_zone.h"
#include "crime_missions/forsaken_police_car_event.h"
#include "crime_missions/forsaken_police_car_event_zone.h"
#include "crime_missions/static_wheel_collider.h"
#include "crime_missions/stealing_atm.h"
#include "driving/car_enter_thumb.h"
#include "driving/car_part.h"
#include "driving/car_part_thumb.h"
#include "driving/interactive_car_part.h"
#include "driving/interactive_object.h"
#include "driving/interactive_thumb.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/character/character_controller.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission_manager.h"
#include "missions/mission_trigger.h"
#include "missions/mission_ui.h"
#include "tests/play/city_test_support.h"
#include "ui/camera_target_v2.h"

namespace {

using engine::GameObject;
using engine::Vector3;

template <class T>
T* Job(const char* path) {
  GameObject* go = GameObject::Find(path);
  return go ? go->GetComponent<T>() : nullptr;
}

class OutlawJobsTest : public city_test::CityTest {
 protected:
  void Load(bool inCar, std::int32_t coins) {
    FirstStart();
    GameController::SetPlayerInCarSaved(inCar);
    LoadCity();
    world_.StepSeconds(1.5f);
    driver = GameController::Instance();
    ASSERT_NE(driver, nullptr);
    ASSERT_EQ(driver->IsPlayerInCar(), inCar);
    PlayerCoins::SetCoins(coins);
  }
  /// Sets the walking player down there.
  void Walk(const Vector3& to) {
    ASSERT_FALSE(driver->IsPlayerInCar());
    driver->player->transform().SetPosition(to);
    world_.StepFrames(4);
  }
  /// Puts a car there at once, at rest.
  void Place(engine::Transform& car, const Vector3& at, float yaw = 0) {
    car.SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
    if (auto* body = car.GetComponent<engine::Rigidbody>()) {
      body->SetVelocity(Vector3::zero);
      body->SetAngularVelocity(Vector3::zero);
    }
  }
  void GetIn(Vexa_EnterExitCar& car) {
    driver->ChangePlayerInCarState(true, &car, true);
    world_.StepFrames(2);
  }
  void GetOut() {
    driver->ChangePlayerInCarState(false, driver->CurrentCar.enterExit.Get(), true);
    world_.StepFrames(2);
  }
  /// Into the mission's start zone in the own car, then its start button.
  void StartAtZone(Mission& mission) {
    ASSERT_TRUE(mission.StartTrigger);
    Place(*driver->CurrentCar.transform, mission.StartTrigger->Position() + Vector3(0, -1.2f, 0));
    world_.StepSeconds(1);
    ASSERT_EQ(mission.ui->attachedMission.Get(), &mission);
    mission.ui->OnStartMission();
    world_.StepSeconds(2);
    ASSERT_TRUE(mission.Started());
  }
  engine::Transform* Target(Mission& m) const { return m.camTarget() ? m.camTarget()->target.Get() : nullptr; }

  GameController* driver = nullptr;
};

// ---- car sharing ----

class CarsharingTest : public OutlawJobsTest {
 protected:
  void SetUp() override {
    OutlawJobsTest::SetUp();
    Load(false, 10);
    rental = Job<CarsharingMission>("Missions/Carsharing");
    ASSERT_NE(rental, nullptr);
    ASSERT_EQ(rental->carsharingZones.size(), 2u);
    north = rental->carsharingZones[0].Get();
    east = rental->carsharingZones[1].Get();
  }
  Vector3 Inside(CarsharingZone& zone) const { return zone.transform().Position() + Vector3(-2, -0.5f, 0); }
  /// Walks into the stand and waits for its car.
  GameObject* Visit(CarsharingZone& zone) {
    Walk(Inside(zone));
    world_.StepSeconds(0.5f);
    return rental->currentCar ? rental->currentCar.gameObject.Get() : nullptr;
  }
  void Leave() { Walk({120, 1, 110}); world_.StepSeconds(0.5f); }
  /// Rents the stand's car: in, then the screen's start button.
  void Rent(CarsharingZone& zone) {
    GameObject* car = Visit(zone);
    ASSERT_NE(car, nullptr);
    // With the camera's glide: the walker's body leaves the zone before he sits in the car.
    driver->ChangePlayerInCarState(true, rental->currentCar.enterExit.Get(), false);
    world_.StepSeconds(2);
    ASSERT_TRUE(car->ActiveSelf());
    ASSERT_TRUE(rental->currentCar.enterExit->isPlayerIn);
    ASSERT_EQ(rental->ui->attachedMission.Get(), rental);
    rental->ui->OnStartMission();
    StepUntilStarted();
  }
  /// The start sequence runs behind its cover: stepped until the rental is on.
  void StepUntilStarted() {
    for (int i = 0; i < 300 && !rental->Started(); ++i) world_.StepFrames(1);
    ASSERT_TRUE(rental->Started());
    world_.StepFrames(2);
  }
  /// On the ground, the car stands where its stand puts it.
  static bool AtSpawn(GameObject& car, CarsharingZone& zone) {
    const Vector3 d = car.transform().Position() - zone.carSpawn->Position();
    return Vector3(d.x, 0, d.z).magnitude() < 0.1f;
  }
  CarsharingMission* rental = nullptr;
  CarsharingZone* north = nullptr;
  CarsharingZone* east = nullptr;
};

// A stand shows a "Carsharing" car at its place; the minute's price is shown; the running price
// counts 1 at once and 1 a second; at the player's 10 coins the ride fails, the player is taken
// out, the 10 coins are charged once, and the car waits within 50 m, every stand deaf; beyond
// 50 m it is back at its stand, hidden.
TEST_F(CarsharingTest, TheMeterFailsTheRideAtThePlayersCoinsAndTheCarWaitsUntilHeIsGone) {
  GameObject* car = Visit(*north);
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->ActiveSelf());
  EXPECT_EQ(car->Tag(), "Carsharing");
  EXPECT_EQ(car->transform().Parent(), &rental->transform());
  EXPECT_TRUE(AtSpawn(*car, *north));
  EXPECT_FALSE(rental->currentCar.enterExit->startEngineWhenPlayerIn);
  EXPECT_EQ(rental->GetReward(), 60);
  EXPECT_FALSE(rental->DoubleReward());

  GetIn(*rental->currentCar.enterExit);
  // Sitting in it offers the rental at its price of a minute.
  ASSERT_TRUE(rental->ui->newEnterDialog && rental->ui->newEnterDialog->reward);
  EXPECT_TRUE(rental->ui->newEnterDialog->IsShown());
  EXPECT_EQ(rental->ui->newEnterDialog->reward->text, "60");
  rental->ui->OnStartMission();
  StepUntilStarted();
  EXPECT_EQ(rental->TotalPrice(), 1);
  EXPECT_TRUE(rental->currentCar.controller->engineRunning());
  world_.StepSeconds(5.5f);
  EXPECT_EQ(rental->TotalPrice(), 6);
  auto* screen = dynamic_cast<CarsharingMissionUI*>(rental->ui.Get());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->totalPriceText->text, PlayerMoney::Format(rental->TotalPrice()));
  world_.StepSeconds(3.7f);  // the tenth coin, 9 s in
  EXPECT_EQ(rental->TotalPrice(), 10);
  world_.StepSeconds(1.5f);
  EXPECT_FALSE(rental->Started());
  EXPECT_EQ(rental->Result(), MissionResult::FAILURE);
  // The tick that reached the coins failed the ride; the whole price is then taken.
  EXPECT_EQ(PlayerCoins::Coins(), 0);
  EXPECT_EQ(screen->failPriceText->text, PlayerMoney::Format(10));
  world_.StepSeconds(2);
  EXPECT_FALSE(driver->IsPlayerInCar());
  EXPECT_FALSE(rental->currentCar.controller->engineRunning());
  EXPECT_TRUE(rental->hasPendingCarsharingCar);
  EXPECT_TRUE(car->ActiveSelf());

  // Walked off to the other stand, the camera more than 50 m from the waiting car.
  Walk(Inside(*east));
  const float away = StaticCamera::DistanceFromCamera(car->transform().Position());
  ASSERT_GT(away, CarsharingMission::RETURN_DISTANCE);
  world_.StepSeconds(1.5f);
  EXPECT_FALSE(rental->hasPendingCarsharingCar);
  EXPECT_FALSE(car->ActiveSelf());
  EXPECT_TRUE(AtSpawn(*car, *north));
}

// While a finished rental's car waits near the camera, another stand does not react.
TEST_F(CarsharingTest, AWaitingCarNearTheCameraKeepsTheStandsDeaf) {
  Rent(*east);
  GameObject* car = rental->currentCar.gameObject.Get();
  // Driven over to the other stand and left there by a cancel.
  Place(car->transform(), north->transform().Position() + Vector3(0, -1.2f, -12));
  world_.StepSeconds(2);
  const int price = rental->TotalPrice();
  rental->ui->CloseMission();
  world_.StepSeconds(3);
  ASSERT_FALSE(rental->Started());
  ASSERT_FALSE(driver->IsPlayerInCar());
  ASSERT_TRUE(rental->hasPendingCarsharingCar);
  EXPECT_EQ(PlayerCoins::Coins(), 10 - price);  // a cancel pays too
  Walk(Inside(*north));
  world_.StepSeconds(1.5f);
  EXPECT_EQ(rental->currentZone.Get(), east);
  EXPECT_TRUE(rental->hasPendingCarsharingCar);
  EXPECT_TRUE(car->ActiveSelf());
  EXPECT_EQ(rental->cachedCars.size(), 1u);
}

// Left more than 100 m behind the camera the ride succeeds: the price is charged once, the car
// is back at its stand; the same stand brings the same car back, and the minute's price follows
// the period (a period not above 0 counts as 1 s).
TEST_F(CarsharingTest, ACarLeftBehindEndsTheRideAndItsStandBringsItBack) {
  PlayerCoins::SetCoins(1000);
  Rent(*north);
  GameObject* car = rental->currentCar.gameObject.Get();
  const std::string template_ = rental->lastSpawnedCar;
  world_.StepSeconds(3);
  GetOut();
  Place(car->transform(), {140, 0.5f, -150});
  world_.StepSeconds(1);
  ASSERT_FALSE(rental->Started());
  EXPECT_EQ(rental->Result(), MissionResult::SUCCESS);
  const int price = 1000 - PlayerCoins::Coins();
  EXPECT_GE(price, 3);
  auto* screen = dynamic_cast<CarsharingMissionUI*>(rental->ui.Get());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->failPriceText->text, PlayerMoney::Format(price));
  world_.StepSeconds(3);
  EXPECT_EQ(PlayerCoins::Coins(), 1000 - price);
  EXPECT_FALSE(rental->hasPendingCarsharingCar);
  EXPECT_FALSE(car->ActiveSelf());
  EXPECT_EQ(rental->TotalPrice(), 0);

  Leave();
  EXPECT_EQ(Visit(*north), car);
  EXPECT_EQ(rental->lastSpawnedCar, template_);
  EXPECT_TRUE(AtSpawn(*car, *north));

  const struct {
    float tick;
    int price;
    int minute;
  } prices[] = {{1, 1, 60}, {0.5f, 2, 240}, {7, 1, 8}, {0, 3, 180}, {-2, 1, 60}};
  for (const auto& p : prices) {
    rental->paymentTick = p.tick;
    rental->pricePerTick = p.price;
    EXPECT_EQ(rental->GetReward(), p.minute) << p.tick << " " << p.price;
  }
}

// Leaving the stand before its car has loaded: the car comes hidden and forgotten, and the next
// stand gets a car again.
TEST_F(CarsharingTest, LeavingWhileTheCarLoadsHidesIt) {
  // The stand hears the player come and go before its car is made.
  north->enter.Invoke();
  ASSERT_TRUE(rental->carIsSpawningNow);
  north->exit.Invoke();
  world_.StepSeconds(0.5f);
  EXPECT_FALSE(rental->carIsSpawningNow);
  EXPECT_EQ(rental->currentZone.Get(), nullptr);
  EXPECT_FALSE(rental->currentCar);
  ASSERT_EQ(rental->cachedCars.size(), 1u);
  EXPECT_FALSE(rental->cachedCars.begin()->second.gameObject->ActiveSelf());
  GameObject* car = Visit(*east);
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->ActiveSelf());
}

// A waiting car whose watch was stopped (the mission shown again) goes back to its stand, hidden,
// and the stands rent again; another mission's start hides the car and forgets it.
TEST_F(CarsharingTest, AStoppedWatchOrAnotherMissionNeverLeavesTheStandsDeaf) {
  Rent(*north);
  GameObject* car = rental->currentCar.gameObject.Get();
  rental->FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(3);
  ASSERT_TRUE(rental->hasPendingCarsharingCar);
  rental->ShowMission();
  EXPECT_FALSE(rental->hasPendingCarsharingCar);
  EXPECT_FALSE(car->ActiveSelf());
  EXPECT_TRUE(AtSpawn(*car, *north));
  EXPECT_FALSE(rental->currentCar);

  Leave();
  ASSERT_NE(Visit(*east), nullptr);
  GameObject* shown = rental->currentCar.gameObject.Get();
  rental->ForceHideCarsharingCar();
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_EQ(rental->currentZone.Get(), nullptr);
  EXPECT_FALSE(rental->currentCar);
  Leave();
  EXPECT_NE(Visit(*north), nullptr);
}

// ---- the cash machine ----

// The run as the lot holds it: the trailer is the first target; the cash machine's place reached
// unhitched targets its button, hidden until the trailer hangs on the car; loading starts the
// timer, a second press does nothing; unhitching hides the end zone and targets the trailer; the
// escape place counts only with the trailer; the end zone wins, and both stand where they stood.
TEST_F(OutlawJobsTest, TheCashMachineGoesOutOnTheHitchedTrailer) {
  Load(true, 0);
  auto* job = Job<StealingATM>("Missions/AtmTheft");
  ASSERT_NE(job, nullptr);
  ASSERT_TRUE(job->trailer && job->atm && job->trailerThumb && job->atmThumb);
  Trailer& trailer = *job->trailer;
  engine::Transform& atm = job->atm->transform();
  const Vector3 trailerHome = trailer.transform().Position();
  const Vector3 atmHome = atm.Position();
  TrailerConnection* hitch = driver->CurrentCar.transform->GetComponentInChildren<TrailerConnection>();
  ASSERT_NE(hitch, nullptr);
  engine::Transform& car = *driver->CurrentCar.transform;

  StartAtZone(*job);
  EXPECT_EQ(Target(*job), &trailer.transform());
  EXPECT_FALSE(job->IsTimerActive());
  EXPECT_FALSE(job->endTrigger->gameObject().ActiveSelf());

  Place(car, job->missionPlace->Position() + Vector3(0, -0.7f, 4));
  world_.StepSeconds(0.5f);
  EXPECT_TRUE(job->MissionPlaceReached);
  EXPECT_EQ(Target(*job), &job->atmThumb->transform());

  const auto atmButton = [&] { return job->atmThumb->gameObject().ActiveSelf(); };
  const struct {
    const char* step;
    bool hitched;
    bool button;
  } buttons[] = {{"unhitched", false, false}, {"hitched", true, true}};
  for (const auto& b : buttons) {
    if (b.hitched) hitch->Connect(trailer);
    world_.StepSeconds(0.3f);
    EXPECT_EQ(atmButton(), b.button) << b.step;
  }
  job->atm->Interact();
  world_.StepSeconds(0.5f);
  EXPECT_TRUE(job->IsAtmInTrailer);
  EXPECT_EQ(atm.Parent(), job->stealedAtmContainer.Get());
  EXPECT_FALSE(atmButton());
  EXPECT_TRUE(job->IsTimerActive());
  EXPECT_TRUE(job->endTrigger->gameObject().ActiveSelf());
  EXPECT_EQ(Target(*job), job->escapePlace.Get());
  const float timer = job->MissionTimer();
  job->OnAtmInteract();  // a second press
  EXPECT_FLOAT_EQ(job->MissionTimer(), timer);

  hitch->Disconnect();
  world_.StepSeconds(0.3f);
  EXPECT_FALSE(job->endTrigger->gameObject().ActiveSelf());
  EXPECT_EQ(Target(*job), &trailer.transform());
  // At the escape place without the trailer: not yet away.
  Place(car, job->escapePlace->Position() + Vector3(0, -0.5f, 0), 90);
  world_.StepSeconds(0.6f);
  EXPECT_FALSE(job->IsEscaped);
  hitch->Connect(trailer);
  world_.StepSeconds(0.6f);
  EXPECT_TRUE(job->IsEscaped);
  EXPECT_FALSE(job->IsTimerActive());
  EXPECT_EQ(Target(*job), job->endTrigger.Get());

  const std::int32_t coins = PlayerCoins::Coins();
  Place(car, job->endTrigger->Position() + Vector3(0, -1.2f, 0), 90);
  world_.StepSeconds(3);
  EXPECT_FALSE(job->Started());
  EXPECT_EQ(job->Result(), MissionResult::SUCCESS);
  EXPECT_EQ(PlayerCoins::Coins() - coins, 2 * job->reward);
  EXPECT_FALSE(hitch->IsTrailerConnected());
  EXPECT_LT((trailer.transform().Position() - trailerHome).magnitude(), 0.3f);
  EXPECT_EQ(atm.Parent(), &job->transform());
  EXPECT_LT((atm.Position() - atmHome).magnitude(), 0.01f);
  EXPECT_FALSE(job->trailerThumb->gameObject().ActiveSelf());
}

// The parked truck's wheels hold their torques and steering every step.
TEST_F(OutlawJobsTest, TheParkedTruckStandsOnItsFixedWheels) {
  Load(true, 0);
  GameObject* truck = GameObject::Find("ParkedTruck");
  ASSERT_NE(truck, nullptr);
  const Vector3 parked = truck->transform().Position();
  auto wheels = truck->GetComponentsInChildren<StaticWheelCollider>();
  ASSERT_EQ(wheels.size(), 4u);
  wheels[0]->wheel->brakeTorque = 0;
  world_.StepSeconds(3);
  for (StaticWheelCollider* w : wheels) {
    EXPECT_FLOAT_EQ(w->wheel->brakeTorque, w->brakeTorque);
    EXPECT_FLOAT_EQ(w->wheel->motorTorque, 0);
  }
  EXPECT_LT((truck->transform().Position() - parked).magnitude(), 0.5f);
}

// ---- the car transport ----

TEST_F(OutlawJobsTest, TheCarTransportTimesTheDriveByTheCarsRating) {
  Load(true, 0);
  auto* job = Job<CarTransportationMission>("Missions/CarTransport");
  ASSERT_NE(job, nullptr);
  const struct {
    float rating;
    float seconds;
  } times[] = {{0, 60}, {70, 60}, {785, 40}, {1500, 20}, {3000, 20}};
  for (const auto& t : times) EXPECT_NEAR(job->missionTimeCurve.Evaluate(t.rating), t.seconds, 0.01f) << t.rating;

  StartAtZone(*job);
  ASSERT_TRUE(job->MissionPlayerCar);
  engine::Transform& stolen = *job->MissionPlayerCar.transform;
  EXPECT_EQ(stolen.Parent(), &job->transform());
  EXPECT_EQ(Target(*job), &stolen);
  EXPECT_FALSE(job->IsTimerActive());
  EXPECT_FALSE(job->EndTrigger->gameObject().ActiveSelf());
  ASSERT_TRUE(job->driversDoor && job->doorThumb && job->enterThumb);
  GameObject* own = driver->CurrentCar.gameObject.Get();

  GetOut();
  Walk(stolen.Position() + stolen.Right() * -3 + Vector3(0, 1, 0));
  world_.StepSeconds(0.5f);
  EXPECT_EQ(Target(*job), &job->doorThumb->transform());
  const struct {
    bool open;
    engine::Transform* target;
  } doors[] = {{true, &job->enterThumb->transform()}, {false, &job->doorThumb->transform()}};
  for (const auto& d : doors) {
    job->driversDoor->Interactive()->SetOpened(d.open, false);
    world_.StepFrames(2);
    EXPECT_EQ(Target(*job), d.target) << d.open;
  }

  GetIn(*job->MissionPlayerCar.enterExit);
  EXPECT_TRUE(job->IsTimerActive());
  EXPECT_TRUE(job->carJacked);
  EXPECT_EQ(Target(*job), job->escapePlace.Get());
  EXPECT_NEAR(job->missionTime, job->CalculateMissionTime(), 0.01f);
  world_.StepSeconds(2);
  GetOut();
  world_.StepSeconds(1);
  GetIn(*job->MissionPlayerCar.enterExit);
  // The clock runs from the first getting in.
  EXPECT_LT(job->MissionTimer(), job->missionTime - 2.9f);

  Place(stolen, job->escapePlace->Position() + Vector3(0, -0.5f, 0));
  world_.StepSeconds(0.5f);
  EXPECT_TRUE(job->playerEscaped);
  EXPECT_FALSE(job->IsTimerActive());
  EXPECT_TRUE(job->EndTrigger->gameObject().ActiveSelf());
  const std::int32_t coins = PlayerCoins::Coins();
  Place(stolen, job->EndTrigger->Position() + Vector3(0, -1.2f, 0));
  const Vector3 left = stolen.Position();
  world_.StepSeconds(3);
  EXPECT_EQ(job->Result(), MissionResult::SUCCESS);
  EXPECT_EQ(PlayerCoins::Coins() - coins, 2 * 1500);
  EXPECT_TRUE(driver->IsPlayerInCar());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), own);
  EXPECT_LT((own->transform().Position() - left).magnitude(), 1.0f);
  EXPECT_FALSE(job->MissionPlayerCar);
}

// Cancelled before getting in: the player sits in the own car at the start zone.
TEST_F(OutlawJobsTest, ACarTransportCancelledBeforeGettingInLeavesTheOwnCarAtTheStart) {
  Load(true, 0);
  auto* job = Job<CarTransportationMission>("Missions/CarTransport");
  ASSERT_NE(job, nullptr);
  StartAtZone(*job);
  GameObject* own = driver->CurrentCar.gameObject.Get();
  const Vector3 at = own->transform().Position() - job->StartTrigger->Position();
  EXPECT_LT(Vector3(at.x, 0, at.z).magnitude(), 0.05f);
  GetOut();
  job->ui->CloseMission();
  world_.StepSeconds(3);
  EXPECT_EQ(job->Result(), MissionResult::CANCEL);
  EXPECT_TRUE(driver->IsPlayerInCar());
  EXPECT_EQ(driver->CurrentCar.gameObject.Get(), own);
  const Vector3 d = own->transform().Position() - job->StartTrigger->Position();
  EXPECT_LT(Vector3(d.x, 0, d.z).magnitude(), 0.5f);
}

// ---- the forsaken police car ----

class ForsakenTest : public OutlawJobsTest {
 protected:
  /// A copy of the city's event with its chance: the chance is drawn when it is made.
  ForsakenPoliceCarEvent* Copy(float chance) {
    if (!original) original = Job<ForsakenPoliceCarEvent>("Missions/ForsakenPoliceCar");
    if (!original) return nullptr;
    original->chance = chance;
    // As the scene file has them, before the city's own draw hid them.
    for (auto& zone : original->zones) zone->gameObject().SetActive(true);
    original->gameObject().SetActive(false);
    GameObject* copy = engine::Instantiate(original->gameObject(), original->transform().Parent());
    copy->SetActive(true);
    world_.StepFrames(2);
    return copy->GetComponent<ForsakenPoliceCarEvent>();
  }
  ForsakenPoliceCarEvent* original = nullptr;
  ForsakenPoliceCarEventZone* ActiveZone(ForsakenPoliceCarEvent& e) {
    for (auto& z : e.zones)
      if (z && z->gameObject().ActiveSelf()) return z.Get();
    return nullptr;
  }
  /// Drives into the active zone, gets into the forsaken car and starts.
  void Take(ForsakenPoliceCarEvent& e) {
    ForsakenPoliceCarEventZone* zone = ActiveZone(e);
    ASSERT_NE(zone, nullptr);
    Place(*driver->CurrentCar.transform, zone->transform().Position() + Vector3(4, -1.7f, 4));
    world_.StepSeconds(0.5f);
    ASSERT_TRUE(e.car);
    GetIn(*e.car);
    ASSERT_EQ(e.ui->attachedMission.Get(), &e);
    e.ui->OnStartMission();
    world_.StepSeconds(2);
    ASSERT_TRUE(e.Started());
  }
};

// chance 100 shows one zone and logs it; 0 never; without zones it is never shown either.
TEST_F(ForsakenTest, TheChanceDecidesOncePerLoad) {
  Load(true, 0);
  const struct {
    float chance;
    bool shown;
  } loads[] = {{100, true}, {0, false}};
  for (const auto& l : loads) {
    engine::LogCapture log;
    ForsakenPoliceCarEvent* e = Copy(l.chance);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Shown(), l.shown) << l.chance;
    EXPECT_EQ(log.Count(std::string("forsaken_police_car: Event shown ") + (l.shown ? "True" : "False")), 1);
    EXPECT_EQ(ActiveZone(*e) != nullptr, l.shown);
    engine::Destroy(e->gameObject());
  }
  engine::LogCapture log;
  GameObject* bare = GameObject::Create("Bare");
  bare->SetActive(false);
  auto& alone = bare->AddComponent<ForsakenPoliceCarEvent>();
  alone.chance = 100;
  bare->SetActive(true);
  EXPECT_TRUE(alone.EventShown());
  EXPECT_FALSE(alone.Shown());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no places for the car"), 1);
}

// The car stands at the zone while the player is there; got in, the mission is offered; started,
// the mafia target comes first and the police one 3 s later; delivered at the mafia place it pays
// 100000 the first time, and the player sits in the own car where the forsaken one stood.
// Delivered again at the police place, or at a place as far from both, it is the police's.
TEST_F(ForsakenTest, TheCarGoesToTheMafiaOrThePolice) {
  Load(true, 0);
  ForsakenPoliceCarEvent* e = Copy(100);
  ASSERT_NE(e, nullptr);
  GameObject* own = driver->CurrentCar.gameObject.Get();
  ForsakenPoliceCarEventZone* zone = ActiveZone(*e);
  ASSERT_NE(zone, nullptr);
  Place(*driver->CurrentCar.transform, zone->transform().Position() + Vector3(4, -1.7f, 4));
  world_.StepSeconds(0.5f);
  ASSERT_TRUE(e->car);
  EXPECT_TRUE(e->car->gameObject().ActiveSelf());
  EXPECT_EQ(e->missionCar, "car_police");
  Place(*driver->CurrentCar.transform, zone->transform().Position() + Vector3(40, -1.7f, 0));
  world_.StepSeconds(0.5f);
  EXPECT_FALSE(e->car->gameObject().ActiveSelf());

  engine::Transform* mafia = e->missionPlace.Get();
  engine::Transform* police = e->policeEndTrigger.Get();
  // A police place where the mafia's is: a finish there is as far from both.
  engine::Transform* twin = &GameObject::Create("Twin")->transform();
  twin->SetPosition(mafia->Position());
  const struct {
    engine::Transform* place;
    engine::Transform* policeAt;
    ForsakenPoliceCarEvent::MissionState state;
    int paid;
  } runs[] = {{mafia, police, ForsakenPoliceCarEvent::MissionState::MAFIA, 100000},
              {police, police, ForsakenPoliceCarEvent::MissionState::POLICE, 50000},
              {mafia, twin, ForsakenPoliceCarEvent::MissionState::POLICE, 50000}};
  for (const auto& r : runs) {
    SCOPED_TRACE(r.place->gameObject().Name());
    e->ForceReset();
    world_.StepFrames(2);
    e->policeEndTrigger.Reset(r.policeAt);
    Take(*e);
    EXPECT_EQ(e->missionState, ForsakenPoliceCarEvent::MissionState::NONE);
    EXPECT_EQ(ActiveZone(*e), nullptr);
    EXPECT_EQ(e->camTargets.size(), 1u);
    world_.StepSeconds(3);
    EXPECT_EQ(e->camTargets.size(), 2u);
    engine::Transform& forsaken = e->car->transform();
    const std::int32_t coins = PlayerCoins::Coins();
    Place(forsaken, r.place->Position() + Vector3(0, -1.2f, 0), 45);
    const Vector3 left = forsaken.Position();
    world_.StepSeconds(3);
    EXPECT_EQ(e->missionState, r.state);
    EXPECT_EQ(e->Result(), MissionResult::SUCCESS);
    EXPECT_EQ(PlayerCoins::Coins() - coins, r.paid);
    EXPECT_TRUE(driver->IsPlayerInCar());
    EXPECT_EQ(driver->CurrentCar.gameObject.Get(), own);
    EXPECT_LT((own->transform().Position() - left).magnitude(), 1.0f);
    EXPECT_FALSE(e->car);
  }
}

}  // namespace
