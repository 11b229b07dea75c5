#include "car_model/gas_station.h"

#include <gtest/gtest.h>

#include <memory>

#include "car_model/car_services_test_support.h"
#include "car_model/gas_pistol.h"
#include "car_model/gas_station_place.h"
#include "car_model/gas_station_ui.h"
#include "core/global_audio_system.h"
#include "core/rope.h"
#include "driving/interactive_thumb.h"
#include "core/global_events.h"
#include "core/player_coins.h"
#include "core/register_core_services.h"
#include "core/timed_popup.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/car_record.h"
#include "driving/gasoline.h"
#include "driving/interactive_car_part.h"
#include "driving/play_scene_services.h"
#include "driving/register_driving.h"
#include "driving/tank.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/canvas_group.h"
#include "ui/ui_popup.h"

namespace {

using engine::Vector3;

class GasStationTest : public CarServicesTest {
 protected:
  void SetUp() override {
    CarServicesTest::SetUp();
    RegisterDrivingThumbTypes(engine::TypeRegistry::Global());
    RegisterCoreServices(engine::TypeRegistry::Global());
    Floor();
    station = Service("gas_station").GetComponent<GasStation>();
    ASSERT_NE(station, nullptr);
    ASSERT_EQ(station->places.size(), 3u);
    PlayerCoins::SetCoins(100000);
    GlobalEvents::onRefuel.Subscribe([this](GlobalEvents::RefuelType t) { refuels.push_back(t); });
    GasStation::onHoseBroken.Subscribe([this](GasStation*) { ++hoseBreaks; });
  }
  void TearDown() override {
    PlaySceneServices::Uninstall();
    CarServicesTest::TearDown();
  }
  /// The player's current car, driven from the south onto the stopping place at x.
  Vexa_CarControllerV3& Arrive(const char* id = "car_priora", float x = 0, float level = 0.5f) {
    Vexa_CarControllerV3& car = Car(id, true, {x, 0.45f, -25});
    record = std::make_unique<CarRecord>(car.gameObject());
    PlaySceneServices::Hooks hooks;
    hooks.currentCar = [this] { return record.get(); };
    PlaySceneServices::Install(hooks);
    fuel = car.GetComponent<Gasoline>();
    fuel->gasoline = level;
    DriveTo(car, 0);
    return car;
  }
  void DriveTo(Vexa_CarControllerV3& car, float z) {
    const float dir = car.transform().Position().z < z ? 1.f : -1.f;
    for (int i = 0; i < 4000 && (car.transform().Position().z - z) * dir < 0; ++i) {
      Vector3 v = Vector3{0, car.rigid->Velocity().y, 4 * dir};
      car.rigid->SetVelocity(v);
      world.Step();
    }
    Roll(car, 0, 0.5f);
  }
  /// Opens the filler flap; the body with the opening parts stays shown (no camera comes near).
  void OpenFiller(Vexa_CarControllerV3& car, bool open = true) {
    auto* body = car.GetComponent<CarBehaviour>();
    body->dynamicChasisType = false;
    body->SetChasis(CarBehaviour::ChasisType::SEPARATED);
    int flaps = 0;
    for (CarPart* part : car.GetComponentsInChildren<CarPart>(true)) {
      if (part->type != CarPartType::GAS_TANK) continue;
      part->GetComponent<InteractiveCarPart>()->SetOpened(open, false);
      ++flaps;
    }
    ASSERT_GT(flaps, 0);
  }
  GasPistol& Pistol() { return *station->place->pistol; }
  /// Presses the active pump's pistol and lets its glide end.
  void Press() {
    Pistol().Interact();
    world.StepSeconds(1);
  }
  bool Shown(GUIGroup* g) const { return g && g->gameObject().ActiveInHierarchy() && g->IsShown(); }

  GasStation* station = nullptr;
  std::unique_ptr<CarRecord> record;
  Gasoline* fuel = nullptr;
  std::vector<GlobalEvents::RefuelType> refuels;
  int hoseBreaks = 0;
};

TEST_F(GasStationTest, TheMissingFuelCostsWholeUnitsRoundedHalfToEven) {
  Vexa_CarControllerV3& car = Arrive();
  (void)car;
  struct Case {
    float level, capacity;
    int cost;
  } cases[] = {{0.5f, 45, 2200}, {0.5f, 47, 2400}, {1, 45, 0}, {0, 30, 3000}, {0.99f, 30, 0}};
  station->gasoline = fuel;
  for (const Case& c : cases) {
    fuel->gasoline = c.level;
    fuel->capacity = c.capacity;
    station->CalculateRefuelCost();
    EXPECT_EQ(station->RefuelCost, c.cost) << c.level << " of " << c.capacity;
  }
}

// The whole offline visit: on the place, the pistol into the open filler, the buy dialog with the
// price, paid, an empty petrol tank pumped in 5 seconds with the level saved and the refuel raised,
// the pistol back to the pump.
TEST_F(GasStationTest, ARefuelPaysPumpsSavesAndPutsThePistolBack) {
  Vexa_CarControllerV3& car = Arrive("car_priora", 0, 0);
  ASSERT_TRUE(station->CarInPlace);
  EXPECT_EQ(station->currentConfig->type, GasStationConfig::Type::Right);
  OpenFiller(car);
  Press();
  ASSERT_TRUE(station->place->IsPistolInCar());
  EXPECT_TRUE(Shown(station->ui->buyDialog.Get()));
  const int cost = 100 * static_cast<int>(std::nearbyint(fuel->capacity));
  EXPECT_EQ(station->ui->priceText->text, std::to_string(cost));
  station->ui->OnRefuelPressed();
  EXPECT_TRUE(station->Refuelling);
  EXPECT_EQ(PlayerCoins::Coins(), 100000 - cost);
  engine::AudioSource* audio = GasStation::refuellingAudio();
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->loop);
  float t = 0;
  for (; t < 30 && station->Refuelling; t += 0.02f) world.Step();
  EXPECT_NEAR(t, GasStation::REFILL_TIME, 0.1f);
  EXPECT_FLOAT_EQ(fuel->gasoline, 1);
  EXPECT_TRUE(station->Refueled);
  EXPECT_EQ(refuels, std::vector<GlobalEvents::RefuelType>{GlobalEvents::RefuelType::GAS_STATION});
  EXPECT_FLOAT_EQ(GameData::GetFloat(Gasoline::GasolineKey(fuel->carId)), 1);
  EXPECT_EQ(GasStation::refuellingAudio(), nullptr);
  EXPECT_TRUE(station->place->pistolThumb->gameObject().ActiveSelf());
  Press();
  EXPECT_FALSE(station->place->IsPistolInCar());
  EXPECT_EQ(Pistol().transform().Parent(), station->place->pistolRoot.Get());
  DriveTo(car, 25);
  EXPECT_EQ(hoseBreaks, 0);
}

// An electric car takes the charger, charges an empty battery in 20 seconds without a sound; a full
// tank costs nothing and completes at once.
TEST_F(GasStationTest, AnElectricCarChargesSilentlyAndAFullTankCompletesAtOnce) {
  Vexa_CarControllerV3& car = Arrive("car_concept", 4.5f, 0);
  ASSERT_TRUE(station->CarInPlace);
  EXPECT_EQ(station->currentConfig->type, GasStationConfig::Type::Electric);
  OpenFiller(car);
  Press();
  station->ui->OnRefuelPressed();
  float t = 0;
  float loudest = 0;
  for (; t < 40 && station->Refuelling; t += 0.02f) {
    world.Step();
    if (engine::AudioSource* audio = GasStation::refuellingAudio()) {
      loudest = std::max(loudest, audio->volume);
      EXPECT_FLOAT_EQ(audio->pitch, 0.75f);
    }
  }
  EXPECT_NEAR(t, GasStation::CHARGE_TIME, 0.1f);
  EXPECT_EQ(loudest, 0);

  Press();  // back to the pump
  fuel->gasoline = 1;
  station->OnCarInPlace(false);
  station->OnCarInPlace(true);
  Press();
  EXPECT_EQ(station->ui->priceText->text, "0");
  station->ui->OnRefuelPressed();
  world.Step();
  world.Step();
  EXPECT_FALSE(station->Refuelling);
  EXPECT_TRUE(station->Refueled);
  EXPECT_EQ(refuels.size(), 2u);
}

// A closed filler, or a car without a tank, gets the tank's notice for 8 s with 0.2 s fades and the
// pistol stays; a press while the pistol glides is ignored; no fuel model, nothing.
TEST_F(GasStationTest, AClosedFillerShowsTheNoticeAndThePistolStays) {
  engine::GameObject* root = engine::GameObject::Create("Popup");
  root->SetActive(false);
  auto& popup = root->AddComponent<UIPopup>();
  engine::GameObject* panelObject = engine::GameObject::Create("Panel");
  panelObject->transform().SetParent(&root->transform(), false);
  panelObject->AddComponent<engine::CanvasGroup>();
  auto& panel = panelObject->AddComponent<TimedPopup>();
  popup.title = &engine::GameObject::Create("Title")->AddComponent<engine::Text>();
  popup.message = &engine::GameObject::Create("Message")->AddComponent<engine::Text>();
  popup.popups = {{PopupConfig::Type::OPEN_OIL_TANK, "Fuel", "Open the filler", false}};
  root->SetActive(true);

  Vexa_CarControllerV3& car = Arrive();
  Press();
  EXPECT_FALSE(station->place->IsPistolInCar());
  EXPECT_EQ(popup.message->text, "Open the filler");
  EXPECT_FLOAT_EQ(panel.durationSeconds, 8);
  EXPECT_FLOAT_EQ(panel.fadeDuration, 0.2f);

  OpenFiller(car);
  Pistol().Interact();
  world.StepSeconds(0.2f);
  ASSERT_TRUE(Pistol().isMoving);
  Pistol().Interact();  // mid-glide
  world.StepSeconds(1);
  EXPECT_TRUE(station->place->IsPistolInCar());
}

// Driving off with the pistol in the filler tears the hose once and pumping goes on to full; the
// pistol, pressed once the car is gone, falls and vanishes; a respawn puts every pistol home.
TEST_F(GasStationTest, DrivingOffTearsTheHoseOnceAndARespawnPutsThePistolsHome) {
  Vexa_CarControllerV3& car = Arrive("car_priora", 0, 0);
  OpenFiller(car);
  Press();
  station->ui->OnRefuelPressed();
  world.StepSeconds(1);
  DriveTo(car, 20);
  EXPECT_EQ(hoseBreaks, 1);
  EXPECT_FALSE(station->CarInPlace);
  EXPECT_TRUE(station->place->pistolHose->gameObject().ActiveSelf());
  for (float t = 0; t < 10 && station->Refuelling; t += 0.02f) world.Step();
  EXPECT_TRUE(station->Refueled);
  EXPECT_NEAR(fuel->gasoline, 1, 1e-3f);  // the running engine burns on
  EXPECT_EQ(hoseBreaks, 1);
  Press();
  EXPECT_FALSE(station->place->IsPistolInCar());
  world.StepSeconds(8);
  EXPECT_FALSE(Pistol().gameObject().ActiveSelf());

  GlobalEvents::onRespawnPressed.Raise();
  for (auto& p : station->places) {
    EXPECT_TRUE(p->pistol->gameObject().ActiveSelf());
    EXPECT_EQ(p->pistol->transform().Parent(), p->pistolRoot.Get());
    EXPECT_FALSE(p->IsPistolInCar());
  }
}

// A car standing on the place whose other colliders come and go (its wheels, a loose part) stays
// on the place; only the last body collider leaving counts.
TEST_F(GasStationTest, OnlyTheLastBodyColliderLeavingTakesTheCarOffThePlace) {
  Vexa_CarControllerV3& car = Arrive("car_priora", 0, 0);
  OpenFiller(car);
  Press();
  engine::GameObject* part = engine::GameObject::Create("LoosePart");
  part->SetLayer(8);
  part->transform().SetParent(&car.transform(), false);
  auto& box = part->AddComponent<engine::BoxCollider>();
  box.size = {0.5f, 0.5f, 0.5f};
  world.StepSeconds(0.2f);
  engine::Destroy(part);
  world.StepSeconds(0.2f);
  EXPECT_TRUE(station->CarInPlace);
  EXPECT_EQ(hoseBreaks, 0);
}

// The player walking in (a body without a car) brings no car to the station; a pistol whose glide
// has no length lands at once.
TEST_F(GasStationTest, ThePlayerOnFootBringsNoCarAndAGlideOfNoLengthLands) {
  engine::GameObject* walker = engine::GameObject::Create("Player");
  walker->SetLayer(8);
  walker->transform().SetPosition({0, 1, 0});
  auto& body = walker->AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  walker->AddComponent<engine::BoxCollider>().size = {0.5f, 1.8f, 0.5f};
  world.StepSeconds(0.5f);
  EXPECT_TRUE(station->carsAtGasStation.empty());
  EXPECT_FALSE(station->CarInPlace);
  engine::Destroy(walker);
  world.Step();

  Vexa_CarControllerV3& car = Arrive();
  OpenFiller(car);
  Pistol().time = 0;
  Pistol().Interact();
  world.Step();
  world.Step();
  EXPECT_FALSE(Pistol().isMoving);
  EXPECT_TRUE(station->place->IsPistolInCar());
  EXPECT_LT(Pistol().transform().LocalPosition().magnitude(), 1e-4f);
}

// Online: the buy dialog comes at once without the pistol, the car is held while pumping and given
// back when pumping ends or the station is switched off.
TEST_F(GasStationTest, OnlineTheDialogComesAtOnceAndTheCarIsHeldWhilePumping) {
  GasStation::SetOnlineMode(true);
  EXPECT_TRUE(station->onlineMode);
  Vexa_CarControllerV3& car = Arrive("car_priora", 0, 0.5f);
  EXPECT_TRUE(Shown(station->ui->buyDialog.Get()));
  EXPECT_FALSE(station->place->IsPistolInCar());
  station->ui->OnRefuelPressed();
  EXPECT_FALSE(car.UseInputs());
  for (float t = 0; t < 10 && station->Refuelling; t += 0.02f) world.Step();
  EXPECT_TRUE(car.UseInputs());

  fuel->gasoline = 0;
  station->OnCarInPlace(false);
  station->OnCarInPlace(true);
  station->ui->OnRefuelPressed();
  world.StepSeconds(1);
  ASSERT_FALSE(car.UseInputs());
  station->gameObject().SetActive(false);
  EXPECT_TRUE(car.UseInputs());
  EXPECT_FALSE(station->Refuelling);
  EXPECT_EQ(GasStation::refuellingAudio(), nullptr);
  GasStation::SetOnlineMode(false);
}

// The online mode is the scene's: one call sets it for every station, and a new play scene (a new
// world) starts with the stations offline again.
TEST(GasStationModeTest, OnlineModeIsSceneWideAndEndsWithTheWorld) {
  {
    engine::World world;
    EXPECT_FALSE(GasStation::OnlineMode());
    GasStation::SetOnlineMode(true);
    EXPECT_TRUE(GasStation::OnlineMode());
    GasStation::SetOnlineMode(false);
    EXPECT_FALSE(GasStation::OnlineMode());
    GasStation::SetOnlineMode(true);
  }
  engine::World next;
  EXPECT_FALSE(GasStation::OnlineMode());
}

}  // namespace
