// The service stations of the demo city driven through their screen: the visit's timing, the
// offer, paying by each lock, previews that never leave unpaid, the grid's marks and the sound
// station's door and camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "car_model/car_damage.h"
#include "car_model/car_settings.h"
#include "car_model/gas_station.h"
#include "car_model/tuning_controller.h"
#include "city_test_support.h"
#include "core/game_data.h"
#include "core/global_events.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/static_camera.h"
#include "core/timed_popup.h"
#include "driving/car_behaviour.h"
#include "driving/car_part.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/reflection_probe.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/button.h"
#include "engine/widgets/color_picker.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "core/text_localization.h"
#include "engine/audio/audio_source.h"
#include "ownership/performance_button_holder.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "ownership/car_service_camera.h"
#include "ownership/car_service_categories_holder_common.h"
#include "ownership/car_service_categories_holder_sound.h"
#include "ownership/car_service_common.h"
#include "ownership/car_service_sound.h"
#include "ownership/car_service_trigger_events.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_holder.h"
#include "ownership/service_apply_button.h"
#include "ownership/service_button.h"
#include "services/ads_manager_v2.h"
#include "services/local_ad_network.h"
#include "ui/environment_controller.h"
#include "ui/ui_popup.h"

namespace {

using engine::GameObject;

// Fixture that gives every test a player seated in a car_sedan, in a loaded city with both
// stations found. The two stations work through one screen, so ui and holder, taken from the
// common station, serve the sound station too. A usual test runs Enter, Open, Click, the apply
// button, OnExitCategoryPressed, Exit; Item and Click need an open category.
class ServiceStationTest : public city_test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    FirstStart("car_sedan");
    LoadCity();
    world_.StepSeconds(1);
    common = GameObject::Find("CarService")->GetComponent<CarServiceCommon>();
    sound = GameObject::Find("SoundService")->GetComponent<CarServiceSound>();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
    // station, and the lines below can dereference common.
    ASSERT_TRUE(common && sound);
    ui = common->ui.Get();
    holder = ui->uiHolder.Get();
    car = CarServiceBase::PlayerCar();
    ASSERT_TRUE(car.tuningController && car.tuningController->config);
    config = car.tuningController->config;
    if (!PlaySceneServices::IsPlayerInCar()) PlaySceneServices::ChangePlayerInCarState(true, car.enterExit.Get(), true);
    world_.StepSeconds(1);
    // Counts each applied change from any station. The count is never cleared here, so a test sets
    // applied to 0 just before the action it wants to measure.
    CarServiceBase::onTuningStateChanged.Subscribe([this](CarServiceBase*, TuningController*, const BaseConfig*) {
      ++applied;
    });
  }

  /// Puts the car in the station's entry zone, at a stand, and lets the zone notice it.
  void DriveInto(CarServiceBase& station) {
    // Only x and z come from the zone; the height is a fixed 0.6. Both velocities are cleared so
    // that motion left over from an earlier step cannot carry the car out again during the half
    // second in which the trigger is noticed.
    const engine::Vector3 zone = station.transform().Find("Entry")->Position();
    car.transform->SetPositionAndRotation({zone.x, 0.6f, zone.z}, engine::Quaternion::Euler(0, -90, 0));
    car.rigidbody->SetVelocity({});
    car.rigidbody->SetAngularVelocity({});
    world_.StepSeconds(0.5f);
  }
  // Moves the car to a fixed spot on the map and gives the physics half a second to notice. Tests
  // call it between visits so that the next DriveInto counts as a new entry into the zone.
  void DriveOut() {
    car.transform->SetPosition({-197.5f, 0.6f, -40});
    car.rigidbody->SetVelocity({});
    world_.StepSeconds(0.5f);
  }
  // Goes through the real offer: the enter button is clicked only once the zone has registered the
  // player. The 3.1 seconds reach well past the moment the car is taken in, which the first test
  // finds between 1.4 and 1.6 seconds after the click.
  void Enter(CarServiceBase& station) {
    DriveInto(station);
    ASSERT_TRUE(station.isPlayerInServiceTrigger());
    holder->enterButton->Click();
    world_.StepSeconds(3.1f);
    ASSERT_TRUE(station.IsCarInService());
  }
  // Calls the screen's exit handler directly and waits past the delayed departure, which comes
  // about 1.5 seconds after the press. Previews may still be open when it is called; the station
  // has to drop them.
  void Exit() {
    ui->OnExitPressed();
    world_.StepSeconds(3.1f);
  }
  void Open(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->Click();
  }
  /// Grid item i of the active panel.
  ServiceButton& Item(int i) {
    // Needs an open category, because activeCategory() is dereferenced. Inactive buttons are
    // included in the search, so an index keeps its meaning when surplus buttons are hidden; the
    // index itself is not range checked.
    GUIGroup* panel = ui->GetUI(*ui->service->activeCategory());
    return *panel->GetComponentsInChildren<ServiceButton>(true)[static_cast<std::size_t>(i)];
  }
  // Fires the click listeners directly instead of going through Button::Click(). Whether a player
  // could press the item is therefore checked apart, through Interactable(), in the grid test.
  void Click(int i) { Item(i).button->onClick.Invoke(); }
  // An empty category slot gives null, which Open then reports as a test failure instead of a
  // crash.
  engine::Button* GetButtonOf(CarServiceCategory* category) { return category ? ui->GetButton(*category) : nullptr; }
  CarServiceCategoriesHolderCommon& Cats() {
    return *dynamic_cast<CarServiceCategoriesHolderCommon*>(common->carServiceCategories.Get());
  }
  // The tests lean on two states here: savedState is what is fitted and paid for, currentState is
  // what the car shows, previews included. After writing savedState by hand a test calls Revert()
  // to bring currentState back in line with it.
  TuningController& tuning() { return *car.tuningController; }

  CarServiceCommon* common = nullptr;
  CarServiceSound* sound = nullptr;
  CarServiceUI* ui = nullptr;
  CarServiceUIHolder* holder = nullptr;
  CarManagerCar car;
  // The car's own config, not a copy. Tests edit locks and prices through it, and the stations see
  // the edits at once because they compare and use the same objects.
  TuningConfig* config = nullptr;
  int applied = 0;
};

TEST_F(ServiceStationTest, TheVisitRunsOnItsTimesAndLeavingGivesEverythingBack) {
  EnvironmentController* environment = EnvironmentController::Instance();
  ASSERT_NE(environment, nullptr);
  // A known angle that differs from the station's 90, so the later checks can tell the station's
  // light from the restored one.
  environment->SetSunAngle(30);
  // Kept from before the visit, so that the checks inside and after it look at this same camera
  // object, whichever camera is current by then.
  engine::Camera* playCamera = StaticCamera::Camera();
  int entered = 0, left = 0;
  CarServiceBase::onEnterService.Subscribe([&](ICarService* s) { entered += s == common; });
  CarServiceBase::onExitService.Subscribe([&](ICarService* s) { left += s == common; });
  DriveInto(*common);
  ASSERT_TRUE(ui->enterServiceUI->IsShown());
  holder->enterButton->Click();
  EXPECT_TRUE(ui->preloader->IsShown());
  // The two steps bracket the switch: at 1.4 seconds the car is still outside, at 1.6 it is in.
  // The preloader covers the switch and must be gone by 3.2 seconds.
  world_.StepSeconds(1.4f);
  EXPECT_FALSE(common->IsCarInService());
  world_.StepSeconds(0.2f);
  ASSERT_TRUE(common->IsCarInService());
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(car.controller->canControl);
  EXPECT_LT((car.transform->Position() - common->carPlace->Position()).magnitude(), 0.05f);
  EXPECT_TRUE(common->serviceCamera->gameObject().ActiveSelf());
  EXPECT_FALSE(playCamera->gameObject().ActiveSelf());
  EXPECT_EQ(car.behaviour->Chasis(), CarBehaviour::ChasisType::SEPARATED);
  EXPECT_FALSE(car.behaviour->dynamicChasisType);
  EXPECT_NEAR(environment->SunAngle(), 90, 0.5f);
  EXPECT_FALSE(environment->Enabled());
  EXPECT_TRUE(common->serviceAudio);
  // The body is held kinematic while the preloader still hides the scene, and becomes dynamic
  // again once it is gone. The reflection follows the same order: off first, capturing afterwards.
  EXPECT_TRUE(car.rigidbody->isKinematic);
  EXPECT_FALSE(common->serviceReflection->gameObject().ActiveSelf());
  EXPECT_FALSE(common->isPlayerInServiceTrigger());
  world_.StepSeconds(1.6f);
  EXPECT_FALSE(ui->preloader->IsShown());
  EXPECT_TRUE(common->serviceReflection->IsCapturing());
  EXPECT_FALSE(car.rigidbody->isKinematic);

  // A second exit press while the first waits is ignored.
  engine::KeyValueStore::Instance().DeleteKey("save.tz");
  ui->OnExitPressed();
  // With the second press at 0.5 seconds and the check at 1.55, a press that restarted the wait
  // would leave the car inside until about 2.0 and fail. A press that queued a second departure
  // would raise left to 2 during the two seconds that follow.
  world_.StepSeconds(0.5f);
  ui->OnExitPressed();
  world_.StepSeconds(1.05f);
  EXPECT_FALSE(common->IsCarInService());
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(car.controller->canControl);
  // The tolerance is half a metre here against 0.05 on the station's place, since the car is no
  // longer held kinematic and may settle after being put down.
  EXPECT_LT((car.transform->Position() - common->carOutPlace->Position()).magnitude(), 0.5f);
  EXPECT_TRUE(playCamera->gameObject().ActiveSelf());
  EXPECT_FALSE(common->serviceCamera->gameObject().ActiveSelf());
  EXPECT_NEAR(environment->SunAngle(), 30, 0.5f);
  EXPECT_TRUE(environment->Enabled());
  world_.StepSeconds(2);
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(common->serviceAudio);
  // The key was deleted just before the exit press, so finding it again proves that leaving wrote
  // it.
  EXPECT_TRUE(engine::KeyValueStore::Instance().HasKey("save.tz"));
  EXPECT_TRUE(car.behaviour->dynamicChasisType);
  // Without a car the exit does nothing.
  common->ExitService();
  EXPECT_EQ(left, 1);
}

TEST_F(ServiceStationTest, OnlyThePlayersCurrentCarBodyGetsTheOfferOnceAndAMissionWithdrawsIt) {
  auto* zone = common->transform().Find("Entry")->gameObject().GetComponent<CarServiceTriggerEvents>();
  ASSERT_NE(zone, nullptr);
  engine::Collider* body = nullptr;
  // Picks a solid collider that the game itself accepts as the current car's body. If several
  // match, the last one is used.
  for (engine::Collider* c : car.gameObject->GetComponentsInChildren<engine::Collider>())
    if (!c->isTrigger && GasStation::CurrentCarBody(*c)) body = c;
  ASSERT_NE(body, nullptr);
  // Another car of the same model, parked: its body never counts.
  GameObject* parked = CarSettings::FindCarById("car_sedan")->InstantiateGameModel(
      {-209, 0.6f, -40}, engine::Quaternion::identity, nullptr);
  world_.StepFrames(2);
  engine::Collider* parkedBody = nullptr;
  // CurrentCarBody cannot pick this one, as the car is not the player's. The filter asks for a
  // solid collider with a rigidbody that is not a wheel, so the refusal below is due to whose car
  // it is and not to the kind of collider.
  for (engine::Collider* c : parked->GetComponentsInChildren<engine::Collider>())
    if (!c->isTrigger && c->attachedRigidbody() && !dynamic_cast<engine::WheelCollider*>(c)) parkedBody = c;
  ASSERT_NE(parkedBody, nullptr);
  zone->OnTriggerEnter(*parkedBody);
  EXPECT_FALSE(common->isPlayerInServiceTrigger());
  // A shared car's body never counts either.
  car.gameObject->SetTag(CarServiceTriggerEvents::IGNORE_TAG);
  zone->OnTriggerEnter(*body);
  EXPECT_FALSE(common->isPlayerInServiceTrigger());
  // Without the old tag the DriveInto below would be ignored as well, and the offer would never
  // show.
  car.gameObject->SetTag("Untagged");

  DriveInto(*common);
  EXPECT_TRUE(common->isPlayerInServiceTrigger());
  EXPECT_TRUE(ui->enterServiceUI->IsShown());
  // The car is still standing in the zone, so the cleared flag comes from the mission start and
  // not from leaving.
  GlobalEvents::OnMissionStart(nullptr);
  EXPECT_FALSE(common->isPlayerInServiceTrigger());
  // The car has to leave first, otherwise the next DriveInto would start inside the zone and bring
  // no new entry.
  DriveOut();

  // During a visit the zone offers nothing, and a mission start does not end the visit.
  DriveInto(*common);
  holder->enterButton->Click();
  world_.StepSeconds(3.1f);
  ASSERT_TRUE(common->IsCarInService());
  // Asks for the offer directly, as the zone would. The station must refuse it while a car is
  // inside.
  common->SetPlayerInServiceTrigger(true);
  EXPECT_FALSE(common->isPlayerInServiceTrigger());
  GlobalEvents::OnMissionStart(nullptr);
  EXPECT_TRUE(common->IsCarInService());
  Exit();
}

// Runs every lock type through one visit, resetting the tuning state, balances and video result
// for each row. Each row checks the balance as well as the outcome, so a refused payment must also
// cost nothing.
TEST_F(ServiceStationTest, ApplyPaysByTheItemsLock) {
  // A reference, because the station reports its selected item by address; the separate copy below
  // is what puts the tier back at the end.
  BaseConfig& turbo1 = config->turboConfigs[1];
  const BaseConfig saved = turbo1;
  // The coins and blueprints are the balances before the apply; the After fields are those
  // expected once it is done. The video result matters only to the AD rows.
  struct Case {
    const char* name;
    LockType lock;
    int coins, blueprints;
    bool unlockedBefore;
    RewardedVideoResult video;
    bool applies;
    int coinsAfter, blueprintsAfter;
  };
  // The rows rest on tier 1 costing 2000 in either currency: 2000 leaves 0, while 1999 is refused
  // and stays 1999. With the unlock already recorded, a balance of 0 is enough. The last three
  // locks cannot be bought, so 5000 coins stay untouched.
  const std::vector<Case> cases = {
      {"money, exactly the price", LockType::MONEY, 2000, 0, false, RewardedVideoResult::Completed, true, 0, 0},
      {"money, one short", LockType::MONEY, 1999, 0, false, RewardedVideoResult::Completed, false, 1999, 0},
      {"money, recorded unlocked", LockType::MONEY, 0, 0, true, RewardedVideoResult::Completed, true, 0, 0},
      {"blueprints, enough", LockType::BLUEPRINTS, 0, 2000, false, RewardedVideoResult::Completed, true, 0, 0},
      {"blueprints, short", LockType::BLUEPRINTS, 0, 10, false, RewardedVideoResult::Completed, false, 0, 10},
      {"video watched", LockType::AD, 0, 0, false, RewardedVideoResult::Completed, true, 0, 0},
      {"video skipped", LockType::AD, 0, 0, false, RewardedVideoResult::Skipped, false, 0, 0},
      {"mission", LockType::MISSION, 5000, 0, false, RewardedVideoResult::Completed, false, 5000, 0},
      {"social", LockType::SOCIAL, 5000, 0, false, RewardedVideoResult::Completed, false, 5000, 0},
      {"locked always", LockType::LOCKED_ALWAYS, 5000, 0, false, RewardedVideoResult::Completed, false, 5000, 0},
  };
  Enter(*common);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    turbo1.primaryLock = c.lock;
    turbo1.missionId = "no_such_mission";
    tuning().UnlockedParts.clear();
    tuning().savedState.turboTear = 0;
    // Clears the preview left by the row before. It must come after the write to savedState, which
    // is the state it goes back to.
    tuning().Revert();
    if (c.unlockedBefore) tuning().Unlock(turbo1);
    PlayerCoins::SetCoins(c.coins);
    PlayerBlueprints::SetBlueprints(c.blueprints);
    LocalAdNetwork::SetNextResult(c.video);
    // Reset after the setup calls, so that only a change made by the apply button is counted.
    applied = 0;
    Open(GetButtonOf(Cats().turbo.Get()));
    Click(1);
    ASSERT_EQ(common->selectedConfig(), &turbo1);
    ui->applyButton->button()->Click();
    // Gives a rewarded video time to report its result before the outcome is read.
    world_.StepSeconds(0.5f);
    EXPECT_EQ(applied, c.applies ? 1 : 0);
    EXPECT_EQ(tuning().savedState.turboTear, c.applies ? 1 : 0);
    EXPECT_EQ(PlayerCoins::Coins(), c.coinsAfter);
    EXPECT_EQ(PlayerBlueprints::Blueprints(), c.blueprintsAfter);
    // A refused payment keeps the preview for later.
    EXPECT_EQ(tuning().currentState.turboTear, 1);
    EXPECT_EQ(common->selectedConfig(), c.applies ? nullptr : &turbo1);
    ui->OnExitCategoryPressed();
  }
  // The factory item shows as free and costs nothing, whatever its lock says.
  BaseConfig& turbo0 = config->turboConfigs[0];
  const LockType lock0 = turbo0.primaryLock;
  turbo0.primaryLock = LockType::MONEY;
  tuning().savedState.turboTear = 1;
  tuning().Revert();
  PlayerCoins::SetCoins(0);
  Open(GetButtonOf(Cats().spoilers.Get()));
  const int defaultSpoiler = config->defaultSpoiler;
  config->spoilerConfigs[static_cast<std::size_t>(defaultSpoiler)].primaryLock = LockType::MONEY;
  // Spoiler 1 is made the fitted one, and unlocked, so that clicking the factory spoiler is a real
  // change. With 0 coins and a money lock on the factory item, an apply that charged for it would
  // be refused.
  tuning().savedState.spoiler = 1;
  tuning().Unlock(config->spoilerConfigs[1]);
  tuning().Revert();
  Open(GetButtonOf(Cats().spoilers.Get()));
  Click(defaultSpoiler);
  applied = 0;
  ui->applyButton->button()->Click();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(tuning().savedState.spoiler, defaultSpoiler);
  config->spoilerConfigs[static_cast<std::size_t>(defaultSpoiler)].primaryLock = LockType::NONE;
  turbo0.primaryLock = lock0;
  turbo1 = saved;
  Exit();
}

TEST_F(ServiceStationTest, NoUnpaidPreviewLeavesWithTheNextApplyOrTheExit) {
  Enter(*common);
  // An independent copy, since the applies below change savedState itself.
  const TuningState saved = tuning().savedState.Clone();
  const float torque = car.controller->engineTorque;
  PlayerCoins::SetCoins(0);
  // A locked spoiler previewed, then another category: the next free apply stores no spoiler.
  Open(GetButtonOf(Cats().spoilers.Get()));
  Click(2);
  ASSERT_EQ(tuning().currentState.spoiler, 2);
  Open(GetButtonOf(Cats().wheels.Get()));
  EXPECT_EQ(tuning().currentState.spoiler, saved.spoiler);
  EXPECT_EQ(common->selectedConfig(), nullptr);
  // Makes the wheel free to apply with no coins. This is the apply that could carry the locked
  // spoiler into the saved state if its preview had survived the change of category.
  tuning().Unlock(config->wheelsConfig->wheels[1]);
  Click(1);
  ui->applyButton->button()->Click();
  EXPECT_EQ(tuning().savedState.wheel, 1);
  EXPECT_EQ(tuning().savedState.spoiler, saved.spoiler);
  // Three previews and back: the car is as saved.
  const std::string afterWheel = tuning().savedState.Serialize();
  Open(GetButtonOf(Cats().spoilers.Get()));
  // Each click replaces the preview before it, so leaving the category must go back to the saved
  // look and not to the previous preview. Comparing the serialized states covers every field
  // written there, not only the spoiler.
  for (int i : {1, 2, 3}) Click(i);
  ui->OnExitCategoryPressed();
  EXPECT_EQ(tuning().currentState.Serialize(), afterWheel);
  // A performance preview left at the exit: looks and controller values as saved.
  Open(GetButtonOf(Cats().turbo.Get()));
  Click(3);
  // A performance preview changes the running controller at once, so the exit has to restore the
  // controller's values as well as the tuning state.
  EXPECT_GT(car.controller->engineTorque, torque);
  Exit();
  EXPECT_EQ(tuning().currentState.Serialize(), afterWheel);
  EXPECT_FLOAT_EQ(car.controller->engineTorque, torque);
  // Checks the mounted part besides the recorded state: a spoiler object left on the car would not
  // show in the serialized comparison.
  EXPECT_EQ(tuning().MountedSpoiler(), nullptr);
}

TEST_F(ServiceStationTest, EachCategorySelectsItsItemWithItsSound) {
  Enter(*common);
  PlayerCoins::SetCoins(0);
  // Opens a category, makes one change and checks which item is up for payment. A null clip means
  // that the change must be silent.
  auto selects = [&](const char* name, CarServiceCategory* category, std::function<void()> change,
                     const BaseConfig* item, engine::AudioClip* clip) {
    SCOPED_TRACE(name);
    Open(GetButtonOf(category));
    // Silence first, so that a playing source afterwards can only come from the change under test.
    common->serviceAudio->Stop();
    change();
    EXPECT_EQ(common->selectedConfig(), item);
    if (clip) {
      EXPECT_EQ(common->serviceAudio->clip, clip);
      EXPECT_TRUE(common->serviceAudio->isPlaying());
    } else {
      EXPECT_FALSE(common->serviceAudio->isPlaying());
    }
    ui->OnExitCategoryPressed();
  };
  selects("wheels", Cats().wheels.Get(), [&] { Click(2); }, &config->wheelsConfig->wheels[2], common->defaultClip);
  selects("clearance", Cats().clirrens.Get(), [&] { ui->frontSlider->SetValue(0.7f); }, &config->clirrensConfig,
          common->suspensionClip);
  selects("camber", Cats().camber.Get(), [&] { ui->rearSlider->SetValue(0.3f); }, &config->camberConfig, nullptr);
  selects("plate", Cats().number.Get(), [&] {
    holder->carNumberUI->GetComponentInChildren<engine::InputField>()->SetText("AB123");
  }, &config->carNumberConfig, nullptr);
  selects("spoiler", Cats().spoilers.Get(), [&] { Click(1); }, &config->spoilerConfigs[1], common->defaultClip);
  selects("turbo", Cats().turbo.Get(), [&] { Click(2); }, &config->turboConfigs[2], common->perfornamseClip);
  selects("door", Cats().door.Get(), [&] { Click(1); }, &config->doorConfigs[1], common->defaultClip);

  // A door item opens both front doors.
  Open(GetButtonOf(Cats().door.Get()));
  Click(1);
  world_.StepSeconds(2);
  int open = 0;
  // Only parts whose type is in doorParts are counted, and empty part slots are skipped. Each open
  // one adds 1, so the expected total of 2 means both front doors.
  for (const auto& part : tuning().CarParts())
    if (part && CarServiceBase::doorParts.count(part->type)) open += part->IsOpened();
  EXPECT_EQ(open, 2);
  ui->OnExitCategoryPressed();

  // A performance tier drops an earlier preview of any category.
  Open(GetButtonOf(Cats().spoilers.Get()));
  Click(1);
  Open(GetButtonOf(Cats().turbo.Get()));
  Click(3);
  EXPECT_EQ(tuning().currentState.spoiler, tuning().savedState.spoiler);
  EXPECT_EQ(tuning().currentState.turboTear, 3);
  ui->OnExitCategoryPressed();

  // Rim size: a locked wheel previewed stays the item to pay for; on the fitted unlocked wheel the
  // rim-size item becomes it.
  Open(GetButtonOf(Cats().wheels.Get()));
  // Inactive children are searched too, because the slider is hidden for some wheels, as the last
  // click on wheel 2 shows.
  engine::Slider* rim = holder->basicCategoryUI->GetComponentInChildren<engine::Slider>(true);
  Click(1);
  rim->onValueChanged.Invoke(0.3f);
  EXPECT_EQ(common->selectedConfig(), &config->wheelsConfig->wheels[1]);
  EXPECT_TRUE(rim->gameObject().ActiveSelf());
  ui->OnExitCategoryPressed();
  Open(GetButtonOf(Cats().wheels.Get()));
  rim->onValueChanged.Invoke(0.6f);
  EXPECT_EQ(common->selectedConfig(), &config->wheelDiscSizeConfig);
  Click(2);
  EXPECT_FALSE(rim->gameObject().ActiveSelf());
  ui->OnExitCategoryPressed();
  Exit();

  // The repair button follows the damage switch.
  for (bool damage : {false, true}) {
    // Set before Enter so that the visit builds its screen with this value. The order also leaves
    // damage switched on after the loop.
    CarDamage::DamageEnable = damage;
    Enter(*common);
    EXPECT_EQ(GetButtonOf(Cats().repair.Get())->gameObject().ActiveSelf(), damage);
    Exit();
    DriveOut();
  }
}

TEST_F(ServiceStationTest, TheGridShowsLocksMarksAndColoursAndTheApplyButtonThePrice) {
  Enter(*common);
  tuning().UnlockedParts.clear();
  // More buttons than spoilers: the surplus hide.
  Open(GetButtonOf(Cats().spoilers.Get()));
  // Six buttons for four spoilers: items 0 to 3 are active, 4 and 5 are hidden but still found by
  // Item.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Item(i).gameObject().ActiveSelf(), i < 4) << i;
  ui->OnExitCategoryPressed();

  std::vector<TurboConfig>& tiers = config->turboConfigs;
  // A full copy of the tiers, assigned back at the end, which undoes every lock, price and text
  // changed below in one step.
  const std::vector<TurboConfig> keep = tiers;
  tiers[2].secondaryLock = LockType::MISSION;
  tiers[2].missionId = "no_such_mission";
  tiers[1].price = 1500;
  Open(GetButtonOf(Cats().turbo.Get()));
  // Item 0 is never behind another; item 3 waits for a locked item 2.
  EXPECT_TRUE(Item(0).button->Interactable());
  EXPECT_TRUE(Item(1).button->Interactable());
  EXPECT_FALSE(Item(3).button->Interactable());
  EXPECT_TRUE(Item(3).locked->gameObject().ActiveSelf());
  EXPECT_EQ(Item(3).lockedText->text, TextLocalization::Localize("label_unlock_previous_item"));
  // The fitted item shows the free mark only; a locked coin item its formatted price.
  EXPECT_TRUE(Item(0).free.ui->ActiveSelf());
  EXPECT_FALSE(Item(0).money.ui->ActiveSelf());
  EXPECT_TRUE(Item(1).money.ui->ActiveSelf());
  EXPECT_EQ(Item(1).money.text->text, "1.500");
  // Colours: fitted and previewed at once is red; then previewed red, fitted green.
  EXPECT_EQ(Item(0).button->targetGraphic->color, ui->currentButttonColor);
  // Only the fitted item is previewed, so there is nothing to apply yet.
  EXPECT_FALSE(ui->applyButton->button()->Interactable());
  Click(1);
  EXPECT_EQ(Item(1).button->targetGraphic->color, ui->currentButttonColor);
  EXPECT_EQ(Item(0).button->targetGraphic->color, ui->selectedButtonColor);
  EXPECT_EQ(Item(2).button->targetGraphic->color, ui->defaultButtonColor);
  // The apply button: coin mark with the price; video mark for a video item; none once unlocked.
  EXPECT_TRUE(ui->applyButton->button()->Interactable());
  EXPECT_TRUE(ui->applyButton->price->gameObject().ActiveSelf());
  EXPECT_EQ(ui->applyButton->textCoin->text, "1.500");
  tiers[1].primaryLock = LockType::AD;
  // The lock was changed in the config behind the screen's back, so the button must be told to
  // refresh before its marks are read.
  ui->UpdateServiceButton(true);
  EXPECT_TRUE(ui->applyButton->ad->gameObject().ActiveSelf());
  EXPECT_FALSE(ui->applyButton->price->gameObject().ActiveSelf());
  tuning().Unlock(tiers[1]);
  ui->UpdateServiceButton(true);
  EXPECT_FALSE(ui->applyButton->ad->gameObject().ActiveSelf());
  // Clicking the fitted item leaves the apply button off.
  Click(0);
  EXPECT_FALSE(ui->applyButton->button()->Interactable());
  ui->OnExitCategoryPressed();
  // A mission lock (item 1 unlocked now) shows the mission text, or the item's own text.
  Open(GetButtonOf(Cats().turbo.Get()));
  EXPECT_FALSE(Item(2).button->Interactable());
  EXPECT_TRUE(Item(2).locked->gameObject().ActiveSelf());
  EXPECT_EQ(Item(2).lockedText->text,
            TextLocalization::LocalizeFormat("format_complete_mission", TextLocalization::Localize("no_such_mission")));
  tiers[2].customLockId = "service_back";
  // Going to another category and back makes the grid pick up the new customLockId, which then
  // takes the place of the mission text.
  Open(GetButtonOf(Cats().wheels.Get()));
  Open(GetButtonOf(Cats().turbo.Get()));
  EXPECT_EQ(Item(2).lockedText->text, TextLocalization::Localize("service_back"));
  tiers[2].secondaryLock = LockType::NONE;
  ui->OnExitCategoryPressed();

  // With the fitted tier previewed the view scrolls to it within 0.2 s; an empty grid stays put.
  tuning().Unlock(tiers[2]);
  tuning().savedState.turboTear = 2;
  tuning().Revert();
  engine::ScrollRect* view = holder->performanceCategoryUI->GetComponentInChildren<engine::ScrollRect>(true);
  view->SetHorizontalNormalizedPosition(0);
  Open(GetButtonOf(Cats().turbo.Get()));
  world_.StepSeconds(0.3f);
  // Item 2 lies at 2 / 5 = 0.4 of the scroll range. The view was put at 0 before opening, so
  // reaching 0.4 proves that it moved, and 0.3 seconds outlast the 0.2 second scroll.
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 2.0f / 5.0f, 0.01f);
  view->SetHorizontalNormalizedPosition(0);
  // An empty list has no item to scroll to, so the position must stay exactly 0, with no
  // tolerance.
  ui->CreateBaseConfigs({}, nullptr, 0, 0, true, -1, false);
  world_.StepSeconds(0.3f);
  EXPECT_EQ(view->HorizontalNormalizedPosition(), 0);
  ui->OnExitCategoryPressed();

  // The top tier fitted and unlocked: its button carries the mark.
  PerformanceButtonHolder& turboButton = *holder->turboButton;
  // Tier 2 is fitted and unlocked at this point, which is not enough for the mark; it takes the
  // last tier.
  EXPECT_FALSE(turboButton.unlockedImage->Enabled());
  tuning().Unlock(tiers.back());
  tuning().savedState.turboTear = static_cast<int>(tiers.size()) - 1;
  tuning().Revert();
  ui->UpdateUnlockedImages();
  EXPECT_TRUE(turboButton.unlockedImage->Enabled());
  tiers = keep;
  Exit();
}

TEST_F(ServiceStationTest, ALateVideoRewardAndASecondStationOnTheSameButtonsStayWithTheirVisit) {
  // A second common station registered on the same buttons: a click opens the visited station's own.
  GameObject* other = GameObject::Create("OtherService");
  auto& otherCats = other->AddComponent<CarServiceCategoriesHolderCommon>();
  GameObject* otherWheels = GameObject::Create("OtherWheels");
  otherCats.wheels.Reset(&otherWheels->AddComponent<CarServiceCategory>());
  auto& otherStation = other->AddComponent<CarServiceCommon>();
  // Registers the button a second time for a station that is not being visited, so one click could
  // reach either station's category.
  ui->AddButton(*otherCats.wheels, *holder->wheelsButton, otherStation);
  Enter(*common);
  Open(holder->wheelsButton.Get());
  EXPECT_EQ(common->activeCategory(), Cats().wheels.Get());
  ui->OnExitCategoryPressed();

  // A video whose reward comes after the visit ended, or after another item was chosen, applies
  // nothing.
  BaseConfig& turbo1 = config->turboConfigs[1];
  const LockType lock = turbo1.primaryLock;
  turbo1.primaryLock = LockType::AD;
  tuning().UnlockedParts.clear();
  // A skipped video gives no reward by itself, so the only reward in this test is the callback
  // called by hand below.
  LocalAdNetwork::SetNextResult(RewardedVideoResult::Skipped);
  applied = 0;
  Open(GetButtonOf(Cats().turbo.Get()));
  Click(1);
  ui->applyButton->button()->Click();
  // Holds the reward callback of this apply so that it can be fired late, first with tier 2 chosen
  // instead of tier 1, then with the visit over. Calling an empty std::function would throw, hence
  // the assertion.
  std::function<void()> late = AdsManagerV2::onRewardWatched();
  ASSERT_TRUE(late);
  Click(2);
  late();
  EXPECT_EQ(applied, 0);
  Exit();
  late();
  EXPECT_EQ(applied, 0);
  EXPECT_EQ(tuning().savedState.turboTear, 0);
  turbo1.primaryLock = lock;
}

TEST_F(ServiceStationTest, TheSoundStationTurnsAwayACarWithoutASubwooferAndViewsAFrontTrunkFromBehind) {
  config->subwoofer = false;
  DriveInto(*sound);
  ASSERT_TRUE(sound->isPlayerInServiceTrigger());
  holder->enterButton->Click();
  TimedPopup* popup = UIPopup::Instance()->Panel();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_FLOAT_EQ(popup->durationSeconds, 8);
  EXPECT_FLOAT_EQ(popup->fadeDuration, 0.2f);
  EXPECT_FALSE(ui->preloader->IsShown());
  // Longer than the roughly 1.5 seconds an entry takes, so an entry that had started despite the
  // popup would be seen here.
  world_.StepSeconds(2);
  EXPECT_FALSE(sound->IsCarInService());
  config->subwoofer = true;
  DriveOut();

  auto& cats = *dynamic_cast<CarServiceCategoriesHolderSound*>(sound->carServiceCategories.Get());
  float yaw[2] = {};
  for (bool front : {false, true}) {
    // Set before the visit starts, so the station aims its camera for this trunk position. The
    // bool also indexes yaw: 0 for a rear trunk, 1 for a front one.
    config->frontTrunk = front;
    Enter(*sound);
    for (CarServiceCategory* category : {cats.subwoofer.Get(), cats.subwooferColor.Get()}) {
      Open(GetButtonOf(category));
      yaw[front] = sound->serviceCamera->targetX;
    }
    Exit();
    DriveOut();
  }
  config->frontTrunk = false;
  // Opposite views may differ by whole turns as well: yaws of 90 and 630 are 540 apart, and 540
  // mod 360 is 180. The absolute value makes the sign of the difference irrelevant.
  EXPECT_NEAR(std::fmod(std::fabs(yaw[1] - yaw[0]), 360.0f), 180, 0.5f);

  // Subwoofer 1 fitted and coloured.
  PlayerCoins::SetCoins(2000);
  Enter(*sound);
  Open(GetButtonOf(cats.subwoofer.Get()));
  Click(1);
  ui->applyButton->button()->Click();
  EXPECT_EQ(tuning().savedState.subwoofer, 1);
  // The colour category is opened only after a subwoofer has been fitted, and its button must be
  // usable then.
  Open(GetButtonOf(cats.subwooferColor.Get()));
  EXPECT_TRUE(GetButtonOf(cats.subwooferColor.Get())->Interactable());
  ui->colorPicker->SetColor(engine::Color(1, 0, 0, 1));
  ui->applyButton->button()->Click();
  EXPECT_EQ(tuning().savedState.subwoowerColor, engine::Color(1, 0, 0, 1));
  Exit();
}

}  // namespace
