/*
 * Drives the main menu scene through its widgets and checks the stored state, the model on the
 * stand, the cameras and the scenes loaded. The fixture registers the component types before a
 * scene is loaded, and OpenMenu then loads the menu and steps the world for a second. Ownership,
 * costs and the stored record must be arranged before OpenMenu, because the controller picks its
 * way at Start. Tests that need no first-car choice call OwnOnly, which sets the chosen flag. The
 * table tests run their rows in one world and reload the menu for each row.
 */
#include "core/menu/main_menu_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/register_car_model.h"
#include "city/register_city.h"
#include "core/game_data.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/menu/car_selection_ui.h"
#include "core/menu/level_selection.h"
#include "core/menu/level_selection_toggle.h"
#include "core/menu/main_menu_camera.h"
#include "core/menu/register_menu.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/player_money.h"
#include "core/register_core.h"
#include "core/scene_transaction.h"
#include "driving/mouse_orbit_improved.h"
#include "driving/register_driving.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/audio/register_audio.h"
#include "engine/object/game_object.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite_atlas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widgets.h"
#include "missions/register_missions.h"
#include "services/play/register_services_play.h"
#include "services/register_services.h"
#include "ui/patch_note_ui.h"
#include "ui/register_ui.h"

namespace {

using engine::GameObject;
using engine::Widgets;

// Ends in a slash so that a car id, which is also the entry's object name, can be appended.
constexpr const char* kEntries = "Canvas/MenuUI/CarSelection/List/Content/";
constexpr const char* kApply = "Canvas/MenuUI/CarSelection/Apply";

// The shipped main menu scene on the shipped catalogue, with the store on a temporary folder.
class MainMenuTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first; the registrations and the scene list below build on it.
    ResetFixture::SetUp();
    auto& r = engine::TypeRegistry::Global();
    engine::RegisterPhysicsTypes(r);
    engine::RegisterAudioTypes(r);
    engine::RegisterRenderTypes(r);
    engine::RegisterWidgetTypes(r);
    RegisterCoreTypes(r);
    RegisterUiTypes(r);
    RegisterServices(r);
    RegisterServicesPlayTypes(r);
    RegisterCarModelTypes(r);
    RegisterDrivingTypes(r);
    RegisterCityTypes(r);
    RegisterMissionTypes(r);
    // A component type missing from these registrations is logged as an error when a scene holds
    // it, which would upset the tests that count errors.
    RegisterMenuTypes(r);
    engine::SceneManager::ReloadBuildScenes();
  }
  void ResetGame() override { GameData::Unload(); }

  // Lookup hands out const cars, while the tests alter costs and lock types in place. The id must
  // exist, as the result is dereferenced unchecked.
  static CarState& Car(const std::string& id) { return const_cast<CarState&>(*CarSettings::FindCarById(id)); }
  void Steps(float seconds) {
    // Counts in sixtieths of a second, so Steps(1) is about 60 world steps.
    for (float t = 0; t < seconds; t += 1.0f / 60) world.Step();
  }
  // Opens the menu and lets the first-car list fill.
  MainMenuController& OpenMenu() {
    EXPECT_TRUE(engine::SceneManager::LoadScene("main_menu"));
    Steps(1);
    // Dereferenced unchecked: the scene must hold an active controller.
    return *world.FindObjectOfType<MainMenuController>();
  }
  static bool Active(const std::string& path) {
    // A missing object counts as inactive, so a false result does not prove that the path exists.
    GameObject* go = GameObject::Find(path);
    return go && go->ActiveInHierarchy();
  }
  static std::vector<std::string> EntryNames() {
    std::vector<std::string> names;
    GameObject* content = GameObject::Find("Canvas/MenuUI/CarSelection/List/Content");
    for (int i = 0; i < content->transform().ChildCount(); ++i) {
      GameObject& entry = content->transform().GetChild(i)->gameObject();
      // Inactive children are left out; the order is that of the children, which is the display
      // order the tests compare.
      if (entry.ActiveSelf()) names.push_back(entry.Name());
    }
    return names;
  }
  // Free cars are owned by everyone; they cost coins here so that ownership is only the stored one.
  static void OwnOnly(const std::vector<std::string>& ids, const std::string& current) {
    for (CarState& car : CarSettings::Instance()->cars) {
      if (car.lockType == LockType::NONE) car.lockType = LockType::MONEY;
      // Ownership is first taken from every car, so that only the ids passed in end up available.
      car.SetAvailable(false);
    }
    for (const std::string& id : ids) Car(id).SetAvailable(true);
    GameState::SetCurrentCar(current);
    // With the flag set the menu goes straight to the stored car and offers no first-car choice.
    GameState::SetDefaultCarSelected(true);
  }

  engine::World world;
};

TEST_F(MainMenuTest, FirstCarListPutsTheDefaultCarsFirstThenKindsInCatalogueOrderByCostDescending) {
  auto names = [](const std::vector<const CarState*>& list) {
    std::vector<std::string> ids;
    for (const CarState* car : list) ids.push_back(car->id);
    return ids;
  };
  // Runs on the shipped catalogue, so a change to its cars, lock kinds or costs can change this
  // order.
  EXPECT_EQ(names(MainMenuController::FirstCarList(CarSettings::Instance()->cars, {"car_priora"})),
            (std::vector<std::string>{"car_priora", "car_sedan", "car_hatch", "car_coupe", "car_patrol", "car_sport"}));

  std::vector<CarState> catalogue(6);
  const struct { const char* id; LockType lock; int cost; } cars[] = {
      {"m100", LockType::MONEY, 100},     {"ad", LockType::AD, 0},       {"m25001", LockType::MONEY, 25001},
      {"never", LockType::LOCKED_ALWAYS, 9}, {"free", LockType::NONE, 0}, {"m500", LockType::MONEY, 500}};
  for (int i = 0; i < 6; ++i) {
    catalogue[i].id = cars[i].id;
    catalogue[i].lockType = cars[i].lock;
    catalogue[i].cost = cars[i].cost;
  }
  // "never" is asked for as a default but is locked for ever, so it is dropped. "free" leads as a
  // default car. MONEY comes before AD because m100 opens the catalogue, and within MONEY the
  // costs fall: 25001, 500, 100.
  EXPECT_EQ(names(MainMenuController::FirstCarList(catalogue, {"free", "never"})),
            (std::vector<std::string>{"free", "m25001", "m500", "m100", "ad"}));
}

TEST_F(MainMenuTest, ANewPlayerSeesTheFreeCarFirstAndEveryCarThatCanBeHad) {
  auto& icons = engine::Resources::Load<engine::SpriteAtlas>(CarSelectionUI::ICONS_ATLAS)->sprites;
  // Taken out of the loaded atlas before the menu opens, to provoke exactly one missing icon. The
  // icon has to be there, since erasing the end iterator is undefined.
  icons.erase(std::find(icons.begin(), icons.end(), "car_coupe"));
  // Capturing starts before the menu opens, because the errors counted below are logged while it
  // fills.
  engine::LogCapture log;
  OpenMenu();
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot find icon for car car_coupe"), 1);
  // The other: the patch notes find no version of an earlier run.
  EXPECT_EQ(log.Count(engine::LogType::Error, "Wrond version format. No stored version"), 1);
  // The total matches the two expected errors, so a third of any kind fails the test.
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_EQ(GameObject::Find(std::string(kEntries) + "car_coupe/Icon")->GetComponent<engine::Image>()->sprite, nullptr);
  // A neighbour with its icon intact shows that only the removed one is affected.
  EXPECT_EQ(GameObject::Find(std::string(kEntries) + "car_sedan/Icon")->GetComponent<engine::Image>()->sprite->Name(), "car_sedan");
  EXPECT_EQ(EntryNames(), (std::vector<std::string>{"car_priora", "car_sedan", "car_hatch", "car_coupe", "car_patrol", "car_sport"}));
  // The first entry is switched on without a tap, which is why the Free panel is the one showing.
  EXPECT_TRUE(GameObject::Find(std::string(kEntries) + "car_priora")->GetComponent<engine::Toggle>()->IsOn());
  EXPECT_TRUE(Active("Canvas/MenuUI/CarSelection/Free"));
  EXPECT_FALSE(Active(std::string(kEntries) + "car_priora/Price"));
  EXPECT_TRUE(Active(std::string(kEntries) + "car_sedan/Price"));
  EXPECT_FALSE(Active(std::string(kEntries) + "car_hatch/Price"));
  EXPECT_EQ(GameObject::Find(std::string(kEntries) + "car_priora/Name")->GetComponent<engine::Text>()->text, "Priora");
}

TEST_F(MainMenuTest, TheFirstCarIsPaidAtHalfItsCostOrOpensTheShopTab) {
  // The price is half the cost in whole numbers: 25001 / 2 = 12500 and 41 / 2 = 20. The rows stand
  // on both sides of that limit: 12499 coins or 19 blueprints buy nothing and open the matching
  // shop tab, while the exact amount leaves 0. car_hatch takes neither currency, so 7 and 3 stay
  // as they are.
  const struct Case {
    const char* car;
    int cost, coins, blueprints;
    bool taken;
    int coinsAfter, blueprintsAfter;
    const char* tab;  // the shop tab switched on, or null
  } cases[] = {
      {"car_priora", 0, 0, 0, true, 0, 0, nullptr},
      {"car_sedan", 25001, 12499, 0, false, 12499, 0, "Canvas/Shop/Panel/Tabs/Coins"},
      {"car_sedan", 25001, 12500, 0, true, 0, 0, nullptr},
      {"car_sport", 41, 0, 20, true, 0, 0, nullptr},
      {"car_sport", 41, 0, 19, false, 0, 19, "Canvas/Shop/Panel/Tabs/Blueprints"},
      {"car_hatch", 0, 7, 3, true, 7, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.car) + " coins " + std::to_string(c.coins));
    // Both the loaded data and the stored record are dropped; a choice left from the row before
    // would keep the first-car panel from opening.
    GameData::Unload();
    engine::KeyValueStore::Instance().DeleteAll();
    // Written into the shared catalogue, where it outlasts the row, so each row sets the cost it
    // relies on.
    Car(c.car).cost = c.cost;
    PlayerCoins::SetCoins(c.coins);
    PlayerBlueprints::SetBlueprints(c.blueprints);
    std::vector<std::string> raised;
    const int token = GlobalEvents::onDefaultCarSelected.Subscribe([&raised](const std::string& id) { raised.push_back(id); });
    MainMenuController& menu = OpenMenu();
    // The patch notes' version check saved at the menu's start; what follows is the choice's.
    engine::KeyValueStore::Instance().DeleteKey(GameData::FILE_NAME);

    ASSERT_TRUE(Widgets::SetToggle(std::string(kEntries) + c.car, true));
    // Only a MONEY car shows a coin price to compare.
    if (Car(c.car).lockType == LockType::MONEY) {
      EXPECT_EQ(GameObject::Find("Canvas/MenuUI/CarSelection/Money/Value")->GetComponent<engine::Text>()->text,
                PlayerMoney::Format(c.cost / 2));
    }
    ASSERT_TRUE(Widgets::Click(kApply));
    // Time for the panel to close and for the model to arrive on the stand.
    Steps(1);

    EXPECT_EQ(PlayerCoins::Coins(), c.coinsAfter);
    EXPECT_EQ(PlayerBlueprints::Blueprints(), c.blueprintsAfter);
    EXPECT_EQ(GameState::DefaultCarSelected(), c.taken);
    EXPECT_EQ(GameState::CurrentCar(), c.taken ? c.car : "");
    if (c.taken) {
      EXPECT_EQ(GameData::GetString("player_car"), c.car);
    }
    EXPECT_EQ(raised, c.taken ? std::vector<std::string>{c.car} : std::vector<std::string>{});
    // With the key deleted above, its presence now means that the choice itself saved; a refused
    // purchase must not.
    EXPECT_EQ(engine::KeyValueStore::Instance().HasKey(GameData::FILE_NAME), c.taken);
    // The panel stays open after a refusal, so the player can choose again.
    EXPECT_EQ(world.FindObjectOfType<CarSelectionUI>(true)->ui->IsShown(), !c.taken);
    if (c.taken) {
      EXPECT_TRUE(Car(c.car).Available());
      EXPECT_EQ(GameData::GetInt("default_car_selected"), 1);
      ASSERT_NE(menu.CreatedCarModel(), nullptr);
      EXPECT_EQ(menu.CurrentCar()->id, c.car);
    }
    if (c.tab) {
      EXPECT_TRUE(GameObject::Find(c.tab)->GetComponent<engine::Toggle>()->IsOn());
    }
    // The callback refers to this row's vector, so it may not stay subscribed into the next row.
    GlobalEvents::onDefaultCarSelected.Unsubscribe(token);
  }
}

// A double tap lands on Apply again while the panel fades out: the car is paid and taken once.
TEST_F(MainMenuTest, ASecondApplyOnTheClosingChoiceTakesNothingMore) {
  Car("car_sedan").cost = 25001;
  // Enough for two payments of 12500: a second charge would go through and leave 5000 instead of
  // 17500.
  PlayerCoins::SetCoins(30000);
  int raised = 0;
  const int token = GlobalEvents::onDefaultCarSelected.Subscribe([&raised](const std::string&) { ++raised; });
  OpenMenu();
  ASSERT_TRUE(Widgets::SetToggle(std::string(kEntries) + "car_sedan", true));
  ASSERT_TRUE(Widgets::Click(kApply));
  // No world step lies between the two clicks, so this one meets the panel before it has had time
  // to close.
  ASSERT_TRUE(Widgets::Click(kApply));
  Steps(1);
  EXPECT_EQ(PlayerCoins::Coins(), 30000 - 12500);
  EXPECT_EQ(raised, 1);
  GlobalEvents::onDefaultCarSelected.Unsubscribe(token);
}

TEST_F(MainMenuTest, ApplyBeforeAnyEntryExistsTakesNothing) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("main_menu"));
  // A single step instead of OpenMenu's full second, so that the list has no entries yet.
  world.Step();
  // Called directly, which reaches the handler whatever state the button is in.
  world.FindObjectOfType<CarSelectionUI>()->OnApplyButtonPressed();
  EXPECT_FALSE(GameState::DefaultCarSelected());
  EXPECT_EQ(GameState::CurrentCar(), "");
}

TEST_F(MainMenuTest, ARecordFromBeforeTheChoiceKeepsItsCarAndGetsTheFreeOne) {
  for (const CarState& car : CarSettings::Instance()->cars) car.SetAvailable(false);
  Car("car_patrol").SetAvailable(true);
  // A current car without the chosen flag is what marks an older record, and it leads Start into
  // its middle branch.
  GameState::SetCurrentCar("car_patrol");
  MainMenuController& menu = OpenMenu();
  EXPECT_FALSE(Active("Canvas/MenuUI/CarSelection"));
  EXPECT_TRUE(GameState::DefaultCarSelected());
  EXPECT_TRUE(Car("car_priora").Available());
  EXPECT_EQ(menu.CurrentCar()->id, "car_patrol");
  // Adopting the record also saves it.
  EXPECT_TRUE(engine::KeyValueStore::Instance().HasKey(GameData::FILE_NAME));
}

// The owned cars stand in catalogue order, so from car_sport, index 2 of 3, Right gives (2 + 1) %
// 3 = 0, car_priora; Left from index 0 gives 2, car_sport. A single car hides both arrows, so that
// row clicks none. In the last row car_hatch is not owned: browsing starts at car_priora and Right
// reaches car_sport.
TEST_F(MainMenuTest, BrowsingWrapsAndStoresEachCarAtOnce) {
  const struct Case {
    std::vector<std::string> owned;
    std::string current;
    const char* button;
    std::string shown;
    bool arrows;
  } cases[] = {
      {{"car_priora", "car_patrol", "car_sport"}, "car_sport", "Right", "car_priora", true},
      {{"car_priora", "car_patrol", "car_sport"}, "car_priora", "Left", "car_sport", true},
      {{"car_priora", "car_patrol", "car_sport"}, "car_priora", "Right", "car_patrol", true},
      {{"car_patrol"}, "car_patrol", nullptr, "car_patrol", false},
      {{"car_priora", "car_sport"}, "car_hatch", "Right", "car_sport", true},  // a car not owned starts at the first,
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current + (c.button ? std::string(" ") + c.button : ""));
    // Has to come before the menu opens, since the controller reads the stored car at Start.
    OwnOnly(c.owned, c.current);
    MainMenuController& menu = OpenMenu();
    ASSERT_TRUE(Widgets::Click("Canvas/Main/MyCars"));
    Steps(1);
    EXPECT_EQ(Active("Canvas/Cars/Left"), c.arrows);
    EXPECT_EQ(Active("Canvas/Cars/Right"), c.arrows);
    if (c.button) {
      ASSERT_TRUE(Widgets::Click(std::string("Canvas/Cars/") + c.button));
    }
    // Each move starts a new model load; this gives it time to finish before the stand is checked.
    Steps(0.5f);
    // Checked before Select is clicked, to show that browsing alone stores the car.
    EXPECT_EQ(GameState::CurrentCar(), c.shown);
    EXPECT_EQ(menu.CurrentCar()->id, c.shown);
    ASSERT_NE(menu.CreatedCarModel(), nullptr);
    ASSERT_TRUE(Widgets::Click("Canvas/Cars/Select"));
    EXPECT_FALSE(menu.IsMyCarsOn());
  }
}

TEST_F(MainMenuTest, TheShowcaseCameraReturnsTenSecondsAfterADragButNotWhileBrowsing) {
  // Two cars are needed, as the Right arrow clicked later is hidden when only one is owned.
  OwnOnly({"car_priora", "car_patrol"}, "car_priora");
  MainMenuController& menu = OpenMenu();
  auto* showcase = world.FindObjectOfType<MainMenuCamera>(true);
  auto* orbit = world.FindObjectOfType<MouseOrbitImproved>(true);
  EXPECT_TRUE(showcase->Enabled());
  EXPECT_FALSE(orbit->Enabled());
  // The model arrived while the showcase was on, so it must have become the target by then.
  EXPECT_EQ(showcase->Target(), &menu.CreatedCarModel()->transform());

  ASSERT_TRUE(Widgets::Drag("Canvas/CarView", {100, 100}, {160, 100}));
  EXPECT_TRUE(orbit->Enabled());
  EXPECT_FALSE(showcase->Enabled());
  // 9.8 s lies just under the limit and the 0.4 s below brings the total to 10.2 s, so the switch
  // is pinned between the two.
  Steps(9.8f);
  EXPECT_TRUE(orbit->Enabled());
  Steps(0.4f);
  EXPECT_TRUE(showcase->Enabled());
  EXPECT_FALSE(orbit->Enabled());

  ASSERT_TRUE(Widgets::Click("Canvas/Main/MyCars"));
  ASSERT_TRUE(Widgets::Click("Canvas/Cars/Right"));
  // Well past ten seconds, to show that the open browser holds the showcase back.
  Steps(15);
  EXPECT_TRUE(orbit->Enabled());
  EXPECT_FALSE(showcase->Enabled());
  ASSERT_TRUE(Widgets::Click("Canvas/Cars/Select"));
  // One step is enough: the idle time ran out while browsing, so the first update after closing
  // switches over.
  world.Step();
  EXPECT_TRUE(showcase->Enabled());  // browsing longer than the idle time
}

TEST_F(MainMenuTest, PlayLoadsTheGameSceneThroughTheLoadingScene) {
  OwnOnly({"car_priora"}, "car_priora");
  engine::LogCapture log;
  OpenMenu();
  std::vector<std::string> scenes;
  ASSERT_TRUE(Widgets::Click("Canvas/Main/Play"));
  // The limit of 300 steps makes a load that never arrives fail the comparison below instead of
  // hanging the test.
  for (int i = 0; i < 300 && engine::SceneManager::GetActiveScene().name != "play"; ++i) {
    world.Step();
    const std::string name = engine::SceneManager::GetActiveScene().name;
    // Notes a scene only when it changes, so one that stays active over many steps appears once.
    if (scenes.empty() || scenes.back() != name) scenes.push_back(name);
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"main_menu", "loading", "play"}));
  // The city holds types this test does not register (tests/play plays it whole), so references
  // to them dangle too; the patch notes find no version of an earlier run.
  EXPECT_EQ(log.Count(engine::LogType::Error), log.Count(engine::LogType::Error, "unknown component type") +
                                                   log.Count(engine::LogType::Error, "dangling reference") +
                                                   log.Count(engine::LogType::Error, "Wrond version format. No stored version"));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(MainMenuTest, TheLevelChoiceStartsDisabledAndLoadsTheChosenSceneWithItsOnlineFlag) {
  OwnOnly({"car_priora"}, "car_priora");
  OpenMenu();
  GameObject* levels = GameObject::Create("Levels");
  // Built while inactive and activated only once the button, the toggle and their references are
  // in place.
  levels->SetActive(false);
  levels->transform().SetParent(&GameObject::Find("Canvas")->transform());
  levels->AddComponent<engine::RectTransform>();
  auto& selection = levels->AddComponent<LevelSelection>();
  GameObject* start = GameObject::Create("Start");
  start->transform().SetParent(&levels->transform());
  start->AddComponent<engine::RectTransform>();
  selection.startButton.Reset(&start->AddComponent<engine::Button>());
  start->GetComponent<engine::Button>()->onClick.AddListener([&selection] { selection.LoadSelectedLevel(); });
  GameObject* city = GameObject::Create("City");
  city->transform().SetParent(&levels->transform());
  city->AddComponent<engine::RectTransform>();
  city->AddComponent<engine::Toggle>();
  auto& toggle = city->AddComponent<LevelSelectionToggle>();
  toggle.level = 2;
  // Differs from the field's default, so the flag read back at the end must have come through this
  // toggle.
  toggle.online = true;
  toggle.selection.Reset(&selection);
  levels->SetActive(true);

  EXPECT_FALSE(city->GetComponent<engine::Toggle>()->IsOn());
  // The click has to fail here and succeed after the toggle is on: Start can be used only once a
  // level is chosen.
  EXPECT_FALSE(Widgets::Click("Canvas/Levels/Start"));
  ASSERT_TRUE(Widgets::SetToggle("Canvas/Levels/City", true));
  // An entry left from an earlier transition, to show that loading a level clears the old data
  // before its own flag is put in.
  SceneTransaction::Instance().Put("stale", 1);
  ASSERT_TRUE(Widgets::Click("Canvas/Levels/Start"));
  EXPECT_FALSE(SceneTransaction::Instance().HasKey("stale"));
  // The fallback is false, so true can only come from a stored value.
  EXPECT_TRUE(SceneTransaction::Instance().Get<bool>(SceneTransaction::ONLINE_TAG, false));
  for (int i = 0; i < 300 && engine::SceneManager::GetActiveScene().name != "play"; ++i) world.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "play");
}

// A returning player after an update sees the menu's news once: its three pages, the car page
// naming a car of the catalogue; the next start shows nothing.
TEST_F(MainMenuTest, AReturningPlayerSeesTheNewsOnceAfterAnUpdate) {
  OwnOnly({"car_priora"}, "car_priora");
  // The stored version has to differ from the application's before the menu opens, because the
  // notes compare the two as the menu starts.
  GameData::SetString("last_update_version", "0.9.0");
  engine::Application::SetVersion("1.0.0");
  OpenMenu();
  auto* panel = GameObject::Find("Canvas/PatchNotes/Panel")->GetComponent<GUIGroup>();
  EXPECT_TRUE(panel->IsShown());
  auto text = [](const char* path) { return GameObject::Find(path)->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(text("Canvas/PatchNotes/Panel/Page"), "1/3");
  EXPECT_EQ(text("Canvas/PatchNotes/Panel/Version"), "1.0.0");
  // Two clicks lead from page 1/3 to 3/3, where Next disappears.
  ASSERT_TRUE(Widgets::Click("Canvas/PatchNotes/Panel/Next"));
  ASSERT_TRUE(Widgets::Click("Canvas/PatchNotes/Panel/Next"));
  EXPECT_EQ(text("Canvas/PatchNotes/Panel/Page"), "3/3");
  EXPECT_EQ(text("Canvas/PatchNotes/Panel/Big/Caption"), "Coupe");
  EXPECT_FALSE(Active("Canvas/PatchNotes/Panel/Next"));
  // The stored version has caught up with the application's, which is why the second opening below
  // shows no news.
  EXPECT_EQ(GameData::GetString("last_update_version"), "1.0.0");

  OpenMenu();
  auto* notes = world.FindObjectOfType<PatchNoteUI>();
  ASSERT_NE(notes, nullptr);
  // The notes component is still in the scene; only its content stays hidden.
  EXPECT_FALSE(notes->content->IsShown());
}

}  // namespace
