// The demo city's bag transport, jewellery robbery and wheel theft on the real play scene, taken
// in the player's own car: the trunk must be open and have a free slot of the job's kind, each
// run pays per object taken, and any end puts every object back in the world with its model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "core/timed_popup.h"
#include "crime_missions/alarm_flare.h"
#include "crime_missions/alarm_renderer.h"
#include "crime_missions/jewelry_mission_ui.h"
#include "crime_missions/jewelry_store_robbery.h"
#include "crime_missions/stealing_wheels_mission.h"
#include "driving/button_thumb.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/interactive_car_part.h"
#include "driving/trunk_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/widgets/text.h"
#include "missions/mission_ui.h"
#include "tests/play/city_test_support.h"
#include "ui/camera_target_v2.h"
#include "ui/ui_popup.h"

namespace {

constexpr const char* kOpenTrunk = "The trunk is closed";
constexpr const char* kTrunkFull = "The trunk is full";

class CrimeJobsTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    GameController::SetPlayerInCarSaved(true);
    for (const char* id : {"bag_transport", "jewelry_robbery", "wheel_theft"}) {
      GameData::SetInt(Mission::CompletedKey(id), 0);
      GameData::SetLong(Mission::FinishedKey(id), 1);
    }
    LoadCity();
    world_.StepSeconds(2);  // the own car settles; the jobs are offered
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->CurrentCar && driver->IsPlayerInCar());
  }

  template <class T>
  T* Job(const std::string& path) {
    engine::GameObject* o = engine::GameObject::Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  void CarTo(const engine::Vector3& at) {
    driver->CurrentCar.transform->SetPositionAndRotation(engine::Vector3(at.x, 0.6f, at.z), engine::Quaternion::identity);
    world_.StepSeconds(1);
  }

  /// Into the start zone, and the start button of the job's screen.
  void Start(Mission& job) {
    ASSERT_TRUE(job.StartTrigger && job.ui);
    CarTo(job.StartTrigger->Position());
    ASSERT_EQ(job.ui->attachedMission.Get(), &job);
    job.ui->OnStartMission();
    world_.StepSeconds(2);
    ASSERT_TRUE(job.Started() && !job.Finished());
  }

  void Trunk(bool open) {
    CarPart* trunk = driver->CurrentCar.behaviour->Get(CarPartType::TRUNK);
    ASSERT_TRUE(trunk && trunk->Interactive());
    trunk->Interactive()->SetOpened(open, false);
    world_.StepFrames(2);
  }

  TrunkController& CarTrunk() { return *driver->CurrentCar.gameObject->GetComponentInChildren<TrunkController>(true); }

  /// A finger on the object's button.
  void Tap(TransportableObject& object) {
    auto* thumb = object.GetComponentInChildren<ButtonThumb>(true);
    ASSERT_NE(thumb, nullptr);
    thumb->OnInteract();
    world_.StepSeconds(0.5f);
  }

  /// The popup's title and its hold and fade, cleared for the next look.
  std::string PopupTitle() {
    UIPopup* popup = UIPopup::Instance();
    if (!popup || !popup->Panel() || !popup->Panel()->gameObject().ActiveSelf()) return "";
    EXPECT_FLOAT_EQ(popup->Panel()->durationSeconds, 8);
    EXPECT_FLOAT_EQ(popup->Panel()->fadeDuration, 0.2f);
    std::string title = popup->title->text;
    popup->Panel()->gameObject().SetActive(false);
    return title;
  }

  static bool Targets(const Mission& job, const engine::Transform* at) {
    for (const auto& marker : job.camTargets)
      if (marker && marker->gameObject().ActiveSelf() && marker->target.Get() == at) return true;
    return false;
  }

  void EndRun(Mission& job, MissionResult result) {
    job.FinishMission(result);
    world_.StepSeconds(4);
    ASSERT_FALSE(job.Started() && !job.Finished());
  }

  GameController* driver = nullptr;
};

// Three bags, two needed, 500 each. With the trunk's two slots of the kind the third meets a full
// trunk; with a third slot it raises the pay. A needed count of 0 is taken as 1.
TEST_F(CrimeJobsTest, BagsGoIntoTheOpenTrunkPayEachAndStandAgainAfterTheRun) {
  struct Case {
    int needed;
    bool extraSlot;
    int endShownAt;  // the capture that shows the end trigger
    int paid;
    const char* thirdPopup;
  } cases[] = {{2, false, 2, 1000, kTrunkFull}, {2, true, 2, 1500, ""}, {0, true, 1, 1500, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.needed * 10 + c.extraSlot);
    auto* job = Job<ObjectTransportationMission>("Missions/BagTransport");
    ASSERT_NE(job, nullptr);
    job->neededObjectsToCapture = c.needed;
    engine::GameObject* extra = nullptr;
    if (c.extraSlot) {
      extra = engine::GameObject::Create("ExtraSlot");
      extra->transform().SetParent(&CarTrunk().transform(), false);
      extra->AddComponent<TrunkItem>().type = job->itemType;
    }
    Start(*job);
    ASSERT_EQ(job->objects.size(), 3u);
    EXPECT_EQ(job->neededObjectsToCapture, std::max(c.needed, 1));
    EXPECT_EQ(job->GetReward(), 500 * job->neededObjectsToCapture);
    for (const auto& bag : job->objects) EXPECT_TRUE(Targets(*job, &bag->transform()));
    EXPECT_FALSE(job->endTrigger->gameObject().ActiveSelf());

    Trunk(false);
    Tap(*job->objects[0]);
    EXPECT_EQ(PopupTitle(), kOpenTrunk);
    EXPECT_EQ(job->CapturedObjects, 0);
    EXPECT_TRUE(job->objects[0]->gameObject().ActiveSelf());

    Trunk(true);
    for (int i = 0; i < 3; ++i) {
      Tap(*job->objects[static_cast<std::size_t>(i)]);
      EXPECT_EQ(job->endTrigger->gameObject().ActiveSelf(), i + 1 >= c.endShownAt) << "capture " << i + 1;
    }
    EXPECT_EQ(PopupTitle(), c.thirdPopup);
    EXPECT_TRUE(Targets(*job, job->endTrigger.Get()));
    EXPECT_EQ(job->GetFinalReward(), c.paid);

    EndRun(*job, MissionResult::CANCEL);
    for (const auto& bag : job->objects) {
      EXPECT_TRUE(bag->gameObject().ActiveSelf());
      ASSERT_TRUE(bag->model);
      EXPECT_EQ(bag->model->Parent(), &bag->transform());
      EXPECT_NEAR((bag->model->Position() - bag->transform().Position()).magnitude(), 0, 1e-4f);
    }
    for (TrunkItem* slot : CarTrunk().Items()) EXPECT_TRUE(slot->Empty());
    EXPECT_TRUE(job->objectsInTrunk.empty());
    if (extra) engine::DestroyImmediate(extra);
    job->ForceReset();
    world_.StepSeconds(1);
  }
}

class RobberyTest : public CrimeJobsTest {
 protected:
  void SetUp() override {
    CrimeJobsTest::SetUp();
    job = Job<JewelryStoreRobbery>("Missions/JewelryRobbery");
    ASSERT_NE(job, nullptr);
    ASSERT_TRUE(job->jewelry && job->jewelry->mainGlass && job->alarm && job->bagTransform);
    ASSERT_EQ(job->brokables.size(), 2u);
  }

  std::vector<TransportableObject*> Jewels() {
    std::vector<TransportableObject*> out;
    for (const auto& glass : job->brokables)
      for (const auto& jewel : glass->group->objects) out.push_back(jewel.Get());
    return out;
  }

  static bool ThumbOn(TransportableObject& jewel) {
    auto* thumb = jewel.GetComponentInChildren<ButtonThumb>(true);
    return thumb && thumb->gameObject().ActiveSelf();
  }

  void Break(Brokable& glass) {
    glass.Hit(nullptr, nullptr);
    world_.StepFrames(2);
  }

  JewelryStoreRobbery* job = nullptr;
};

// Five jewels behind two cases, three needed: only the first rides in the trunk, with the bag
// from then on; the third sends the player to the escape place, which stops the timer; the end
// trigger wins 3 × 500, doubled the first time, and the disabled job silences the store.
TEST_F(RobberyTest, TheJewelsGoToTheTrunkThenTheEscapeThenTheEnd) {
  Brokable& mainGlass = *job->jewelry->mainGlass;
  EXPECT_FALSE(mainGlass.Enabled()) << "unbreakable outside a run";
  EXPECT_FALSE(job->alarm->IsOn);
  Start(*job);
  EXPECT_TRUE(mainGlass.Enabled());
  EXPECT_FALSE(job->IsTimerActive());
  CarTo(job->missionPlace->Position());
  EXPECT_TRUE(Targets(*job, job->mainGlassHitPosition.Get()));
  auto* screen = dynamic_cast<JewelryMissionUI*>(job->ui.Get());
  ASSERT_TRUE(screen && screen->currentRewardUI && screen->currentRewardText);
  EXPECT_EQ(screen->mission.Get(), job);
  EXPECT_FALSE(screen->currentRewardUI->gameObject().ActiveSelf());

  Break(mainGlass);
  EXPECT_TRUE(job->alarm->IsOn);
  EXPECT_TRUE(job->IsTimerActive());
  EXPECT_TRUE(screen->currentRewardUI->gameObject().ActiveSelf());
  for (const auto& glass : job->brokables) EXPECT_TRUE(Targets(*job, &glass->transform()));
  const std::vector<TransportableObject*> jewels = Jewels();
  ASSERT_EQ(jewels.size(), 5u);
  for (TransportableObject* jewel : jewels) EXPECT_FALSE(ThumbOn(*jewel));
  for (const auto& glass : job->brokables) Break(*glass);
  for (TransportableObject* jewel : jewels) EXPECT_TRUE(ThumbOn(*jewel));

  Trunk(true);
  TrunkItem* bagSlot = nullptr;
  for (int i = 0; i < 3; ++i) {
    TransportableObject& jewel = *jewels[static_cast<std::size_t>(i)];
    Tap(jewel);
    EXPECT_EQ(job->CapturedObjects, i + 1);
    EXPECT_FALSE(jewel.gameObject().ActiveSelf());
    if (i == 0) {
      ASSERT_EQ(job->objectsInTrunk.size(), 1u);
      bagSlot = job->objectsInTrunk[0].first.Get();
      EXPECT_EQ(bagSlot->type, TrunkItem::Type::MoneyBag);
      EXPECT_EQ(jewel.model->Parent(), &bagSlot->transform());
      EXPECT_TRUE(job->bagTransform->gameObject().ActiveSelf());
      EXPECT_EQ(job->bagTransform->Parent(), &bagSlot->transform());
    } else {
      EXPECT_EQ(jewel.model->Parent(), &jewel.transform()) << "the later jewels keep their model";
    }
    EXPECT_EQ(Targets(*job, job->escapePlace.Get()), i == 2) << "capture " << i + 1;
  }
  EXPECT_EQ(job->objectsInTrunk.size(), 1u);
  // Case A's two jewels are taken: its target is gone; case B still holds two.
  EXPECT_FALSE(Targets(*job, &job->brokables[0]->transform()));
  EXPECT_TRUE(Targets(*job, &job->brokables[1]->transform()));
  world_.StepSeconds(0.5f);
  EXPECT_EQ(screen->currentRewardText->text, "1500");

  EXPECT_TRUE(job->IsTimerActive());
  EXPECT_FALSE(job->endTrigger->gameObject().ActiveSelf());
  CarTo(job->escapePlace->Position());
  EXPECT_FALSE(job->IsTimerActive());
  EXPECT_TRUE(job->endTrigger->gameObject().ActiveSelf());
  EXPECT_TRUE(Targets(*job, job->endTrigger.Get()));

  const std::int32_t coins = PlayerCoins::Coins();
  CarTo(job->endTrigger->Position());
  world_.StepSeconds(4);
  EXPECT_EQ(job->Result(), MissionResult::SUCCESS);
  EXPECT_EQ(PlayerCoins::Coins() - coins, 3000);
  EXPECT_FALSE(job->alarm->IsOn);
  EXPECT_FALSE(job->bagTransform->gameObject().ActiveSelf());
  EXPECT_EQ(job->bagTransform->Parent(), job->bagOriginRoot.Get());
  EXPECT_FALSE(mainGlass.Enabled());
  for (const auto& glass : job->brokables) EXPECT_FALSE(glass->Enabled());
  EXPECT_TRUE(bagSlot->Empty());
  for (TransportableObject* jewel : jewels) {
    EXPECT_TRUE(jewel->gameObject().ActiveSelf());
    EXPECT_EQ(jewel->model->Parent(), &jewel->transform());
  }
}

// The main glass broken before the mission place: the cases are targeted and the timer runs at
// once, and reaching the place later leaves them so. The next run makes every glass whole.
TEST_F(RobberyTest, TheGlassBrokenBeforeThePlaceSkipsIt) {
  Start(*job);
  Break(*job->jewelry->mainGlass);
  EXPECT_TRUE(job->IsTimerActive());
  for (const auto& glass : job->brokables) EXPECT_TRUE(Targets(*job, &glass->transform()));
  CarTo(job->missionPlace->Position());
  world_.StepSeconds(1);
  EXPECT_FALSE(Targets(*job, job->mainGlassHitPosition.Get()));
  for (const auto& glass : job->brokables) EXPECT_TRUE(Targets(*job, &glass->transform()));
  Break(*job->brokables[0]);
  EndRun(*job, MissionResult::CANCEL);
  EXPECT_FALSE(job->alarm->IsOn);
  job->ForceReset();
  world_.StepSeconds(1);
  Start(*job);
  EXPECT_FALSE(job->jewelry->mainGlass->IsBroken());
  EXPECT_TRUE(job->jewelry->mainGlass->gameObject().ActiveSelf());
  for (const auto& glass : job->brokables) EXPECT_FALSE(glass->IsBroken());
  for (TransportableObject* jewel : Jewels()) EXPECT_FALSE(ThumbOn(*jewel));
}

// 0.03 s steps against the 0.2 s half-period: the lights flip on the 7th step (0.21 s), not the
// 6th (0.18 s); the lamps and the flares follow; a silenced alarm stops blinking.
TEST_F(RobberyTest, TheAlarmBlinksEveryMaxTimeOfPhysicsSteps) {
  AlarmSystem& alarm = *job->alarm;
  world_.settings().fixedDeltaTime = 0.03f;
  world_.settings().frameTime = 0.03f;
  world_.StepFrames(1);
  alarm.timer = 0;
  alarm.emit = false;
  alarm.IsOn = true;
  auto flares = alarm.GetComponentsInChildren<AlarmFlare>(true);
  auto lamps = alarm.GetComponentsInChildren<AlarmRenderer>(true);
  ASSERT_EQ(flares.size(), 2u);
  ASSERT_EQ(lamps.size(), 2u);
  const struct {
    int steps;
    bool emit;
  } cases[] = {{6, false}, {1, true}, {6, true}, {1, false}};
  for (const auto& c : cases) {
    world_.StepFrames(c.steps);
    EXPECT_EQ(alarm.emit, c.emit);
    EXPECT_EQ(alarm.audioSource && alarm.audioSource->Enabled(), true);
    for (AlarmFlare* flare : flares) EXPECT_FLOAT_EQ(flare->flare->brightness, c.emit ? flare->maxBrightness : 0);
    for (AlarmRenderer* lamp : lamps) {
      ASSERT_TRUE(lamp->material);
      EXPECT_EQ(lamp->material->GetColor(AlarmRenderer::EMISSION_COLOR),
                lamp->emissionGradient.Evaluate(c.emit ? 1.0f : 0.0f));
    }
  }
  alarm.IsOn = false;
  world_.StepFrames(10);
  EXPECT_FALSE(alarm.emit);
  EXPECT_FALSE(alarm.audioSource->Enabled());
}

// The robbery's screen attached to another job shows no loot and keeps its text.
TEST_F(RobberyTest, TheRobberyScreenWithAnotherJobLeavesTheLootAlone) {
  auto* screen = dynamic_cast<JewelryMissionUI*>(job->ui.Get());
  ASSERT_NE(screen, nullptr);
  screen->currentRewardText->text = "7";
  screen->OnAttachedMissionChanged(Job<Mission>("Missions/BagTransport"));
  EXPECT_EQ(screen->mission.Get(), nullptr);
  screen->UpdateUI();
  EXPECT_EQ(screen->currentRewardText->text, "7");
  screen->OnAttachedMissionChanged(job);
  screen->UpdateUI();
  EXPECT_EQ(screen->currentRewardText->text, "0");
}

// A tap with the trunk closed already sets off the alarm and the timer; each wheel taken lies on
// its side in a wheel slot and loses its target; the escape place stops the timer; the end wins
// and silences the car, its wheels back in place.
TEST_F(CrimeJobsTest, TheWheelsLieInTheTrunkUnderTheCarsAlarm) {
  auto* job = Job<StealingWheelsMission>("Missions/WheelTheft");
  ASSERT_NE(job, nullptr);
  Start(*job);
  ASSERT_TRUE(job->alarm);
  ASSERT_EQ(job->objects.size(), 4u);
  for (const auto& wheel : job->objects) EXPECT_FALSE(Targets(*job, &wheel->transform()));
  CarTo(job->missionPlace->Position());
  for (const auto& wheel : job->objects) EXPECT_TRUE(Targets(*job, &wheel->transform()));
  EXPECT_FALSE(job->alarm->IsOn);
  EXPECT_FALSE(job->IsTimerActive());

  Trunk(false);
  Tap(*job->objects[0]);
  EXPECT_EQ(PopupTitle(), kOpenTrunk);
  EXPECT_EQ(job->CapturedObjects, 0);
  EXPECT_TRUE(job->alarm->IsOn);
  EXPECT_TRUE(job->IsTimerActive());

  Trunk(true);
  for (int i = 0; i < 2; ++i) {
    TransportableObject& wheel = *job->objects[static_cast<std::size_t>(i)];
    Tap(wheel);
    ASSERT_EQ(job->objectsInTrunk.size(), static_cast<std::size_t>(i + 1));
    TrunkItem& slot = *job->objectsInTrunk.back().first;
    EXPECT_EQ(slot.type, TrunkItem::Type::Wheel);
    EXPECT_EQ(wheel.model->Parent(), &slot.transform());
    const engine::Vector3 lying = wheel.model->LocalEulerAngles();
    EXPECT_NEAR(lying.x, 0, 1e-3f);
    EXPECT_NEAR(lying.y, 0, 1e-3f);
    EXPECT_NEAR(std::fmod(lying.z + 360, 360.0f), 270, 1e-3f);
    EXPECT_FALSE(Targets(*job, &wheel.transform()));
    EXPECT_TRUE(Targets(*job, &job->objects[3]->transform()) || i == 1);
  }
  EXPECT_TRUE(Targets(*job, job->escapePlace.Get()));
  EXPECT_FALSE(job->endTrigger->gameObject().ActiveSelf());
  CarTo(job->escapePlace->Position());
  EXPECT_FALSE(job->IsTimerActive());
  EXPECT_TRUE(job->endTrigger->gameObject().ActiveSelf());

  const std::int32_t coins = PlayerCoins::Coins();
  CarTo(job->endTrigger->Position());
  world_.StepSeconds(4);
  EXPECT_EQ(job->Result(), MissionResult::SUCCESS);
  EXPECT_EQ(PlayerCoins::Coins() - coins, 2000);
  EXPECT_FALSE(job->alarm->IsOn);
  for (const auto& wheel : job->objects) {
    EXPECT_TRUE(wheel->gameObject().ActiveSelf());
    EXPECT_EQ(wheel->model->Parent(), &wheel->transform());
  }
}

}  // namespace
