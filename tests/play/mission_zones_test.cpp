// Mission zones and the mission screen in the demo city: the player's car, a car nobody drives,
// a car-sharing car and the player on foot at a start zone; a finish zone that brakes the car
// first; the car check of the start button with its popups; the distance marker.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "car_model/tuning_controller.h"
#include "city/trigger_material_fader.h"
#include "core/localization_settings.h"
#include "core/player_coins.h"
#include "core/scenes/game_controller.h"
#include "core/system_language.h"
#include "core/static_camera.h"
#include "core/timed_popup.h"
#include "driving/trunk_controller.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/assets/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "missions/distance_trigger.h"
#include "missions/enter_mission_ui.h"
#include "missions/mission.h"
#include "missions/mission_trigger.h"
#include "missions/mission_ui.h"
#include "missions/on_mission_trigger_ui.h"
#include "tests/play/city_test_support.h"
#include "ui/ui_popup.h"

namespace {

using city_test::CityTest;
using engine::GameObject;
using engine::Vector3;

constexpr int kCarMask = 1 << 8;

// A mission of the test that notes when a finish was asked for.
class ZoneMission : public Mission {
 public:
  float finishAskedAt = -1;
  void FinishMission(MissionResult result) override {
    if (finishAskedAt < 0) finishAskedAt = engine::Time::time();
    Mission::FinishMission(result);
  }

 protected:
  engine::Routine OnMissionStart() override { co_return; }
  engine::Routine OnMissionEnd(MissionResult) override { co_return; }
  void OnMissionReset() override {}
  void OnMissionDisable() override {}
  int GetReward() override { return 500; }
  int GetFinalReward() override { return 500; }
};

class MissionZonesTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart();
    GameController::SetPlayerInCarSaved(true);
    LoadCity();
    driver = GameController::Instance();
    ASSERT_TRUE(driver && driver->CurrentCar && driver->IsPlayerInCar());
    screen = GameObject::Find("MissionCanvas")->GetComponent<MissionUI>();
    ASSERT_NE(screen, nullptr);
  }

  // A mission with a start zone (and a finish zone) 6 m wide on the open road, each with a
  // faded marker; the zones count colliders on the car layer.
  ZoneMission& MakeMission(const Vector3& start, const Vector3& finish) {
    GameObject* go = GameObject::Create("ZoneMission");
    go->SetActive(false);
    auto& m = go->AddComponent<ZoneMission>();
    m.missionID = "zone_mission";
    m.ui = screen;
    m.lockAfterComplete = 0;
    m.percentChance = 0;
    m.moveMissionPlaceFirst = false;
    m.instantiateCarForMission = false;
    m.startWithPreloader = m.endWithPreloader = false;
    for (auto [name, at, type] : {std::tuple{"Start", start, MissionTrigger::Type::START},
                                  std::tuple{"Finish", finish, MissionTrigger::Type::FINISH}}) {
      GameObject* zone = GameObject::Create(name);
      zone->transform().SetParent(&go->transform(), false);
      zone->transform().SetPosition(at);
      auto& box = zone->AddComponent<engine::BoxCollider>();
      box.size = {6, 3, 6};
      box.isTrigger = true;
      GameObject* marker = GameObject::Create("Marker");
      marker->transform().SetParent(&zone->transform(), false);
      auto& renderer = marker->AddComponent<engine::MeshRenderer>();
      renderer.SetSharedMaterial(markerMaterial.get());
      auto& fader = zone->AddComponent<TriggerMaterialFader>();
      fader.meshRenderer = &renderer;
      auto& trigger = zone->AddComponent<MissionTrigger>();
      trigger.type = type;
      trigger.mask = kCarMask;
      trigger.fader = &fader;
      (type == MissionTrigger::Type::START ? startZone : finishZone) = &trigger;
    }
    go->SetActive(true);
    world_.StepFrames(1);
    return m;
  }

  void Place(engine::Transform& car, const Vector3& at) {
    car.SetPositionAndRotation(at, engine::Quaternion::identity);
    if (auto* body = car.GetComponent<engine::Rigidbody>()) body->SetVelocity(Vector3::zero);
  }

  float MarkerAlpha(MissionTrigger& zone) const { return zone.fader->MaterialCopy()->color().a; }

  std::unique_ptr<engine::Material> markerMaterial = [] {
    auto material = std::make_unique<engine::Material>();
    material->SetColor(engine::Color(1, 1, 1, 1));
    return material;
  }();
  GameController* driver = nullptr;
  MissionUI* screen = nullptr;
  MissionTrigger* startZone = nullptr;
  MissionTrigger* finishZone = nullptr;
};

// The player's car is offered the mission; a car nobody drives, a car-sharing car even with the
// player inside, and the player on foot are not (the player on foot only fades the marker). A
// car nobody drives leaving the zone does not take the offer away.
TEST_F(MissionZonesTest, OnlyThePlayersCarIsOfferedTheMissionAtItsStartZone) {
  ZoneMission& m = MakeMission({0, 1.5f, -30}, {0, 1.5f, 30});
  engine::Transform& own = *driver->CurrentCar.transform;
  // Rolling in: the marker fades out at a quarter of the car's speed.
  Place(own, {0, 0.3f, -37});
  driver->CurrentCar.rigidbody->SetVelocity({0, 0, 6});
  world_.StepSeconds(0.9f);
  EXPECT_EQ(screen->attachedMission.Get(), &m);
  EXPECT_TRUE(screen->onTriggerUI->root->IsShown());
  EXPECT_EQ(screen->onTriggerUI->missionName->text, "Mission") << "the screen's base name, in English";
  EXPECT_LT(MarkerAlpha(*startZone), 0.9f);
  Place(own, {0, 0.3f, -30});
  world_.StepSeconds(0.3f);
  EXPECT_EQ(screen->attachedMission.Get(), &m) << "the car's colliders leave and enter one by one";

  // A second car, nobody inside, drives in and out again: the offer stays.
  auto* prefab = engine::Resources::Load<engine::Prefab>("prefabs/cars/car_sedan");
  ASSERT_NE(prefab, nullptr);
  GameObject* other = engine::Instantiate(*prefab, Vector3(0, 0.3f, -15), engine::Quaternion::identity);
  world_.StepSeconds(0.3f);
  Place(other->transform(), {2, 0.3f, -30});
  world_.StepSeconds(0.3f);
  Place(other->transform(), {0, 0.3f, -15});
  world_.StepSeconds(0.3f);
  EXPECT_EQ(screen->attachedMission.Get(), &m);
  EXPECT_TRUE(screen->onTriggerUI->root->IsShown());

  // The own car leaves: the offer goes.
  Place(own, {0, 0.3f, -45});
  world_.StepSeconds(0.5f);
  EXPECT_EQ(screen->attachedMission.Get(), nullptr);
  EXPECT_FALSE(screen->onTriggerUI->root->IsShown());

  // A car-sharing car with the player inside is no mission car.
  other->SetTag(MissionTrigger::CARSHARING_TAG);
  other->GetComponent<Vexa_EnterExitCar>()->isPlayerIn = true;
  Place(other->transform(), {0, 0.3f, -30});
  world_.StepSeconds(0.5f);
  EXPECT_EQ(screen->attachedMission.Get(), nullptr);
  Place(other->transform(), {0, 0.3f, -15});

  // On foot, with the zone's layers holding only cars: the marker fades, nothing is offered.
  driver->ChangePlayerInCarState(false, driver->CurrentCar.enterExit.Get(), true);
  world_.StepSeconds(2);
  ASSERT_FALSE(driver->IsPlayerInCar());
  world_.StepSeconds(2);
  const float before = MarkerAlpha(*startZone);
  GameObject* player = GameObject::Find("Player");
  Place(player->transform(), {0, 1, -30});
  world_.StepSeconds(0.5f);
  EXPECT_LT(MarkerAlpha(*startZone), before);
  EXPECT_EQ(screen->attachedMission.Get(), nullptr);
}

// A body of the zone's layers that is no car (no vehicle controller to take a speed from) is
// offered the mission and fades the marker out at speed 3.
TEST_F(MissionZonesTest, ABodyWithoutAVehicleControllerFadesTheMarkerAtSpeedThree) {
  ZoneMission& m = MakeMission({0, 1.5f, -30}, {0, 1.5f, 30});
  GameObject* crate = GameObject::Create("Crate");
  crate->SetLayer(8);
  crate->AddComponent<engine::BoxCollider>().size = {1, 1, 1};
  auto& body = crate->AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  crate->transform().SetPosition({0, 1, -15});
  world_.StepSeconds(0.3f);
  crate->transform().SetPosition({0, 1, -30});
  for (int i = 0; i < 30 && MarkerAlpha(*startZone) >= 1; ++i) world_.StepFrames(1);
  ASSERT_LT(MarkerAlpha(*startZone), 1.0f);
  EXPECT_EQ(screen->attachedMission.Get(), &m);
  // Each frame keeps 1 - 3 dt of the alpha.
  const float before = MarkerAlpha(*startZone);
  world_.StepFrames(1);
  EXPECT_NEAR(MarkerAlpha(*startZone) / before, 1 - 3 * engine::Time::deltaTime(), 1e-3f);
}

// In a finish zone the car is braked for a second before the mission is finished with the zone's
// result; a run that ended another way meanwhile is not finished again by the zone.
TEST_F(MissionZonesTest, AFinishZoneBrakesTheCarForASecondThenFinishes) {
  ZoneMission& m = MakeMission({0, 1.5f, -30}, {0, 1.5f, 30});
  screen->AttachMission(&m);
  m.StartMission();
  world_.StepSeconds(1);
  ASSERT_TRUE(m.Started());
  ASSERT_TRUE(finishZone->gameObject().ActiveSelf());
  engine::Transform& own = *driver->CurrentCar.transform;
  Place(own, {0, 0.3f, 22});
  driver->CurrentCar.rigidbody->SetVelocity({0, 0, 8});
  float entered = -1;
  for (int i = 0; i < 300 && m.finishAskedAt < 0; ++i) {
    world_.StepFrames(1);
    if (entered < 0 && screen->exitDialog && screen->exitDialog->IsShown()) entered = engine::Time::time();
  }
  ASSERT_GT(entered, 0) << "the exit dialog shows on entering";
  ASSERT_GT(m.finishAskedAt, 0);
  EXPECT_NEAR(m.finishAskedAt - entered, 1.0f, 0.1f);
  EXPECT_LT(driver->CurrentCar.rigidbody->Velocity().magnitude(), 0.5f);
  world_.StepSeconds(2);
  EXPECT_EQ(m.Result(), MissionResult::SUCCESS);

  // The run ends another way while the car is braked (its timer runs out): the zone's finish,
  // coming after the run is over and the mission ready again, finishes nothing.
  m.StartMission();
  world_.StepSeconds(1);
  ASSERT_TRUE(m.Started());
  const std::int32_t coins = PlayerCoins::Coins();
  Place(own, {0, 0.3f, 22});
  driver->CurrentCar.rigidbody->SetVelocity({0, 0, 8});
  for (int i = 0; i < 300 && !screen->exitDialog->IsShown(); ++i) world_.StepFrames(1);
  ASSERT_TRUE(screen->exitDialog->IsShown());
  m.FinishMission(MissionResult::FAILURE);
  world_.StepSeconds(2);
  EXPECT_EQ(m.Result(), MissionResult::FAILURE);
  EXPECT_FALSE(m.Started());
  EXPECT_EQ(PlayerCoins::Coins(), coins) << "a failure pays nothing";
}

// A trunk mission refuses a car whose trunk holds a subwoofer (popup 1) and a car without a trunk
// (popup 4), each for 8 s, and starts nothing.
TEST_F(MissionZonesTest, ATrunkMissionRefusesASubwooferAndACarWithoutATrunk) {
  ZoneMission& m = MakeMission({0, 1.5f, -30}, {0, 1.5f, 30});
  m.trunkRequired = true;
  GameObject& car = *driver->CurrentCar.gameObject;
  auto* tuning = car.GetComponent<TuningController>();
  ASSERT_TRUE(tuning && car.GetComponentInChildren<TrunkController>(true));
  tuning->SetSubwoofer(1);
  ASSERT_TRUE(tuning->HaveSubwoofer());
  UIPopup* popup = UIPopup::Instance();
  ASSERT_NE(popup, nullptr);

  const struct {
    const char* what;
    const char* title;
  } cases[] = {{"subwoofer", "The trunk is full"}, {"no trunk", "No trunk"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "no trunk") {
      tuning->SetSubwoofer(0);
      engine::DestroyImmediate(car.GetComponentInChildren<TrunkController>(true));
    }
    screen->AttachMission(&m);
    screen->OnStartMission();
    world_.StepSeconds(0.5f);
    EXPECT_FALSE(m.Started());
    EXPECT_TRUE(popup->Panel()->IsShown());
    EXPECT_EQ(popup->title->text, c.title);
    EXPECT_FLOAT_EQ(popup->Panel()->durationSeconds, 8);
    world_.StepSeconds(7.5f);
    EXPECT_TRUE(popup->Panel()->IsShown());
    world_.StepSeconds(1);
    EXPECT_FALSE(popup->Panel()->IsShown());
  }
  // A mission that needs no trunk starts.
  m.trunkRequired = false;
  screen->AttachMission(&m);
  screen->OnStartMission();
  world_.StepSeconds(0.5f);
  EXPECT_TRUE(m.Started());
}

// Between 10 m and 100 m from the camera (100 and 10000 squared) the marker grows from its least
// to its largest scale, stands on the ground, lifts its icon and enlarges its text.
TEST_F(MissionZonesTest, ADistanceMarkerGrowsWithTheCamerasDistance) {
  GameObject* go = GameObject::Create("DistanceTrigger");
  go->SetActive(false);
  auto& trigger = go->AddComponent<DistanceTrigger>();
  GameObject* marker = GameObject::Create("Marker");
  marker->transform().SetParent(&go->transform(), false);
  GameObject* icon = GameObject::Create("Icon");
  icon->transform().SetParent(&go->transform(), false);
  trigger.marker = &marker->transform();
  trigger.icon = &icon->transform();
  trigger.text = &GameObject::Create("Text")->AddComponent<engine::Text>();
  trigger.minMarkerScale = {1, 2, 1};
  trigger.maxMarkerScale = {5, 10, 5};
  trigger.minMaxIconHeight = {2, 12};
  trigger.minMaxTextSize = {10, 40};
  trigger.minMaxDistance = {100, 10000};
  go->SetActive(true);
  ASSERT_TRUE(StaticCamera::Transform());
  const Vector3 camera = StaticCamera::Position();
  const struct {
    float metres;
    Vector3 scale;
    float icon;
    int font;
  } cases[] = {{5, {1, 2, 1}, 2, 10},       {10, {1, 2, 1}, 2, 10},       {std::sqrt(5050.0f), {3, 6, 3}, 7, 25},
               {100, {5, 10, 5}, 12, 40},   {300, {5, 10, 5}, 12, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.metres);
    go->transform().SetPosition(camera + Vector3(c.metres, 0, 0) - marker->transform().LocalPosition());
    trigger.CalculateValues();
    const Vector3 s = marker->transform().LocalScale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-2f);
    EXPECT_NEAR(s.y, c.scale.y, 1e-2f);
    EXPECT_NEAR(marker->transform().LocalPosition().y, c.scale.y, 1e-2f);
    EXPECT_NEAR(icon->transform().LocalPosition().y, c.icon, 1e-2f);
    EXPECT_EQ(trigger.text->fontSize, c.font);
  }
}

// The city's mission screen is whole: every panel found, the base look with its character, and
// its texts in the player's language.
TEST_F(MissionZonesTest, TheCitysMissionScreenIsWholeAndSpeaksBothLanguages) {
  EXPECT_TRUE(screen->onTriggerUI && screen->newEnterDialog && screen->preloaderUI && screen->mainUI &&
              screen->finishUI && screen->failUI && screen->exitDialog && screen->doubleRewardUI && screen->timerUI &&
              screen->timer && screen->finalReward && screen->blueprintPanel && screen->failReasonText);
  ASSERT_NE(screen->enterConfig.girlImageData, nullptr);
  EnterMissionUI& dialog = *screen->newEnterDialog;
  EXPECT_TRUE(dialog.acceptButton && dialog.cancelButton && dialog.lockTimerUI && dialog.enterUI && dialog.girlImage);
  ZoneMission& m = MakeMission({0, 1.5f, -30}, {0, 1.5f, 30});
  m.uiConfig.description = "popup_no_trunk";
  for (auto [language, name, description] :
       {std::tuple{SystemLanguage::English, "Mission", "This mission needs a car with a trunk."},
        std::tuple{SystemLanguage::Russian, "Задание", "Для этого задания нужна машина с багажником."}}) {
    LocalizationWizard::LocalizationSettings::SetUserLanguage(language);
    world_.StepFrames(1);
    m.OnPlayerInMissionTrigger(*startZone, true);
    ASSERT_TRUE(screen->onTriggerUI->detailsButton->Click());
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.missionNameText->text, name);
    EXPECT_EQ(dialog.missionDescriptionText->text, description);
    EXPECT_EQ(dialog.girlImage->sprite, screen->enterConfig.girlImageData->image);
    EXPECT_EQ(dialog.reward->text, "1.000");
    dialog.cancelButton->Click();
    m.OnPlayerInMissionTrigger(*startZone, false);
    world_.StepSeconds(0.5f);
  }
}

}  // namespace
