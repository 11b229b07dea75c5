// The demo city's shooting range on the real play scene: the player walks up to the stand, takes
// the range's pistol, counts down and knocks the pop-up targets over; the result, the pay, the
// weapon's ownership and the car's place follow the hits when the time is up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/weapon.h"
#include "city/weapon_manager.h"
#include "city/weapon_pickup.h"
#include "city/weapon_state.h"
#include "core/game_data.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "crime_missions/shooting_gallery_mission.h"
#include "crime_missions/shooting_gallery_mission_ui.h"
#include "crime_missions/shooting_target.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/widgets/text.h"
#include "missions/countdown_controller.h"
#include "tests/play/city_test_support.h"

namespace {

constexpr const char* kGallery = "Missions/ShootingGallery";

float Flat(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector2(a.x - b.x, a.z - b.z).magnitude(); }

class ShootingGalleryTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    GameData::SetInt("first_launch_completed", 1);
    GameController::SetPlayerInCarSaved(true);
    GameData::SetInt(Mission::CompletedKey("shooting_gallery"), 0);
    GameData::SetLong(Mission::FinishedKey("shooting_gallery"), 1);
    engine::Random::InitState(5);
    LoadCity();
    world_.StepSeconds(2);
    gallery = engine::GameObject::Find(kGallery)->GetComponent<ShootingGalleryMission>();
    ASSERT_NE(gallery, nullptr);
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->IsPlayerInCar());
  }

  /// Starts the range and steps until its start sequence has run.
  void Start() {
    gallery->StartMission();
    for (int frame = 0; frame < 300 && !gallery->Started(); ++frame) world_.Step();
    ASSERT_TRUE(gallery->Started());
    world_.StepFrames(2);
  }

  /// Takes the pickup (its interaction sequence) and steps the frames that run it.
  void TakePickup() {
    ASSERT_NE(gallery->weapon(), nullptr);
    gallery->weapon()->Interact();
    world_.StepFrames(2);
  }

  /// Takes the weapon and steps through the countdown until the first target stands.
  void ToShooting() {
    Start();
    TakePickup();
    for (int frame = 0; frame < 900 && !gallery->IsTimerActive(); ++frame) world_.Step();
    ASSERT_TRUE(gallery->IsTimerActive());
  }

  ShootingTarget* Standing() const {
    const int index = gallery->currentTarget();
    return index >= 0 ? gallery->targets()[index].Get() : nullptr;
  }

  /// Hits the standing target `count` times.
  void Hit(int count) {
    for (int i = 0; i < count; ++i) {
      ShootingTarget* target = Standing();
      ASSERT_TRUE(target && !target->IsDown());
      target->Hit(nullptr, nullptr);
      world_.Step();
    }
  }

  void ToTimerEnd() {
    for (int frame = 0; frame < 60 * 60 && !gallery->Finished(); ++frame) world_.Step();
    ASSERT_TRUE(gallery->Finished());
    world_.StepSeconds(3);
  }

  /// The range's pickup, found below the range (the range itself finds it at each start).
  WeaponPickup& Pickup() const {
    return *gallery->transform().Find("PistolPickup")->gameObject().GetComponent<WeaponPickup>();
  }
  const WeaponState* Pistol() const {
    Pickup().SetWeapon();
    return Pickup().weapon();
  }

  ShootingGalleryMission* gallery = nullptr;
  GameController* driver = nullptr;
};

TEST_F(ShootingGalleryTest, TheHitsWhenTheTimeIsUpDecideTheResultThePayAndTheWeapon) {
  struct Case {
    int hits;
    MissionResult result;
    int paid;
    bool owned;
    const char* shown;
  };
  // 100 a hit, doubled on the first win; a loss pays nothing.
  for (const Case& c : {Case{9, MissionResult::FAILURE, 0, false, "9 / 10"},
                        Case{10, MissionResult::SUCCESS, 2000, true, "10 / 10"}}) {
    SCOPED_TRACE(c.hits);
    const int coins = PlayerCoins::Coins();
    ToShooting();
    Hit(c.hits);
    auto* screen = dynamic_cast<ShootingGalleryMissionUI*>(gallery->ui.Get());
    ASSERT_TRUE(screen && screen->shootedCountText);
    EXPECT_EQ(screen->shootedCountText->text, c.shown);
    EXPECT_EQ(screen->currentRewardText->text, std::to_string(c.hits * 100));
    ToTimerEnd();
    EXPECT_EQ(gallery->Result(), c.result);
    EXPECT_EQ(PlayerCoins::Coins() - coins, c.paid);
    ASSERT_NE(Pistol(), nullptr);
    EXPECT_EQ(Pistol()->Available(), c.owned);
    if (!c.owned) {
      EXPECT_EQ(WeaponManager::CurrentWeapon(), nullptr);
    }
    // Begun in the car: the car is back at the range's car place.
    EXPECT_LT(Flat(driver->CurrentCar.transform->Position(), gallery->playerCarSpawn->Position()), 0.3f);
    gallery->ForceReset();
    world_.Step();
  }
  // The win was stored: a fresh read of the saved game still has the pistol.
  GameData::Unload();
  GameData::Load();
  EXPECT_EQ(GameData::GetInt("pistol_available"), 1);
}

TEST_F(ShootingGalleryTest, ACancelLeavesTheCarWhereItIsAndGivesThePickupItsOwnSettingBack) {
  Pickup().unlockAtPickup = true;
  const engine::Vector3 parked = driver->CurrentCar.transform->Position();
  ToShooting();
  EXPECT_FALSE(Pickup().unlockAtPickup);  // lent for the run only
  Hit(3);
  gallery->FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(3);
  EXPECT_LT(Flat(driver->CurrentCar.transform->Position(), parked), 0.3f);
  EXPECT_TRUE(Pickup().unlockAtPickup);
  EXPECT_FALSE(Pistol()->Available());
}

TEST_F(ShootingGalleryTest, EachHitRaisesAnotherTargetAndTheSameOneNeverStandsTwiceRunning) {
  ToShooting();
  ASSERT_EQ(gallery->targets().size(), 3u);
  int standing = 0;
  for (auto& t : gallery->targets()) standing += t->IsDown() ? 0 : 1;
  EXPECT_EQ(standing, 1);
  std::vector<int> raised{gallery->currentTarget()};
  for (int i = 0; i < 100; ++i) {
    Standing()->Hit(nullptr, nullptr);
    raised.push_back(gallery->currentTarget());
  }
  for (std::size_t i = 1; i < raised.size(); ++i) ASSERT_NE(raised[i], raised[i - 1]) << i;
  EXPECT_EQ(gallery->ShootedTargets(), 100);
  EXPECT_EQ(gallery->CurrentReward(), 10000);
  gallery->FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(3);
}

TEST_F(ShootingGalleryTest, AHitTargetTurnsOverInHalfASecondAndIgnoresHitsWhileItLies) {
  ToShooting();
  ShootingTarget* target = Standing();
  ASSERT_NE(target, nullptr);
  int changes = 0;
  target->onTargetStateChanged.Subscribe([&](ShootingTarget*, bool) { ++changes; });
  target->Hit(nullptr, nullptr);
  EXPECT_TRUE(target->IsDown());
  world_.StepSeconds(0.6f);
  const engine::Quaternion lying = target->initialRotation() * engine::Quaternion::Euler(90, 0, 0);
  EXPECT_LT(engine::Quaternion::Angle(target->transform().Rotation(), lying), 0.5f);
  target->Hit(nullptr, nullptr);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(gallery->ShootedTargets(), 1);
  gallery->FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(3);
}

TEST_F(ShootingGalleryTest, ARangeWithOneTargetRaisesItAgainAndOneWithoutTargetsRaisesNothing) {
  engine::GameObject* targets = engine::GameObject::Find(std::string(kGallery) + "/Targets");
  ASSERT_NE(targets, nullptr);
  struct Case {
    int kept;
    int hits;
  };
  for (const Case& c : {Case{1, 3}, Case{0, 0}}) {
    SCOPED_TRACE(c.kept);
    // Targets beyond the kept ones leave the range.
    while (targets->transform().ChildCount() > c.kept) targets->transform().GetChild(0)->SetParent(nullptr, true);
    engine::LogCapture log;
    ToShooting();
    EXPECT_EQ(gallery->targets().size(), static_cast<std::size_t>(c.kept));
    EXPECT_TRUE(log.Contains(c.kept ? "one target only" : "no targets to raise"));
    Hit(c.hits);
    EXPECT_EQ(gallery->ShootedTargets(), c.hits);
    gallery->FinishMission(MissionResult::CANCEL);
    world_.StepSeconds(3);
    gallery->ForceReset();
    world_.Step();
  }
}

TEST_F(ShootingGalleryTest, PuttingTheWeaponAwayShowsThePickupAndRetakingItKeepsTheCountdown) {
  Start();
  engine::GameObject& pickup = Pickup().gameObject();
  EXPECT_TRUE(pickup.ActiveSelf());
  TakePickup();
  EXPECT_FALSE(pickup.ActiveSelf());
  ASSERT_NE(WeaponManager::CurrentWeapon(), nullptr);
  EXPECT_EQ(WeaponManager::CurrentWeapon()->id, "pistol");
  ASSERT_TRUE(CountdownController::isActive());
  WeaponManager::Instance()->OnWeaponSelected("");
  world_.Step();
  EXPECT_TRUE(pickup.ActiveSelf());
  engine::LogCapture log;
  TakePickup();
  EXPECT_FALSE(pickup.ActiveSelf());
  for (int frame = 0; frame < 900 && !gallery->IsTimerActive(); ++frame) world_.Step();
  EXPECT_TRUE(gallery->IsTimerActive());
  EXPECT_FALSE(log.Contains("Countdown is already running"));
  gallery->FinishMission(MissionResult::CANCEL);
  world_.StepSeconds(3);
}

}  // namespace
