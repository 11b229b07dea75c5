// The road post of the demo city on the north street: the player's car driven into its zones (real
// triggers), caught over the limit, braked, fined and let go on payment; the policeman's hit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "car_model/horn.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "core/shop_behaviour.h"
#include "crime_missions/police_blinker.h"
#include "crime_missions/police_post.h"
#include "crime_missions/police_post_trigger.h"
#include "crime_missions/police_ui.h"
#include "crime_missions/policeman.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tests/play/city_test_support.h"

namespace {

class PolicePostTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    LoadCity(3);
    post = world_.FindObjectOfType<PolicePost>();
    panel = world_.FindObjectOfType<PoliceUI>();
    ASSERT_TRUE(post && panel);
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->CurrentCar);
    driver->ChangePlayerInCarState(true, driver->CurrentCar.enterExit.Get(), true);
    world_.StepFrames(2);
    car = driver->CurrentCar.gameObject->GetComponent<Vexa_CarControllerV3>();
    ASSERT_TRUE(car && driver->IsPlayerInCar());
    // The speed the post reads is set by the test, so the controller does not overwrite it; the
    // car floats clear of the road inside the zones, so only the post slows it.
    car->SetEnabled(false);
    car->rigid->useGravity = false;
    AwayFromPost();
    freeRoll = RollFrom8();
    GlobalEvents::onPlayerArrested.Subscribe([this](const std::string& reason) { arrests.push_back(reason); });
  }

  /// Puts the car on the north street (the post spans x -170..-110, its inner zone -142..-138) and
  /// lets the triggers report it.
  void MoveCarTo(engine::Vector3 at, engine::Rigidbody* body = nullptr) {
    body = body ? body : car->rigid.Get();
    body->transform().SetPosition(at);
    body->SetVelocity({});
    car->speed = 0;
    world_.StepFrames(3);
  }
  void IntoInnerZone() { MoveCarTo({-140, 2, 196}); }
  void AwayFromPost() { MoveCarTo({-90, 2, 196}); }

  /// A few physics steps at the speed.
  void DriveAt(float kmh) {
    car->speed = kmh;
    world_.StepFrames(3);
  }

  /// The car's speed (m/s) 20 frames after it floats north at 8 m/s (3 m, staying inside the post).
  float RollFrom8() {
    car->rigid->SetVelocity({0, 0, 8});
    world_.StepFrames(20);
    return car->rigid->Velocity().magnitude();
  }

  int Stage() const { return post->GetPoliceman()->animator->GetInteger("stage"); }
  bool StopShown() const { return panel->stopUI->IsShown(); }

  PolicePost* post = nullptr;
  PoliceUI* panel = nullptr;
  GameController* driver = nullptr;
  Vexa_CarControllerV3* car = nullptr;
  std::vector<std::string> arrests;
  /// RollFrom8 away from the post: what the car's own drag leaves.
  float freeRoll = 0;
};

TEST_F(PolicePostTest, ThePostStandsOnTheNorthStreetWithItsCarHornAndPoliceman) {
  EXPECT_FLOAT_EQ(post->limitSpeed, 90);
  EXPECT_EQ(post->speedLimitTicket, 100);
  EXPECT_EQ(post->hitPolicemanTicket, 500);
  ASSERT_NE(post->PoliceHorn(), nullptr);
  EXPECT_TRUE(post->PoliceHorn()->source->loop);
  ASSERT_NE(post->GetPoliceman(), nullptr);
  EXPECT_EQ(post->GetPoliceman()->post.Get(), post);
  EXPECT_EQ(Stage(), 0);
  EXPECT_NE(post->GetComponentInChildren<PoliceBlinker>(), nullptr);
  EXPECT_FALSE(panel->ui->IsShown());
  EXPECT_FALSE(StopShown());
}

TEST_F(PolicePostTest, ACarOverTheLimitInTheInnerZoneIsCaughtOncePerVisit) {
  struct Case {
    float kmh;
    bool caught;
  };
  for (const Case& c : {Case{90.0f, false}, Case{90.1f, true}, Case{45.0f, false}, Case{160.0f, true}}) {
    arrests.clear();
    AwayFromPost();
    ASSERT_EQ(post->Car(), nullptr);
    IntoInnerZone();
    ASSERT_EQ(post->Car(), car) << c.kmh;
    ASSERT_TRUE(post->CarInPost);
    EXPECT_TRUE(panel->ui->IsShown());
    EXPECT_EQ(panel->speedText->text, "90");
    DriveAt(c.kmh);
    EXPECT_EQ(post->IsCarStopped(), c.caught) << c.kmh;
    EXPECT_EQ(StopShown(), c.caught) << c.kmh;
    EXPECT_EQ(arrests, c.caught ? std::vector<std::string>{"speed_limit_reached"} : std::vector<std::string>{}) << c.kmh;
    if (!c.caught) continue;
    EXPECT_EQ(panel->priceText->text, "100");
    EXPECT_EQ(panel->reasonText->text, "Speed limit exceeded");
    EXPECT_EQ(Stage(), 1);
    EXPECT_TRUE(post->PoliceHorn()->source->isPlaying());
    // Held: the car loses its speed smoothly, far faster than rolling free.
    EXPECT_NEAR(RollFrom8() / freeRoll, std::pow(1 - 1 / 60.0f, 20), 0.03f);
  }
}

TEST_F(PolicePostTest, TheSpeedIndicatorFollowsTheCarUpToTheLimit) {
  // In the outer zone only: watched, never caught.
  MoveCarTo({-155, 2, 196});
  ASSERT_EQ(panel->Post(), post);
  for (float kmh : {0.0f, 45.0f, 90.0f, 135.0f}) {
    DriveAt(kmh);
    EXPECT_FALSE(post->IsCarStopped());
    EXPECT_EQ(panel->image->color, panel->speedColorGradient.Evaluate(kmh / 90)) << kmh;
    EXPECT_EQ(panel->speedLimitText->Enabled(), kmh > 90) << kmh;
  }
}

TEST_F(PolicePostTest, PayingLetsTheCarGoOnlyWithEnoughCoins) {
  // The play scene has no shop; one stands in, so the coins page can be seen to open.
  engine::GameObject& shopObject = *engine::GameObject::Create("Shop");
  shopObject.SetActive(false);
  auto& shop = shopObject.AddComponent<ShopBehaviour>();
  engine::GameObject& shopPanel = *engine::GameObject::Create("ShopPanel");
  shopPanel.AddComponent<engine::CanvasGroup>();
  shop.gui.Reset(&shopPanel.AddComponent<GUIGroup>());
  shop.coinsTabToggle.Reset(&engine::GameObject::Create("CoinsTab")->AddComponent<engine::Toggle>());
  shopObject.SetActive(true);
  shop.gui->gameObject().SetActive(false);
  world_.Step();

  IntoInnerZone();
  DriveAt(120);
  ASSERT_TRUE(post->IsCarStopped());
  PlayerCoins::SetCoins(99);
  panel->OnPayButtonPressed();
  EXPECT_EQ(PlayerCoins::Coins(), 99);
  EXPECT_TRUE(shop.gui->IsShown());
  EXPECT_TRUE(shop.coinsTabToggle->IsOn());
  EXPECT_TRUE(post->IsCarStopped());
  EXPECT_TRUE(StopShown());

  PlayerCoins::SetCoins(100);
  panel->OnPayButtonPressed();
  world_.StepSeconds(1);
  EXPECT_EQ(PlayerCoins::Coins(), 0);
  EXPECT_FALSE(post->IsCarStopped());
  EXPECT_FALSE(StopShown());
  EXPECT_FALSE(post->PoliceHorn()->source->isPlaying());
  EXPECT_EQ(Stage(), 0);
  // Driving on through the post at any speed is not caught again in this visit...
  DriveAt(150);
  EXPECT_FALSE(post->IsCarStopped());
  // ...but on the next one.
  AwayFromPost();
  IntoInnerZone();
  DriveAt(150);
  EXPECT_TRUE(post->IsCarStopped());
}

TEST_F(PolicePostTest, OnlyThePlayersCarCountsAndLeavingWhileHeldReleasesTheHorn) {
  IntoInnerZone();
  DriveAt(120);
  ASSERT_TRUE(post->IsCarStopped());
  // Another car through both zones changes nothing.
  auto* other = engine::GameObject::Find("TrailerCar")->GetComponent<engine::Rigidbody>();
  ASSERT_NE(other, nullptr);
  const engine::Vector3 parked = other->transform().Position();
  MoveCarTo({-140, 0.6f, 204}, other);
  world_.StepFrames(10);
  MoveCarTo(parked, other);
  EXPECT_EQ(post->Car(), car);
  EXPECT_TRUE(post->CarInPost);
  EXPECT_TRUE(post->IsCarStopped());
  EXPECT_EQ(panel->Post(), post);

  // The held car pushed out of the post: detached, flags cleared, horn and pose released.
  AwayFromPost();
  world_.StepSeconds(1);
  EXPECT_EQ(post->Car(), nullptr);
  EXPECT_FALSE(post->IsCarStopped());
  EXPECT_FALSE(post->IsCriminalCaptired());
  EXPECT_EQ(panel->Post(), nullptr);
  EXPECT_FALSE(StopShown());
  EXPECT_FALSE(post->PoliceHorn()->source->isPlaying());
  EXPECT_EQ(Stage(), 0);
  // No braking once out: rolls as it would anywhere.
  EXPECT_NEAR(RollFrom8(), freeRoll, 0.05f);
}

// A hit asks for the hit fine from whatever state, shows it on the hit post and charges it; the
// car is never braked by a hit.
TEST_F(PolicePostTest, AHitOnThePolicemanChargesTheHitFineShownOnItsPost) {
  struct Case {
    const char* name;
    bool inZone;
    bool held;
  };
  for (const Case& c : {Case{"no post attached", false, false}, Case{"watched", true, false},
                        Case{"held for speeding", true, true}}) {
    arrests.clear();
    AwayFromPost();
    if (c.inZone) IntoInnerZone();
    if (c.held) DriveAt(120);
    ASSERT_EQ(post->IsCarStopped(), c.held) << c.name;
    post->GetPoliceman()->Hit(nullptr, nullptr);
    EXPECT_EQ(arrests.back(), "hit_police") << c.name;
    EXPECT_EQ(panel->Post(), post) << c.name;
    EXPECT_TRUE(StopShown()) << c.name;
    EXPECT_EQ(panel->priceText->text, "500") << c.name;
    EXPECT_EQ(panel->reasonText->text, "Assault on a police officer") << c.name;
    EXPECT_EQ(Stage(), 1) << c.name;
    EXPECT_TRUE(post->PoliceHorn()->source->isPlaying()) << c.name;
    EXPECT_EQ(post->IsCarStopped(), c.held) << c.name;
    if (!c.held) {
      // The hit does not brake the car.
      EXPECT_NEAR(RollFrom8(), freeRoll, 0.05f) << c.name;
    }
    PlayerCoins::SetCoins(600);
    panel->OnPayButtonPressed();
    EXPECT_EQ(PlayerCoins::Coins(), 100) << c.name;
    EXPECT_FALSE(post->IsCarStopped()) << c.name;
    EXPECT_FALSE(post->PoliceHorn()->source->isPlaying()) << c.name;
    EXPECT_EQ(Stage(), 0) << c.name;
  }
}

}  // namespace
