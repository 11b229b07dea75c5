/*
 * Checks the garage keeper in small scenes: stored contents are written first, then garages are
 * made, then the manager, whose creation resolves the contents. Expectations read the stored place
 * strings, where " - " is an empty place, along with log lines and the manager's own records. The
 * table tests use a fresh world and an emptied save for each row, so rows do not influence one
 * another. The driving test moves car objects through place triggers, and the last test follows a
 * purchase from unlocking to delivery.
 */
#include "ownership/car_manager_v2.h"

#include <gtest/gtest.h>

#include <map>

#include "city/map_projectable.h"
#include "core/game_state.h"
#include "engine/log/debug.h"
#include "engine/store/key_value_store.h"
#include "ownership/car_show_room.h"
#include "ownership/ownership_test_support.h"
#include "ui/camera_target_v2.h"

namespace {

using engine::GameObject;
using Stores = std::map<std::string, std::string>;

class CarManagerV2Test : public OwnershipTest {};

// A map marker that counts its refreshes.
class CountingMarker : public MapProjectable {
 public:
  int refreshed = 0;
  void Refresh() override {
    // Only counts; the base still does its work, so the marker behaves like a plain one.
    ++refreshed;
    MapProjectable::Refresh();
  }
};

// car_priora is owned without being listed, and garage_b stays locked unless its unlock key is
// stored. Take the row owning hatch and sedan: nothing is stored and the catalogue order is
// priora, sedan, hatch, so priora gets garage_a_1, sedan garage_a_2, and hatch only the line that
// it has no place.
TEST_F(CarManagerV2Test, ConflictResolutionKeepsEachOwnedCarInOnePlace) {
  struct Case {
    const char* name;
    Stores stored;  // place contents and unlock keys before the scene
    std::vector<std::string> owned;
    Stores expected;  // place contents after
    std::vector<std::string> logs;
    std::vector<std::string> absentLogs;
  };
  const char* PLACE = "PLACE car ";
  const std::vector<Case> cases = {
      {"the later of two places storing a car is cleared",
       {{"garage_a_1", "car_priora"}, {"garage_a_2", "car_priora"}},
       {},
       {{"garage_a_1", "car_priora"}, {"garage_a_2", " - "}, {"garage_b_1", " - "}},
       {"CLEAR garage place garage_a_2 - duplicated car in garages car_priora"},
       {PLACE}},
      {"duplicates in locked garages are cleared too",
       {{"garage_a_1", "car_priora"}, {"garage_b_1", "car_priora"}},
       {},
       {{"garage_a_1", "car_priora"}, {"garage_a_2", " - "}, {"garage_b_1", " - "}},
       {"CLEAR garage place garage_b_1 - duplicated car in garages car_priora"},
       {}},
      {"owned cars without a place take free places in catalogue order until none is left",
       {},
       {"car_hatch", "car_sedan"},
       {{"garage_a_1", "car_priora"}, {"garage_a_2", "car_sedan"}, {"garage_b_1", " - "}},
       {"PLACE car car_priora to garage place garage_a_1", "PLACE car car_sedan to garage place garage_a_2",
        "Cannot find place of the car: car_hatch"},
       {"PLACE car car_hatch"}},
      {"a car stored only in a locked garage gets an unlocked place as well",
       {{"garage_b_1", "car_sedan"}},
       {"car_sedan"},
       {{"garage_a_1", "car_priora"}, {"garage_a_2", "car_sedan"}, {"garage_b_1", "car_sedan"}},
       {"PLACE car car_sedan to garage place garage_a_2"},
       {}},
      {"cars not owned and ids of no car are cleared",
       {{"garage_a_1", "car_coupe"}, {"garage_a_2", "no_such_car"}},
       {},
       {{"garage_a_1", "car_priora"}, {"garage_a_2", " - "}},
       {"CLEAR garage place garage_a_1 - car car_coupe is not available",
        "CLEAR garage place garage_a_2 - car no_such_car is not available"},
       {}},
      {"a bought garage gives its places",
       {{"garage_b_unlocked", ""}},
       {"car_hatch", "car_sedan"},
       {{"garage_a_1", "car_priora"}, {"garage_a_2", "car_sedan"}, {"garage_b_1", "car_hatch"}},
       {"PLACE car car_hatch to garage place garage_b_1"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The save outlives a world, so it is emptied for each row before anything is made.
    GameData::DeleteAll();
    engine::World caseWorld;
    Ground();
    // Written before the manager exists, because its Awake is what reads and repairs the contents.
    // Unlock keys are integers, place contents strings.
    for (const auto& [key, value] : c.stored) {
      if (key.ends_with("_unlocked"))
        GameData::SetInt(key, 1);
      else
        GameData::SetString(key, value);
    }
    for (const std::string& car : c.owned) Own(car);
    MakeGarage("garage_a", 0, 2);
    MakeGarage("garage_b", 20000, 1, {40, 0, 0});
    // Capturing starts before the manager is made, since the expected lines are logged during its
    // creation.
    engine::LogCapture log;
    CarManagerV2& manager = MakeManager();
    for (const auto& [key, value] : c.expected) EXPECT_EQ(Stored(key), value) << key;
    for (const std::string& line : c.logs) EXPECT_EQ(log.Count(line), 1) << line;
    for (const std::string& line : c.absentLogs) EXPECT_EQ(log.Count(line), 0) << line;
    // The place a newly bought car would go: the first free place of an unlocked garage.
    GaragePlace* free = manager.FreeGaragePlace();
    // garage_a_1 ends up with car_priora in each row, and garage_b is either locked or filled, so
    // only garage_a_2 can be the free place.
    EXPECT_EQ(free ? free->ID() : "none", Stored("garage_a_2") == " - " ? "garage_a_2" : "none");
  }
}

// Three outcomes: a car in the catalogue but not owned is replaced by car_priora, an owned one is
// kept, and an id without an entry is kept too, since Awake acts only on a car it can find.
TEST_F(CarManagerV2Test, AStoredCarThatIsNotOwnedGivesWayToTheFirstCatalogueEntry) {
  struct Case {
    const char* stored;
    bool ownSedan;
    const char* expected;
  };
  for (const Case& c : {Case{"car_sedan", false, "car_priora"}, Case{"car_sedan", true, "car_sedan"},
                        Case{"no_such_car", false, "no_such_car"}}) {
    GameData::DeleteAll();
    engine::World caseWorld;
    if (c.ownSedan) Own("car_sedan");
    GameState::SetCurrentCar(c.stored);
    MakeGarage("garage_a", 0, 2);
    MakeManager();
    EXPECT_EQ(GameState::CurrentCar(), c.expected) << c.stored << " owned " << c.ownSedan;
  }
}

TEST_F(CarManagerV2Test, LookupsWithoutAnswerLogAndGiveNone) {
  MakeSceneServices();
  Garage& garage = MakeGarage("garage_a", 0, 2);
  CarManagerV2& manager = MakeManager();
  // The garage has to be opened first: that creates the car objects, and the manager records them
  // as they are announced, so the lookup below has something to find.
  garage.Open();
  CarManagerV2::Car* priora = manager.GetPlayerCar("car_priora");
  ASSERT_NE(priora, nullptr);
  EXPECT_EQ(priora->gameObject.Get(), garage.Places[0]->CarInPlace());
  EXPECT_TRUE(priora->controller);
  EXPECT_TRUE(priora->tuningController);
  EXPECT_TRUE(priora->rigidbody);
  // Started after the successful lookup, so the counted lines belong to the two failing ones.
  engine::LogCapture log;
  EXPECT_EQ(manager.GetPlayerCar("car_sedan"), nullptr);
  EXPECT_EQ(log.Count("Cannot find player car car_sedan"), 1);
  EXPECT_EQ(manager.FindPlaceOf("car_sport"), nullptr);
  EXPECT_EQ(log.Count("Cannot find place of the car: car_sport"), 1);
}

// The current car driven between places, in real triggers. Garage A has places 1 (x -1.5) and
// 2 (x 1.5); halfway (x 0) a car stands in both; z 20 is outside.
TEST_F(CarManagerV2Test, DrivingBetweenPlacesMovesAndSwapsHomes) {
  enum class Do { In, Out, Move };
  struct Step {
    Do what;
    const char* car;
    float x = 0, z = 0;
  };
  struct Case {
    const char* name;
    Stores stored;
    bool openGarage;
    std::vector<Step> steps;
    Stores places;                        // stored contents after
    std::map<std::string, int> away;      // activeCars: car -> place number
    bool saved;
    std::vector<int> markers;             // places with a free-place marker
    int highlighted;                      // place number, 0: hidden
  };
  const Stores both = {{"garage_a_1", "car_priora"}, {"garage_a_2", "car_sedan"}};
  // In the backing-out row the step to x 0 puts the car into both places, and its home moves from
  // 1 to 2. Going on to x -1.5 leaves 2, the newer place, so the home returns to 1 and no car is
  // recorded as away, yet a save has been made.
  const std::vector<Case> cases = {
      {"driving out of the only place records its home and hides the highlight",
       {}, true,
       {{Do::In, "car_priora"}, {Do::Move, "car_priora", 0, 20}},
       // The place shows a free-place marker while its car is away, although it keeps the car.
       {{"garage_a_1", "car_priora"}, {"garage_a_2", " - "}}, {{"car_priora", 1}}, false, {1, 2}, 0},
      {"driving back home forgets it without saving",
       {}, true,
       {{Do::In, "car_priora"}, {Do::Move, "car_priora", 0, 20}, {Do::Move, "car_priora", -1.5f, 0}},
       {{"garage_a_1", "car_priora"}, {"garage_a_2", " - "}}, {}, false, {2}, 1},
      {"driving into the adjacent free place moves the home and marks the old place",
       {}, true,
       {{Do::In, "car_priora"}, {Do::Move, "car_priora", 1.5f, 0}},
       {{"garage_a_1", " - "}, {"garage_a_2", "car_priora"}}, {}, true, {1}, 2},
      {"backing out into the old place moves it back and takes its marker away",
       {}, true,
       {{Do::In, "car_priora"}, {Do::Move, "car_priora", 0, 0}, {Do::Move, "car_priora", -1.5f, 0}},
       {{"garage_a_1", "car_priora"}, {"garage_a_2", " - "}}, {}, true, {2}, 1},
      {"driving into the place of another car that is away swaps the homes",
       both, true,
       {{Do::In, "car_sedan"}, {Do::Move, "car_sedan", 10, 30}, {Do::Out, "car_sedan"},
        {Do::In, "car_priora"}, {Do::Move, "car_priora", -10, 30}, {Do::Move, "car_priora", 1.5f, 0}},
       {{"garage_a_1", "car_sedan"}, {"garage_a_2", "car_priora"}}, {{"car_sedan", 1}}, true, {1}, 2},
      {"driving into a place whose own car is not away changes nothing stored",
       both, false,
       {{Do::In, "car_priora"}, {Do::Move, "car_priora", 0, 20}, {Do::Move, "car_priora", 1.5f, 0}},
       both, {{"car_priora", 1}}, false, {}, 0},
  };
  // In the swap row car_sedan leaves place 2 and car_priora place 1, so both are away. When
  // car_priora enters 2, that place stores it, place 1 stores car_sedan, and activeCars keeps only
  // car_sedan with place 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::DeleteAll();
    engine::World caseWorld;
    // With a frame as long as a physics step, the frame counts below are also counts of trigger
    // checks.
    caseWorld.settings().frameTime = caseWorld.settings().fixedDeltaTime;
    Ground();
    for (const auto& [key, value] : c.stored) GameData::SetString(key, value);
    // Without ownership the manager would clear the stored car_sedan on creation.
    if (!c.stored.empty()) Own("car_sedan");
    MakeSceneServices();
    Garage& garage = MakeGarage("garage_a", 0, 2);
    CarManagerV2& manager = MakeManager();
    if (c.openGarage)
      garage.Open();
    else
      garage.Places[0]->ShowCar();  // only the first car exists
    // Runs before the save is deleted, so anything saved while the scene starts is not taken for
    // the work of a step.
    caseWorld.StepFrames(40);
    engine::KeyValueStore::Instance().DeleteKey(GameData::FILE_NAME);  // what the steps save shows
    ASSERT_FALSE(GameData::HasLocalSave());
    std::map<std::string, GameObject*> cars;
    for (const auto& [id, record] : manager.createdPlayerCars) cars[id] = record.gameObject.Get();
    for (const Step& step : c.steps) {
      ASSERT_TRUE(cars[step.car]) << step.car;
      if (step.what == Do::In) GetIn(*cars[step.car]);
      if (step.what == Do::Out) GetOut(*cars[step.car]);
      if (step.what == Do::Move) {
        // The car is set down instead of driven; the frames that follow let physics report which
        // triggers it left and entered.
        cars[step.car]->transform().SetPositionAndRotation({step.x, 0.05f, step.z}, engine::Quaternion::identity);
        caseWorld.StepFrames(3);
      }
    }
    for (const auto& [key, value] : c.places) EXPECT_EQ(Stored(key), value) << key;
    std::map<std::string, int> away;
    for (const auto& [id, place] : manager.activeCars) away[id] = place ? std::stoi(place->placeId) : -1;
    EXPECT_EQ(away, c.away);
    EXPECT_EQ(GameData::HasLocalSave(), c.saved);
    std::vector<int> markers;
    for (int i = 0; i < 2; ++i)
      if (CameraTargetManager::FindTarget(garage.Places[i]->transform())) markers.push_back(i + 1);
    EXPECT_EQ(markers, c.markers);
    GameObject* highlight = HighlightController::Instance()->highlightPlace.Get();
    int highlighted = 0;
    // The highlight is put at the place's own position, so the two can be compared directly; 0
    // remains when it is hidden or stands elsewhere.
    for (int i = 0; i < 2; ++i)
      if (highlight->ActiveSelf() && highlight->transform().Position() == garage.Places[i]->transform().Position())
        highlighted = i + 1;
    EXPECT_EQ(highlighted, c.highlighted);
  }
}

// garage_a's only place holds car_priora, so the free places are the two of the chosen garage: the
// first car takes garage_b_1, the second garage_b_2, and the third is refused.
TEST_F(CarManagerV2Test, PlacingACarInAChosenGarageRefreshesItsActiveMapMarkers) {
  MakeGarage("garage_a", 0, 1);
  Garage& chosen = MakeGarage("garage_b", 0, 2, {40, 0, 0});
  auto& shown = Child(chosen.gameObject(), "Marker", {})->AddComponent<CountingMarker>();
  GameObject* hiddenObject = Child(chosen.gameObject(), "Hidden marker", {});
  auto& hidden = hiddenObject->AddComponent<CountingMarker>();
  hiddenObject->SetActive(false);
  CarManagerV2& manager = MakeManager();
  world.StepFrames(1);  // the first frame refreshes every garage's markers once
  EXPECT_EQ(shown.refreshed, 1);
  std::vector<std::pair<std::string, std::string>> placed;
  CarManagerV2::onCarPlacesToGarage.Subscribe(
      [&](const CarState* car, GaragePlace* place) { placed.emplace_back(car->id, place->ID()); });
  Own("car_sedan");
  EXPECT_TRUE(manager.PlaceCarToGarage(*CarSettings::FindCarById("car_sedan"), chosen));
  EXPECT_EQ(placed, (std::vector<std::pair<std::string, std::string>>{{"car_sedan", "garage_b_1"}}));
  // One refresh comes from the first frame and one from the placing; the marker on the inactive
  // object gets neither.
  EXPECT_EQ(shown.refreshed, 2);
  EXPECT_EQ(hidden.refreshed, 0);
  EXPECT_EQ(manager.FreeGaragePlace()->ID(), "garage_b_2");
  EXPECT_TRUE(manager.PlaceCarToGarage(*CarSettings::FindCarById("car_hatch"), chosen));
  EXPECT_FALSE(manager.PlaceCarToGarage(*CarSettings::FindCarById("car_coupe"), chosen));  // full
  EXPECT_EQ(manager.FreeGaragePlace(), nullptr);
}

// Show-room and car are fixed at the moment of the press. To show this, the test changes the
// active show-room during the delay and then checks where the car appears.
TEST_F(CarManagerV2Test, DriveNowDeliversTheCarBoughtAtTheShowRoomOfThePress) {
  MakeSceneServices();
  Garage& garage = MakeGarage("garage_a", 0, 2);
  CarManagerV2& manager = MakeManager();
  // The current car was driven away from its home and left at the show-room.
  garage.Open();
  world.StepSeconds(1);
  GameObject* priora = garage.Places[0]->CarInPlace();
  ASSERT_NE(priora, nullptr);
  GetIn(*priora);
  MoveTo(*priora, 20, 50);
  GetOut(*priora);
  // Needed for the send-home step: DriveBoughtCar returns the old car only while it is listed as
  // away.
  ASSERT_EQ(manager.activeCars.count("car_priora"), 1u);
  auto showRoom = [](const char* name, float x) {
    GameObject* room = GameObject::Create(name);
    auto& component = room->AddComponent<CarShowRoom>();
    GameObject* spawn = Child(*room, "Spawn", {x, 0, 50});
    component.carSpawnPlace = &spawn->transform();
    return &component;
  };
  // The two rooms are 30 apart in x, so a position within 0.5 tells which one delivered.
  CarShowRoom* pressedAt = showRoom("Room A", 0);
  CarShowRoom* later = showRoom("Room B", 30);
  auto sedans = [] {
    int n = 0;
    for (CarStateHolder* holder : engine::FindObjectsOfType<CarStateHolder>())
      if (holder->state.id == "car_sedan") ++n;
    return n;
  };

  // Nothing bought: one line, nothing spawned.
  {
    engine::LogCapture log;
    manager.DriveBoughtCar();
    world.StepSeconds(4);
    EXPECT_EQ(log.Count("Cannot deliver the bought car"), 1);
    EXPECT_EQ(sedans(), 0);
  }

  const CarState* sedan = CarSettings::FindCarById("car_sedan");
  CarManagerV2::SetActiveShowRoom(pressedAt);
  CarManagerV2::SetBuyingCar(sedan);
  // Another car unlocked meanwhile waits for the next conflict resolution.
  CarManagerV2::UnlockCar(*CarSettings::FindCarById("car_hatch"), false);
  // car_hatch is not the car on the card, so the free place is kept for car_sedan.
  EXPECT_EQ(Stored("garage_a_2"), " - ");
  CarManagerV2::UnlockCar(*sedan, false);
  EXPECT_TRUE(sedan->Available());
  EXPECT_TRUE(CarManagerV2::BuyingInProgress());
  EXPECT_EQ(Stored("garage_a_2"), "car_sedan");  // the free place took it
  // Marked as spawned, so the garage does not make a second car_sedan beside the delivered one.
  EXPECT_TRUE(manager.FindPlaceOf("car_sedan")->Spawned);

  Vexa_EnterExitCar* seated = nullptr;
  // Keeps the car of the latest get-in event; the listener refers to a local, which has to live
  // through the stepping below.
  GlobalEvents::onPlayerInCarStateChanged.Subscribe([&](bool in, Vexa_EnterExitCar* car) {
    if (in) seated = car;
  });
  manager.DriveBoughtCar();
  EXPECT_FALSE(CarManagerV2::BuyingInProgress());  // at once, before the car appears
  // The old car went home hidden; it shows at its place when the garage next shows its cars.
  EXPECT_FALSE(priora->ActiveSelf());
  EXPECT_EQ(garage.Places[0]->CarInPlace(), priora);
  EXPECT_EQ(manager.activeCars.count("car_priora"), 0u);
  CarManagerV2::SetActiveShowRoom(later);
  // 2.9 s is just short of the 3 s delay and 0.2 s more passes it, so the car has to appear
  // between the two counts.
  world.StepSeconds(2.9f);
  EXPECT_EQ(sedans(), 0);
  world.StepSeconds(0.2f);
  ASSERT_EQ(sedans(), 1);
  ASSERT_NE(seated, nullptr);
  EXPECT_EQ(seated->GetComponent<CarStateHolder>()->state.id, "car_sedan");
  const engine::Vector3 at = seated->transform().Position();
  EXPECT_NEAR(at.x, pressedAt->carSpawnPlace->Position().x, 0.5f);
  EXPECT_NEAR(at.z, 50, 0.5f);
  EXPECT_EQ(GameState::CurrentCar(), "car_sedan");
  ASSERT_EQ(manager.activeCars.count("car_sedan"), 1u);
  // The car stands at the show-room, so its garage place is recorded as the home it is away from.
  EXPECT_EQ(manager.activeCars["car_sedan"]->ID(), "garage_a_2");
}

}  // namespace
