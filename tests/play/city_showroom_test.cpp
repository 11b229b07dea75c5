// The demo city's show-room: its badge counts the purchasable cars until the player comes through
// the entrance; the display and the hostess appear in the zone and are reused; the places' boxes
// are fitted to their cars; a place opens the car card with the row of the car's state; a car is
// bought with coins or a video and driven off; the maps' cars window shows a list.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "city/citizen.h"
#include "city/city_life_utility.h"
#include "city/interactive_map.h"
#include "core/game_state.h"
#include "core/gui_group.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/player_money.h"
#include "core/scenes/game_controller.h"
#include "core/text_localization.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/character/character_controller.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/analytics.h"
#include "engine/render/renderer.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "missions/mission.h"
#include "missions/mission_manager.h"
#include "ownership/car_management_v2_ui.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_show_room.h"
#include "ownership/car_show_room_map_projectable.h"
#include "ownership/car_show_room_marker_holder.h"
#include "ownership/cars_window_ui.h"
#include "ownership/garage.h"
#include "ownership/garage_car_image.h"
#include "ownership/garage_map_toggle.h"
#include "ownership/garage_place.h"
#include "ownership/numerate_text.h"
#include "ownership/show_room_place.h"
#include "services/local_ad_network.h"
#include "tests/play/city_test_support.h"

namespace {

using city_test::CityTest;
using engine::GameObject;
using engine::Vector3;

// Spots of the walking player: in the zone on the street, in the doorway, far away.
const Vector3 kInZone{-202, 1, -130};
const Vector3 kDoorway{-189, 1, -120};
const Vector3 kFarAway{-120, 1, -60};

class ShowRoomTest : public CityTest {
 protected:
  /// The city on a first start; again (fresh objects, the saved game kept) when loaded already.
  void Load() {
    if (driver) {
      ReloadCity();
    } else {
      FirstStart();
      if (beforeCity) beforeCity();
      GameData::SetInt("first_launch_mission_completed", 1);
      GameController::SetPlayerInCarSaved(false);
      LoadCity();
    }
    world_.StepSeconds(1);
    driver = GameController::Instance();
    ASSERT_NE(driver, nullptr);
    room = GameObject::Find("ShowRoom")->GetComponent<CarShowRoom>();
    ASSERT_NE(room, nullptr);
    card = CarManagementV2UI::Instance();
    ASSERT_NE(card, nullptr);
  }
  /// Moves the walking player (the tests that walk start on foot).
  void Walk(const Vector3& to) {
    ASSERT_FALSE(driver->IsPlayerInCar());
    driver->player->transform().SetPosition(to);
    world_.StepFrames(4);
  }
  /// Into the hall through the doorway, the display shown and measured.
  void Enter() {
    Walk(kInZone);
    world_.StepSeconds(0.5f);
    Walk(kDoorway);
  }
  /// Onto the place's box beside its car's back.
  void StepOn(int index) {
    ShowRoomPlace& place = *room->points[index];
    Walk(place.transform().Position() + place.transform().Rotation() * Vector3(0, 1, -2.9f));
  }
  static bool Active(const CarManagementV2UI::UIConfig& row) { return row.ui && row.ui->ActiveSelf(); }
  static int Events(const std::string& name) {
    std::ifstream in(engine::LocalAnalytics::EventsFile());
    int n = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find("\"" + name + "\"") != std::string::npos) ++n;
    return n;
  }
  GameObject* Badge() {
    auto* marker = room->GetComponentInChildren<CarShowRoomMapProjectable>(true);
    auto* map = GameObject::Find("MapCanvas")->transform().Find("Map")->gameObject().GetComponent<InteractiveMap>();
    GameObject* object = marker ? marker->Project(map) : nullptr;
    auto* holder = object ? object->GetComponent<CarShowRoomMarkerHolder>() : nullptr;
    return holder ? holder->newUI.Get() : nullptr;
  }

  /// Runs on the first start's saved game before the city loads.
  std::function<void()> beforeCity;
  GameController* driver = nullptr;
  CarShowRoom* room = nullptr;
  CarManagementV2UI* card = nullptr;
};

TEST_F(ShowRoomTest, TheBadgeCountsPurchasableCarsUntilTheEntranceAndTheDisplayIsMadeOnce) {
  Load();
  ASSERT_EQ(room->cars.size(), 5u);
  EXPECT_EQ(room->CarStates().size(), 5u);
  EXPECT_EQ(GameData::GetInt("showroom_new", -1), 4);
  GameObject* badge = Badge();
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_EQ(badge->GetComponentInChildren<engine::Text>(true)->text, "4");
  int visited = 0, entered = 0;
  CarShowRoom::onShowRoomVisited.Subscribe([&](CarShowRoom*) { ++visited; });
  CarShowRoom::onEnteredShowRoom.Subscribe([&](CarShowRoom*) { ++entered; });

  Walk(kInZone);
  world_.StepSeconds(0.5f);
  ASSERT_EQ(room->cachedCars.size(), 5u);
  ASSERT_TRUE(room->showroomGirl);
  for (const auto& place : room->points) EXPECT_EQ(place->Box()->size, Vector3::zero);
  const std::vector<engine::Ref<GameObject>> firstCars = room->cachedCars;

  Walk(kDoorway);
  EXPECT_EQ(GameData::GetInt("showroom_new", -1), 0);
  EXPECT_EQ(GameData::GetInt("showroom_visited"), 1);
  EXPECT_EQ(Events("enter_showroom"), 1);
  EXPECT_EQ(visited, 1);
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(Badge()->ActiveSelf());
  engine::Animator* animator = room->showroomGirl->animator.Get();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->GetInteger("stage"), CarShowRoom::GREETING_STAGE);
  world_.StepSeconds(5.1f);
  EXPECT_EQ(animator->GetInteger("stage"), 0);
  // Each box is its car's bounds, measured unturned, plus 2 on every axis, centred at half height.
  for (const auto& place : room->points) {
    GameObject& car = *place->InstantiatedCar;
    const engine::Quaternion turned = car.transform().Rotation();
    car.transform().SetRotation(engine::Quaternion::identity);
    const auto renderers = car.GetComponentsInChildren<engine::Renderer>();
    const Vector3 size = CityLifeUtility::CalculateBounds(renderers).size() + Vector3(2, 2, 2);
    car.transform().SetRotation(turned);
    EXPECT_EQ(place->Box()->size, size);
    EXPECT_EQ(place->Box()->center, Vector3(0, size.y / 2, 0));
  }

  // Out of the zone the display hides; back in, the same objects show again.
  Walk(kFarAway);
  for (const auto& car : firstCars) EXPECT_FALSE(car->ActiveSelf());
  EXPECT_FALSE(room->showroomGirl->gameObject().ActiveSelf());
  Walk(kInZone);
  world_.StepSeconds(0.5f);
  EXPECT_EQ(room->cachedCars, firstCars);
  for (const auto& car : firstCars) EXPECT_TRUE(car->ActiveSelf());
  EXPECT_TRUE(room->showroomGirl->gameObject().ActiveSelf());
  Walk(kDoorway);
  EXPECT_EQ(Events("enter_showroom"), 2);
  EXPECT_EQ(visited, 1);
}

TEST_F(ShowRoomTest, AShowCutShortByADisableIsRedoneAndABadHostessIsSkipped) {
  struct Case {
    std::vector<std::string> templates;
    bool hostess;
  };
  for (const Case& c : {Case{{}, false}, Case{{"City/citizen_01"}, false}, Case{{"City/nobody"}, false},
                        Case{{"City/hostess_01"}, true}}) {
    SCOPED_TRACE(c.templates.empty() ? "no template" : c.templates[0]);
    Load();
    room->girlTemplateNames = c.templates;
    room->ShowCarsAndGirl();
    ASSERT_TRUE(room->carsShowingRoutine);  // the show runs; its models arrive next frame
    room->gameObject().SetActive(false);
    EXPECT_FALSE(room->carsShowingRoutine);
    room->gameObject().SetActive(true);
    EXPECT_TRUE(room->cachedCars.empty());
    Walk(kInZone);
    world_.StepSeconds(0.5f);
    EXPECT_TRUE(room->FirstShowDone());
    EXPECT_FALSE(room->carsShowingRoutine);
    EXPECT_EQ(room->cachedCars.size(), 5u);
    EXPECT_EQ(static_cast<bool>(room->showroomGirl), c.hostess);
  }
  // Cut short once the hostess is made, before she is put at her spot: she is kept and still heard.
  Load();
  room->ShowCarsAndGirl();
  for (int frame = 0; frame < 60 && !room->showroomGirl; ++frame) world_.StepFrames(1);
  ASSERT_TRUE(room->showroomGirl);
  ASSERT_TRUE(room->carsShowingRoutine);
  room->gameObject().SetActive(false);
  room->gameObject().SetActive(true);
  Walk(kInZone);
  world_.StepSeconds(0.5f);
  EXPECT_TRUE(room->showroomGirl->gameObject().ActiveSelf());
  const int deaths = Events("showroom_girl_dead");
  room->showroomGirl->onDead.Raise(room->showroomGirl.Get());
  EXPECT_EQ(Events("showroom_girl_dead"), deaths + 1);
}

TEST_F(ShowRoomTest, ThePlaceOpensTheCardWithTheRowOfItsCarsState) {
  struct Case {
    int place;
    const char* car;
    bool own;
    const char* row;
    bool testDrive;
  };
  Load();
  Enter();
  for (const Case& c : {Case{0, "car_priora", true, "unlocked", false},
                        Case{1, "car_sedan", false, "unlockMoney", true},
                        Case{2, "car_hatch", false, "unlockAds", true},
                        Case{3, "car_coupe", false, "", true},
                        Case{4, "car_sport", false, "locked", true}}) {
    SCOPED_TRACE(c.car);
    const CarState* car = CarSettings::FindCarById(c.car);
    ASSERT_EQ(room->points[c.place]->Car, car);
    StepOn(c.place);
    ASSERT_EQ(CarShowRoom::ActivePlace(), room->points[c.place].Get());
    EXPECT_TRUE(card->ui->IsShown());
    EXPECT_EQ(CarManagerV2::BuyingCar(), car);
    EXPECT_EQ(CarManagerV2::ActiveShowRoom(), room);
    const std::pair<const char*, const CarManagementV2UI::UIConfig*> rows[] = {
        {"unlocked", &card->unlocked}, {"locked", &card->locked}, {"unlockMoney", &card->unlockMoney},
        {"unlockBlueprints", &card->unlockBlueprints}, {"unlockAds", &card->unlockAds},
        {"noFreeGaragePlace", &card->noFreeGaragePlace}};
    for (const auto& [name, row] : rows) EXPECT_EQ(Active(*row), std::string(name) == c.row) << name;
    EXPECT_EQ(Active(card->testDrive), c.testDrive);
    EXPECT_EQ(card->testDrive.text->text, PlayerMoney::Format(car->testDriveCost));
    if (std::string(c.row) == "unlockMoney") {
      EXPECT_EQ(card->unlockMoney.text->text, PlayerMoney::Format(car->cost));
    }
    if (std::string(c.row) == "locked") {  // no own reason: the mission's name in the format
      EXPECT_NE(TextLocalization::Localize(car->missionId), car->missionId);
      EXPECT_EQ(card->locked.text->text, TextLocalization::LocalizeFormat("format_complete_mission",
                                                                         TextLocalization::Localize("drag_race_1")));
    }
    Walk(kDoorway);
    EXPECT_EQ(CarShowRoom::ActivePlace(), nullptr);
    world_.StepSeconds(1);  // the card fades out
    EXPECT_FALSE(card->ui->IsShown());
  }
}

TEST_F(ShowRoomTest, BuyingWithCoinsTakesExactlyThePriceAndTheCarIsDrivenOff) {
  Load();
  Enter();
  const CarState* sedan = CarSettings::FindCarById("car_sedan");
  PlayerCoins::SetCoins(sedan->cost - 1);
  StepOn(1);
  card->UnlockCar();
  EXPECT_EQ(PlayerCoins::Coins(), sedan->cost - 1);
  EXPECT_FALSE(sedan->Available());

  PlayerCoins::SetCoins(sedan->cost);
  engine::KeyValueStore::Instance().DeleteKey(GameData::FILE_NAME);
  card->UnlockCar();
  EXPECT_EQ(PlayerCoins::Coins(), 0);
  EXPECT_TRUE(sedan->Available());
  EXPECT_TRUE(engine::KeyValueStore::Instance().HasKey(GameData::FILE_NAME));
  EXPECT_TRUE(card->bought->IsShown());
  EXPECT_TRUE(CarManagerV2::BuyingInProgress());
  // A bought car waiting: the places stay shut.
  Walk(kDoorway);
  world_.StepSeconds(1);
  EXPECT_FALSE(card->ui->IsShown());
  StepOn(2);
  EXPECT_FALSE(card->ui->IsShown());

  card->DriveNow();
  EXPECT_FALSE(CarManagerV2::BuyingInProgress());
  EXPECT_TRUE(card->preloader->IsShown());
  world_.StepSeconds(3.2f);
  EXPECT_FALSE(card->preloader->IsShown());
  ASSERT_TRUE(driver->IsPlayerInCar());
  EXPECT_EQ(GameState::CurrentCar(), "car_sedan");
  const Vector3 at = driver->CurrentCar.transform->Position();
  EXPECT_NEAR(at.x, room->carSpawnPlace->Position().x, 0.3f);
  EXPECT_NEAR(at.z, room->carSpawnPlace->Position().z, 0.3f);

  // The next visit: the bought car waits in the garage place it was given, its card reads owned.
  GaragePlace* home = driver->carManager->FindPlaceOf("car_sedan");
  ASSERT_NE(home, nullptr);
  Load();
  EXPECT_EQ(GameState::CurrentCar(), "car_sedan");
  ASSERT_TRUE(driver->CurrentCar.transform);
  home = driver->carManager->FindPlaceOf("car_sedan");
  ASSERT_NE(home, nullptr);
  EXPECT_LT((driver->CurrentCar.transform->Position() - home->transform().Position()).magnitude(), 1.0f);
  room->ShowCarsAndGirl();
  world_.StepSeconds(0.5f);
  card->Show(*room->points[1]);
  EXPECT_TRUE(Active(card->unlocked));
  EXPECT_FALSE(Active(card->unlockMoney));
  EXPECT_FALSE(Active(card->testDrive));
}

TEST_F(ShowRoomTest, BlueprintsBuyTheCarItsMissionOpenedOnlyWhenThereAreEnough) {
  beforeCity = [] { GameData::SetInt("drag_race_1_completed", 1); };
  Load();
  Enter();
  const CarState* sport = CarSettings::FindCarById("car_sport");
  PlayerBlueprints::SetBlueprints(sport->cost - 1);
  StepOn(4);
  ASSERT_TRUE(Active(card->unlockBlueprints));
  EXPECT_EQ(card->unlockBlueprints.text->text, PlayerMoney::Format(sport->cost));
  card->UnlockCar();
  EXPECT_EQ(PlayerBlueprints::Blueprints(), sport->cost - 1);
  EXPECT_FALSE(sport->Available());

  PlayerBlueprints::SetBlueprints(sport->cost);
  engine::KeyValueStore::Instance().DeleteKey(GameData::FILE_NAME);
  card->UnlockCar();
  EXPECT_EQ(PlayerBlueprints::Blueprints(), 0);
  EXPECT_TRUE(sport->Available());
  EXPECT_TRUE(engine::KeyValueStore::Instance().HasKey(GameData::FILE_NAME));
  EXPECT_TRUE(card->bought->IsShown());
}

TEST_F(ShowRoomTest, AGarageIsChosenOnTheCardsMapOnlyWhileItHasAFreePlace) {
  beforeCity = [] { GameData::SetInt("garage_shop_unlocked", 1); };
  Load();
  Enter();
  const CarState* sedan = CarSettings::FindCarById("car_sedan");
  PlayerCoins::SetCoins(sedan->cost);
  StepOn(1);
  card->UnlockCar();
  ASSERT_TRUE(card->bought->IsShown());
  // The one-place garage's toggle on the card's map, made anew with each refresh.
  auto shopToggle = [&]() -> engine::Toggle* {
    for (GarageMapToggle* t : card->GetComponentsInChildren<GarageMapToggle>(true))
      if (t->Garage() && t->Garage()->id == "garage_shop") return t->GetComponent<engine::Toggle>();
    return nullptr;
  };
  engine::PointerEventData tap;
  card->PlaceToGarage();
  world_.StepSeconds(1);  // the map fades in
  EXPECT_TRUE(card->mapUI->IsShown());
  EXPECT_FALSE(card->applyButton->IsInteractable());
  engine::Toggle* toggle = shopToggle();
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->IsOn());
  toggle->OnPointerClick(tap);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(card->selectedGarage->id, "garage_shop");
  ASSERT_TRUE(card->applyButton->IsInteractable());
  // Closed and opened again, the map starts with every toggle off and nothing to apply.
  card->mapUI->Hide();
  world_.StepSeconds(1);
  card->PlaceToGarage();
  world_.StepSeconds(1);
  toggle = shopToggle();
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(card->applyButton->IsInteractable());
  toggle->OnPointerClick(tap);
  ASSERT_TRUE(card->applyButton->IsInteractable());
  {
    engine::LogCapture log;
    ASSERT_TRUE(card->applyButton->Click());
    EXPECT_GE(log.Count("Saving started") + log.Count("Pass autosave"), 1);
  }
  EXPECT_TRUE(card->delivered->IsShown());
  EXPECT_FALSE(card->error->IsShown());
  EXPECT_EQ(card->selectedGarage->Places[0]->CarState, sedan);
  // Kept as designed: the delivered car stays the bought one, so the places stay shut.
  EXPECT_TRUE(CarManagerV2::BuyingInProgress());

  // Full now: on the next card's map its toggle cannot be switched on and the apply button stays off.
  card->Show(*room->points[2]);
  card->PlaceToGarage();
  world_.StepSeconds(1);
  toggle = shopToggle();
  ASSERT_NE(toggle, nullptr);
  toggle->OnPointerClick(tap);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(card->applyButton->IsInteractable());
}

TEST_F(ShowRoomTest, AVideoUnlocksOnlyTheCarItWasWatchedForWhileItIsStillOnTheCard) {
  struct Case {
    const char* name;
    RewardedVideoResult result;
    bool switchCar;  // the player stepped onto another place before the reward came
    bool unlocked;
  };
  for (const Case& c : {Case{"skipped", RewardedVideoResult::Skipped, false, false},
                        Case{"late, another car on the card", RewardedVideoResult::Completed, true, false},
                        Case{"watched", RewardedVideoResult::Completed, false, true}}) {
    SCOPED_TRACE(c.name);
    Load();
    Enter();
    const CarState* hatch = CarSettings::FindCarById("car_hatch");
    StepOn(2);
    LocalAdNetwork::SetNextResult(c.result);
    card->UnlockCar();
    if (c.switchCar) CarManagerV2::SetBuyingCar(CarSettings::FindCarById("car_sedan"));
    world_.StepFrames(2);
    EXPECT_EQ(hatch->Available(), c.unlocked);
    EXPECT_FALSE(CarSettings::FindCarById("car_sedan")->Available());
    EXPECT_EQ(card->bought->IsShown(), c.unlocked);
  }
  LocalAdNetwork::SetNextResult(RewardedVideoResult::Completed);
}

TEST_F(ShowRoomTest, AMissionsFirstCompletionCountsItsCarsTheHostessDeathIsSentAndGettingInClosesTheCard) {
  Load();
  Enter();
  ASSERT_EQ(GameData::GetInt("showroom_new", -1), 0);
  auto* mission = engine::FindObjectOfType<Mission>(true);
  ASSERT_NE(mission, nullptr);
  // Save requests of the first completion: the play-scene driver's after every mission and the
  // show-room's one (a repeated completion raises nothing).
  auto saves = [&](const char* missionId) {
    engine::LogCapture log;
    mission->missionID = missionId;
    Mission::CompleteMission(*mission);
    Mission::CompleteMission(*mission);
    return log.Count("Saving started") + log.Count("Pass autosave");
  };
  saves("mission_of_no_car");
  EXPECT_EQ(GameData::GetInt("showroom_new", -1), 0);
  const int unlocking = saves("drag_race_1");  // the mission that makes the sport car purchasable
  EXPECT_GE(unlocking, 1);
  EXPECT_LE(unlocking, 2);
  EXPECT_EQ(GameData::GetInt("showroom_new", -1), 1);
  EXPECT_TRUE(Badge()->ActiveSelf());
  EXPECT_EQ(Badge()->GetComponentInChildren<engine::Text>(true)->text, "1");

  ASSERT_TRUE(room->showroomGirl);
  room->showroomGirl->onDead.Raise(room->showroomGirl.Get());
  EXPECT_EQ(Events("showroom_girl_dead"), 1);

  // The test-drive row's button starts the drive of the car on the card.
  StepOn(1);
  ASSERT_TRUE(card->ui->IsShown());
  card->OnTestDriveButtonPressed();
  world_.StepSeconds(3);
  ASSERT_NE(MissionManager::Instance()->ActiveMission(), nullptr);
  EXPECT_TRUE(driver->IsPlayerInCar());
  EXPECT_EQ(CarShowRoom::ActivePlace(), nullptr);  // getting into the test car closed the card
  world_.StepSeconds(1);
  EXPECT_FALSE(card->ui->IsShown());
  // While a mission runs no car offers a test drive.
  card->Show(*room->points[2]);
  EXPECT_TRUE(Active(card->unlockAds));
  EXPECT_FALSE(Active(card->testDrive));
}

TEST_F(ShowRoomTest, AnUnreadableOrShortCatalogueIsLoggedAndLeavesPlacesOff) {
  struct Case {
    const char* text;
    bool logged;
    std::size_t cars;
  };
  for (const Case& c : {Case{"{\"cars\": 3", true, 0}, Case{"{\"cars\": 3}", true, 0},
                        Case{"{\"cars\": [\"car_sedan\", \"car_nowhere\", \"car_hatch\"]}", false, 2}}) {
    SCOPED_TRACE(c.text);
    auto asset = std::make_unique<engine::TextAsset>();
    asset->text = c.text;
    engine::Resources::Add(typeid(engine::TextAsset), "Settings/showroom", std::move(asset));
    engine::LogCapture log;
    Load();
    EXPECT_EQ(log.Contains("Cannot find show room settings: showroom"), c.logged);
    EXPECT_EQ(room->CarStates().size(), c.cars);
    room->ShowCarsAndGirl();
    world_.StepSeconds(0.5f);
    const std::size_t ids = room->cars.size();
    for (std::size_t i = 0; i < room->points.size(); ++i) {
      EXPECT_EQ(room->points[i]->gameObject().ActiveSelf(), i < ids) << i;
      // an id the catalogue lacks leaves its place empty
      EXPECT_EQ(static_cast<bool>(room->points[i]->InstantiatedCar), i < ids && i != 1) << i;
    }
  }
}

TEST_F(ShowRoomTest, TheCarsWindowSizesItsContentAndDimsEmptySlots) {
  Load();
  auto* window = engine::FindObjectOfType<CarsWindowUI>(true);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->images.size(), 10u);
  const CarState* sedan = CarSettings::FindCarById("car_sedan");
  for (auto [count, height] : {std::pair{8, 300.0f}, std::pair{9, 720.0f}}) {
    std::vector<const CarState*> cars(count, sedan);
    cars[1] = nullptr;
    window->ShowCarImages(cars);
    EXPECT_EQ(window->content->sizeDelta.y, height) << count;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(window->images[i]->gameObject().ActiveSelf(), i < count) << i;
    EXPECT_EQ(window->images[1]->icon->color, engine::Color(0.75f, 0.75f, 0.75f, 0.75f));
    EXPECT_EQ(window->images[0]->icon->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(window->images[0]->carName->text, TextLocalization::Localize("car_sedan"));
    EXPECT_EQ(window->images[1]->carName->text, "");
  }
  // The slots' numbers count from 1 in their order, once the map is first opened.
  GameObject::Find("MapCanvas")->transform().Find("Map")->gameObject().SetActive(true);
  auto* numbers = window->GetComponentInChildren<NumerateText>(true);
  ASSERT_NE(numbers, nullptr);
  const auto labels = numbers->GetComponentsInChildren<engine::Text>(true);
  ASSERT_EQ(labels.size(), 10u);
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->text, std::to_string(i + 1));
  // The show-room's marker on the map opens the window with its cars.
  auto* map = GameObject::Find("MapCanvas")->transform().Find("Map")->gameObject().GetComponent<InteractiveMap>();
  GameObject* marker = room->GetComponentInChildren<CarShowRoomMapProjectable>(true)->Project(map);
  ASSERT_NE(marker, nullptr);
  auto* markerButton = marker->GetComponentInChildren<engine::Button>(true);
  ASSERT_NE(markerButton, nullptr);
  ASSERT_TRUE(markerButton->Click());
  EXPECT_EQ(window->ShownCars(), room->CarStates());
}

TEST_F(ShowRoomTest, ADrivenCarCountsOnceAtEachPassThroughTheEntrance) {
  FirstStart();
  GameData::SetInt("first_launch_mission_completed", 1);
  GameController::SetPlayerInCarSaved(true);
  LoadCity();
  world_.StepSeconds(1);
  driver = GameController::Instance();
  room = GameObject::Find("ShowRoom")->GetComponent<CarShowRoom>();
  ASSERT_TRUE(driver->IsPlayerInCar());
  int entered = 0;
  CarShowRoom::onEnteredShowRoom.Subscribe([&](CarShowRoom*) { ++entered; });
  engine::Transform& car = *driver->CurrentCar.transform;
  engine::Rigidbody& body = *driver->CurrentCar.rigidbody;
  // Through the doorway on its wheels (body and wheels all cross), back out and in again.
  car.SetPositionAndRotation({-205, 0.3f, -120}, engine::Quaternion::Euler(0, 90, 0));
  body.SetVelocity(Vector3::zero);
  world_.StepSeconds(1);
  EXPECT_TRUE(room->FirstShowDone());  // the zone saw the car
  auto driveTo = [&](float x, float speed) {
    for (int frame = 0; frame < 600 && (speed > 0 ? car.Position().x < x : car.Position().x > x); ++frame) {
      body.SetVelocity({speed, body.Velocity().y, 0});
      world_.StepFrames(1);
    }
  };
  driveTo(-182, 6);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(Events("enter_showroom"), 1);
  driveTo(-197, -6);  // out through the entrance is a pass too
  EXPECT_EQ(entered, 2);
  driveTo(-182, 6);
  EXPECT_EQ(entered, 3);
  EXPECT_EQ(Events("enter_showroom"), 3);
}

}  // namespace
