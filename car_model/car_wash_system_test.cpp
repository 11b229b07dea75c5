#include "car_model/car_wash_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "car_model/car_services_test_support.h"
#include "car_model/car_wash_door.h"
#include "car_model/car_wash_ui.h"
#include "car_model/dirt_controller.h"
#include "car_model/tuning_controller.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "driving/car_behaviour.h"
#include "engine/audio/audio_source.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"

namespace {

using engine::Vector3;

class CarWashTest : public CarServicesTest {
 protected:
  void SetUp() override {
    CarServicesTest::SetUp();
    Floor();
    wash = Service("car_wash").GetComponent<CarWashSystem>();
    ASSERT_NE(wash, nullptr);
    ui = wash->ui.Get();
    ASSERT_NE(ui, nullptr);
  }
  /// Drives the car along +z until its centre reaches z, then stops it there.
  void DriveTo(Vexa_CarControllerV3& car, float z) {
    for (int i = 0; i < 3000 && car.transform().Position().z < z; ++i) Roll(car, 4, 0.02f);
    Roll(car, 0, 0.5f);
  }
  bool OfferShown() const { return ui->ui->IsShown(); }
  bool AllDoorsOpen() const {
    for (auto& d : wash->doors)
      if (!d->IsOpened()) return false;
    return !wash->doors.empty();
  }

  CarWashSystem* wash = nullptr;
  CarWashUI* ui = nullptr;
};

// The doors open for the player's car, and the offer needs the same body to enter both bay zones:
// a car short of the inner zone gets none; in the bay it shows the price grouped by thousands.
TEST_F(CarWashTest, TheOfferOpensOnlyWhenTheCarStandsInTheBay) {
  Vexa_CarControllerV3& car = Car("car_priora", true, {0, 0.45f, -20});
  DriveTo(car, -4.6f);
  EXPECT_TRUE(AllDoorsOpen());
  EXPECT_TRUE(wash->highlight->ActiveSelf());
  EXPECT_EQ(wash->trigCounter, 1);
  EXPECT_FALSE(OfferShown());
  DriveTo(car, 0);
  EXPECT_EQ(wash->trigCounter, 2);
  EXPECT_TRUE(OfferShown());
  EXPECT_TRUE(ui->coinsPanel->ActiveSelf());
  EXPECT_FALSE(ui->blueprintsPanel->ActiveSelf());
  EXPECT_EQ(ui->coinsText->text, "2.000");
  // Out through the far door: the offer closes, the count never goes below 0.
  DriveTo(car, 25);
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(wash->trigCounter, 0);
  world.StepSeconds(1.5f);
  for (auto& d : wash->doors) EXPECT_FALSE(d->IsOpened());
  wash->OutWashTrigger();
  EXPECT_EQ(wash->trigCounter, 0);
}

TEST_F(CarWashTest, DoorsStayShutOnlineAndForOtherLayers) {
  Vexa_CarControllerV3& traffic = Car("car_sedan", false, {0, 0.45f, -20});
  traffic.gameObject().SetLayer(10);
  DriveTo(traffic, -4.6f);
  EXPECT_FALSE(AllDoorsOpen());
  engine::Destroy(&traffic.gameObject());
  world.Step();
  engine::net::LoopbackRoom room;
  engine::net::Network::ConnectLoopback(room);
  Vexa_CarControllerV3& car = Car("car_priora", true, {0, 0.45f, -20});
  DriveTo(car, -4.6f);
  EXPECT_FALSE(AllDoorsOpen());
  engine::net::Network::Disconnect();
}

// The currency follows the lock type; a short balance opens the shop on that currency's tab and
// takes nothing; a wash that could not run (one is running) is not charged.
TEST_F(CarWashTest, PaymentFollowsTheLockTypeAndNeverChargesForNoWash) {
  struct Case {
    LockType type;
    bool coinsPanel, blueprintsPanel;
    bool rich;
    bool busy;
    bool coinsTab, blueprintsTab;
    int coinsTaken, blueprintsTaken;
  } cases[] = {
      {LockType::MONEY, true, false, true, false, false, false, 2000, 0},
      {LockType::BLUEPRINTS, false, true, true, false, false, false, 0, 2000},
      {LockType::AD, false, false, true, false, false, false, 0, 2000},
      {LockType::MONEY, true, false, false, false, true, false, 0, 0},
      {LockType::BLUEPRINTS, false, true, false, false, false, true, 0, 0},
      {LockType::MONEY, true, false, true, true, false, false, 0, 0},
  };
  Vexa_CarControllerV3& car = Car("car_priora", true, {0, 0.45f, -20});
  DriveTo(car, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.rich + 2 * c.busy);
    Shop shop = MakeShop();
    PlayerCoins::SetCoins(c.rich ? 5000 : 1999);
    PlayerBlueprints::SetBlueprints(c.rich ? 5000 : 1999);
    int washes = 0;
    ui->Open(c.type, 2000, [&] { ++washes; }, [&] { return !c.busy; });
    EXPECT_EQ(ui->coinsPanel->ActiveSelf(), c.coinsPanel);
    EXPECT_EQ(ui->blueprintsPanel->ActiveSelf(), c.blueprintsPanel);
    ui->Washing();
    ui->Washing();  // the result runs once
    world.StepSeconds(0.3f);  // past the panel's fade
    const bool paid = c.rich && !c.busy;
    EXPECT_EQ(washes, paid ? 1 : 0);
    EXPECT_EQ(PlayerCoins::Coins(), (c.rich ? 5000 : 1999) - c.coinsTaken);
    EXPECT_EQ(PlayerBlueprints::Blueprints(), (c.rich ? 5000 : 1999) - c.blueprintsTaken);
    EXPECT_EQ(shop.coins->IsOn(), c.coinsTab);
    EXPECT_EQ(shop.blueprints->IsOn(), c.blueprintsTab);
    EXPECT_EQ(OfferShown(), !c.rich && !c.busy);  // a short balance keeps the offer open
    ui->Close();
    engine::Destroy(&shop.gui->transform().Parent()->gameObject());
    world.Step();
  }
}

// A paid wash: the dirt is 0 and saved at once, the car is held on the wash point with its engine
// off, the brushes follow the ray paths on the timetable of timeWash, and at the end the car is
// given back running with the brushes at rest.
TEST_F(CarWashTest, AWashCleansHoldsTheCarAndBrushesOnItsTimetable) {
  const CarWashSystem::Timings t = CarWashSystem::TimingsFor(9);
  EXPECT_FLOAT_EQ(t.first, 6);
  EXPECT_FLOAT_EQ(t.sideMove, 6.f / 7);
  EXPECT_FLOAT_EQ(t.roofEdge, 0.25f);
  EXPECT_NEAR(t.roofStep, 0.113636f, 1e-5f);
  EXPECT_NEAR(2 * t.roofEdge + 22 * t.roofStep, 9 - t.first, 1e-5f);

  Vexa_CarControllerV3& car = Car("car_priora", true, {0, 0.45f, -20});
  DriveTo(car, 0.3f);
  auto* dirt = car.GetComponent<DirtController>();
  dirt->SetDirtiness(0.8f);
  PlayerCoins::SetCoins(5000);
  ASSERT_TRUE(OfferShown());
  ui->Washing();
  EXPECT_EQ(PlayerCoins::Coins(), 3000);
  EXPECT_TRUE(CarWashSystem::carWashing());
  EXPECT_EQ(dirt->Dirtiness(), 0);
  GameData::Unload();
  GameData::Load();
  EXPECT_EQ(dirt->Dirtiness(), 0);
  EXPECT_FALSE(car.canControl);
  world.StepSeconds(ui->preloader->fadeDuration + 0.1f);
  EXPECT_FALSE(ui->ui->IsShown());
  Vector3 offset = car.transform().Position() - wash->washPoint->Position();
  offset.y = 0;  // the springs settle it
  EXPECT_LT(offset.magnitude(), 0.02f);
  EXPECT_EQ(car.GetComponent<CarBehaviour>()->Chasis(), CarBehaviour::ChasisType::COMBINED);

  // The paths: the side points lie beside the car's body, a missed ray stays at the origin, and
  // the roof's leading and trailing misses take the nearest found point.
  ASSERT_EQ(wash->points.size(), 28u);
  for (int g = 0; g < 4; ++g) EXPECT_NE(wash->points[4 * g + 1], Vector3::zero) << g;
  EXPECT_EQ(wash->points[16], wash->points[18]);
  EXPECT_EQ(wash->points[17], wash->points[18]);
  EXPECT_EQ(wash->points[27], wash->points[25]);
  EXPECT_NE(wash->points[18], Vector3::zero);
  EXPECT_GT(wash->points[20].y, car.transform().Position().y + 0.9f);  // above the roof

  // During the brushing the brushes leave their rest and come back; the picture fades.
  std::vector<Vector3> rest = wash->startPoints;
  world.StepSeconds(CarWashSystem::unwindingTime + 2);
  EXPECT_GT(Vector3::Distance(wash->washBrushes[0]->Position(), rest[0]), 0.1f);
  EXPECT_TRUE(wash->source->isPlaying());
  world.StepSeconds(9 + CarWashSystem::unwindingTime);
  EXPECT_FALSE(CarWashSystem::carWashing());
  for (int i = 0; i < 5; ++i) EXPECT_LT(Vector3::Distance(wash->washBrushes[i]->Position(), rest[i]), 1e-3f) << i;
  EXPECT_TRUE(car.canControl);
  EXPECT_TRUE(car.GetComponent<CarBehaviour>()->dynamicChasisType);
  EXPECT_FALSE(wash->source->isPlaying());
  world.StepSeconds(2);
  EXPECT_TRUE(car.engineRunning());
  EXPECT_TRUE(AllDoorsOpen());
  for (engine::Material* m : car.GetComponent<TuningController>()->ChasisMaterials())
    EXPECT_NEAR(m->GetFloat("_Contrast"), 0, 1e-4f);
}

// A wash cut short (its building switched off) gives the car back and frees the scene's washes;
// a wash of no length jumps its brushes home without a broken number.
TEST_F(CarWashTest, ACutOrZeroLengthWashLeavesNothingBehind) {
  Vexa_CarControllerV3& car = Car("car_priora", true, {0, 0.45f, -20});
  DriveTo(car, 0.3f);
  PlayerCoins::SetCoins(5000);
  ui->Washing();
  world.StepSeconds(5);
  ASSERT_TRUE(CarWashSystem::carWashing());
  wash->gameObject().SetActive(false);
  EXPECT_FALSE(CarWashSystem::carWashing());
  EXPECT_TRUE(car.canControl);
  EXPECT_TRUE(car.GetComponent<CarBehaviour>()->dynamicChasisType);
  world.StepSeconds(2);
  EXPECT_TRUE(car.engineRunning());

  wash->gameObject().SetActive(true);
  wash->timeWash = 0;
  wash->car = car.GetComponentInChildren<engine::BoxCollider>();
  wash->CarWashing();
  world.StepSeconds(10);
  EXPECT_FALSE(CarWashSystem::carWashing());
  for (int i = 0; i < 5; ++i) {
    const Vector3 p = wash->washBrushes[i]->Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
  }
}

}  // namespace
