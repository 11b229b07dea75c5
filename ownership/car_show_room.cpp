/*
 * Drives the display from two triggers and a set of shared events. Entering the zone starts
 * ShowRoutine, which spawns cars and hostess when they are absent and then activates them; leaving
 * it hides them and switches their colliders off. The entrance, further in, clears the new-car
 * count, switches the colliders on and sizes each place's box, after which a place can report the
 * player and open the card. The spawn routines run side by side and report back through spawning_,
 * while showCount_ keeps routines of an ended show from touching the state of the current one.
 */
#include "ownership/car_show_room.h"

#include <memory>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "city/citizen.h"
#include "city/city_life_utility.h"
#include "core/collider_trigger.h"
#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/global_events.h"
#include "core/prefab_pool.h"
#include "engine/assets/asset.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resource_request.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/platform/analytics.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"
#include "engine/runtime/world_local.h"
#include "engine/store/json_utility.h"
#include "ownership/car_management_v2_ui.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_show_room_map_projectable.h"
#include "ownership/show_room_hooks.h"
#include "ownership/show_room_place.h"

namespace {
// One slot serves all show-rooms, so at most one place is active at a time, whichever show-room it
// belongs to.
struct ActiveShowRoomPlace {
  engine::Ref<ShowRoomPlace> place;
};
engine::Ref<ShowRoomPlace>& ActivePlaceSlot() { return engine::WorldLocal<ActiveShowRoomPlace>().place; }
}  // namespace

void CarShowRoom::ShowRoomSettings::Describe(engine::Fields& f) { f("cars", cars); }

ShowRoomPlace* CarShowRoom::ActivePlace() { return ActivePlaceSlot().Get(); }

// The default -1 keeps "never counted" apart from 0, "all seen". With id "showroom" the keys are
// "showroom_new" and "showroom_visited", so two show-rooms with the same id would share both
// values.
int CarShowRoom::NewCars() const { return GameData::GetInt(engine::Format("{0}_new", id), -1); }
void CarShowRoom::SetNewCars(int value) { GameData::SetInt(engine::Format("{0}_new", id), value); }
bool CarShowRoom::Visited() const { return GameData::GetInt(engine::Format("{0}_visited", id), 0) != 0; }
void CarShowRoom::SetVisited(bool value) { GameData::SetInt(engine::Format("{0}_visited", id), value ? 1 : 0); }

// Both failures are logged and return false; Awake then keeps the `cars` list the component
// already has.
bool CarShowRoom::TryToLoadSettings(ShowRoomSettings& settings) const {
  const auto* text = engine::Resources::Load<engine::TextAsset>(engine::Format("Settings/{0}", id));
  if (!text) {
    engine::Debug::LogError("Cannot find show room settings: {0}", id);
    return false;
  }
  if (!engine::JsonUtility::FromJsonOverwrite(text->text, settings)) {
    engine::Debug::LogError("Cannot find show room settings: {0} (not a readable record)", id);
    return false;
  }
  return true;
}

void CarShowRoom::Awake() {
  // Place i displays cars[i], so the child order decides which car stands where.
  points.clear();
  for (ShowRoomPlace* place : GetComponentsInChildren<ShowRoomPlace>(false)) points.emplace_back(place);
  ShowRoomSettings settings;
  if (TryToLoadSettings(settings)) cars = settings.cars;
  // Counted only while nothing is stored, so a count cleared by a visit stays 0 on later starts.
  // Of five ids, one unknown to the catalogue and two not primarily available, two are counted.
  if (NewCars() == -1) {
    int purchasable = 0;
    for (const std::string& carId : cars)
      if (const CarState* car = CarSettings::FindCarById(carId); car && car->PrimaryAvailable()) ++purchasable;
    SetNewCars(purchasable);
  }
  // Unknown ids are dropped here, so the indexes can differ from those of `cars`: {a, x, b}
  // without an entry for x gives {a, b}. Code that pairs cars with places must therefore index
  // `cars`.
  carStates_.clear();
  for (const std::string& carId : cars)
    if (const CarState* car = CarSettings::FindCarById(carId)) carStates_.push_back(car);
  // No card opens before the display has been measured at the entrance.
  for (const auto& place : points)
    if (engine::BoxCollider* box = place ? place->Box() : nullptr) {
      // Zero size is also the mark by which FitPlaceBox recognises a box it has yet to measure.
      box->size = engine::Vector3::zero;
      box->SettingsChanged();
    }
}

// Each subscription made here has its counterpart in OnDisable; the tokens are kept for that.
void CarShowRoom::OnEnable() {
  if (showCarsAlways) ShowCarsAndGirl();
  if (trigger) {
    zoneEnterToken_ = trigger->onTriggerEnter.Subscribe([this](engine::Collider* c) { OnZoneEnter(c); });
    zoneExitToken_ = trigger->onTriggerExit.Subscribe([this](engine::Collider* c) { OnZoneExit(c); });
  }
  if (enterTrigger) {
    entranceToken_ = enterTrigger->onTriggerEnter.Subscribe([this](engine::Collider* c) { OnEntrance(c); });
    // Leaving the entrance only updates the body count. The display stays as it is until the zone
    // is left.
    entranceExitToken_ = enterTrigger->onTriggerExit.Subscribe([this](engine::Collider* c) {
      if (c && enterTriggerMask.Contains(c->gameObject().Layer())) entranceBodies_.Exit(*c);
    });
  }
  missionToken_ = ShowRoomHooks::SubscribeMissionComplete([this](const std::string& missionId) { OnMissionComplete(missionId); });
  // The event is static, so an enabled show-room also hears about places of other show-rooms. When
  // a place is left, the first handler empties the shared slot and the others find nothing to do.
  ShowRoomPlace::onPlayerEnterStateChanged.Subscribe(this, &CarShowRoom::OnPlaceStateChanged);
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarShowRoom::OnPlayerInCarStateChanged);
}

void CarShowRoom::OnDisable() {
  if (trigger) {
    trigger->onTriggerEnter.Unsubscribe(zoneEnterToken_);
    trigger->onTriggerExit.Unsubscribe(zoneExitToken_);
  }
  if (enterTrigger) {
    enterTrigger->onTriggerEnter.Unsubscribe(entranceToken_);
    enterTrigger->onTriggerExit.Unsubscribe(entranceExitToken_);
  }
  ShowRoomHooks::UnsubscribeMissionComplete(missionToken_);
  missionToken_ = 0;
  ShowRoomPlace::onPlayerEnterStateChanged.Unsubscribe(this, &CarShowRoom::OnPlaceStateChanged);
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarShowRoom::OnPlayerInCarStateChanged);
  // A switched-off zone starts empty; our routines have ended with the disable.
  zoneBodies_.Clear();
  entranceBodies_.Clear();
  // ShowCarsAndGirl refuses to start while this handle is set, so it must be empty for the next
  // enable.
  carsShowingRoutine = {};
}

void CarShowRoom::ShowCarsAndGirl() {
  if (carsShowingRoutine) return;
  carsShowingRoutine = StartRoutine(ShowRoutine());
}

// Starts the car spawns in parallel, makes the hostess, waits for the last spawn and only then
// activates everything together. Once a first show has completed, the car part is skipped and a
// run mostly just reactivates what exists.
engine::Routine CarShowRoom::ShowRoutine() {
  // Clears the handle however the routine ends: finished, stopped or ended by a disable.
  struct HandleReset {
    engine::Ref<CarShowRoom> self;
    int show;
    // Suppose show 1 is cut short and show 2 has started: showCount_ is 2, so the late end of show
    // 1 leaves the handle of show 2 alone. The reference is tested because the show-room itself
    // may be gone by then.
    ~HandleReset() {
      if (self && self->showCount_ == show) self->carsShowingRoutine = {};
    }
  } reset{engine::Ref<CarShowRoom>(this), ++showCount_};

  if (!firstShowDone_) {
    // First show, or one a disable cut short: spawn what is missing.
    spawning_.assign(points.size(), false);
    for (std::size_t i = 0; i < points.size(); ++i) {
      ShowRoomPlace* place = points[i].Get();
      if (!place) continue;
      // Places beyond the list are switched off: with six places and four cars, places 4 and 5 go.
      if (i >= cars.size()) {
        place->gameObject().SetActive(false);
        continue;
      }
      // A car left by a show that was cut short is kept, which prevents a second one on the same
      // place.
      if (place->InstantiatedCar) continue;
      if (const CarState* car = CarSettings::FindCarById(cars[i])) {
        // Set before the routine starts. If the spawn ended at once, setting it afterwards would
        // leave the flag true and the wait below would never finish.
        spawning_[i] = true;
        StartRoutine(SpawnCar(car, static_cast<int>(i)));
      }
    }
  }
  // Stands outside the first-show test, so a later show also makes a hostess when there is none.
  if (!showroomGirl && girlSpawn) {
    if (girlTemplateNames.empty()) {
      engine::Debug::LogWarning("Show room {0} has no hostess templates", id);
    } else {
      const std::string name = girlTemplateNames[engine::Random::Range(0, static_cast<int>(girlTemplateNames.size()))];
      std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync<engine::Prefab>(name);
      // Capturing by reference works because `request` lives in the coroutine's frame, which lasts
      // through the wait.
      auto loaded = [&request] { return request->isDone; };
      co_await engine::Wait::Until(loaded);
      const auto* prefab = request->GetAsset<engine::Prefab>();
      engine::GameObject* girl =
          prefab && girlSpawn ? PrefabPool::InstantiatePooledObj(prefab, girlSpawn->Position(), girlSpawn->Rotation(), girlSpawn.Get())
                              : nullptr;
      Citizen* figure = girl ? ShowRoomHooks::Figure(*girl) : nullptr;
      if (!figure) {
        engine::Debug::LogWarning("Show room {0}: hostess template {1} is missing or has no mission figure", id, name);
        // It came from the pool and goes back through it. showroomGirl stays empty, so the next
        // show tries again.
        if (girl) PrefabPool::Destroy(girl, 0);
      } else {
        figure->walkable = false;
        figure->Refresh();
        showroomGirl = figure;
        // Heard at once: a show cut short in the next frame keeps her and is not made again.
        girlDeadToken_ = figure->onDead.Subscribe([this](Citizen*) { OnGirlDead(); });
        // Her pose is set once more a frame after spawning. Both references are tested again,
        // since either may have gone in that frame.
        co_await engine::Wait::NextFrame();
        if (showroomGirl && girlSpawn)
          showroomGirl->transform().SetPositionAndRotation(girlSpawn->Position(), girlSpawn->Rotation());
      }
    }
  }
  // A failed spawn clears its flag as well, so one absent template cannot hold up the rest of the
  // show.
  auto spawned = [this] {
    for (bool pending : spawning_)
      if (pending) return false;
    return true;
  };
  co_await engine::Wait::Until(spawned);
  // Set only after the wait: a show cut short earlier leaves it false, and the next one fills the
  // places still empty.
  firstShowDone_ = true;
  for (const auto& car : cachedCars)
    if (car) car->SetActive(true);
  // This includes the places' own boxes, but they keep zero size until OnEntrance has fitted them.
  if (activateCarColliderAlways)
    for (std::size_t i = 0; i < points.size(); ++i) SwitchCarColliders(static_cast<int>(i), true);
  if (showroomGirl) showroomGirl->gameObject().SetActive(true);
}

// Loads one car's template and puts an inactive instance on its place. Every way out passes
// through Done, which lowers this place's flag in spawning_.
engine::Routine CarShowRoom::SpawnCar(const CarState* car, int placeIndex) {
  // A routine of an earlier show that ends late must not mark this show's spawn done.
  struct Done {
    engine::Ref<CarShowRoom> self;
    int index;
    int show;
    ~Done() {
      if (self && self->showCount_ == show && index < static_cast<int>(self->spawning_.size()))
        self->spawning_[index] = false;
    }
  } done{engine::Ref<CarShowRoom>(this), placeIndex, showCount_};
  std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync<engine::Prefab>(car->garageModel);
  auto loaded = [&request] { return request->isDone; };
  co_await engine::Wait::Until(loaded);
  // Looked up after the load, because the place may have been destroyed during the wait.
  ShowRoomPlace* place = points[placeIndex].Get();
  if (!place) co_return;
  const auto* prefab = request->GetAsset<engine::Prefab>();
  if (!prefab) {
    // The place stays empty and its box zero: it never opens the card.
    engine::Debug::LogError("Cannot find the car template {0} of {1}", car->garageModel, car->id);
    co_return;
  }
  engine::Transform& at = place->transform();
  engine::GameObject* object = car->InstantiateModel(prefab, at.Position(), at.Rotation(), &at);
  if (!object) co_return;
  // Kept inactive so that ShowRoutine can reveal all cars in the same step.
  object->SetActive(false);
  place->Car = car;
  // Marks the place as filled for ShowRoutine and gives FitPlaceBox the model to measure.
  place->InstantiatedCar = object;
  cachedCars.emplace_back(object);
}

void CarShowRoom::HideCars() {
  for (const auto& car : cachedCars)
    if (car) car->SetActive(false);
  if (showroomGirl) showroomGirl->gameObject().SetActive(false);
}

void CarShowRoom::SwitchCarColliders(int placeIndex, bool enabled) {
  // An index out of range or a place that is gone is ignored, so callers can loop over `points`
  // without testing.
  if (placeIndex < 0 || placeIndex >= static_cast<int>(points.size()) || !points[placeIndex]) return;
  // The place's own box counts too: it is on only once the player has come through the entrance.
  for (engine::Collider* c : points[placeIndex]->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(enabled);
}

void CarShowRoom::MarkViewed() {
  // Stored before the refresh, because the markers read the count from here.
  SetNewCars(0);
  RefreshMarker();
  engine::Analytics::Current().CustomEvent("enter_showroom", {{"showroom", id}});
}

void CarShowRoom::RefreshMarker() {
  for (CarShowRoomMapProjectable* marker : GetComponentsInChildren<CarShowRoomMapProjectable>(true)) marker->Refresh();
}

void CarShowRoom::OnZoneEnter(engine::Collider* other) {
  // The layer is tested before the counter sees the body, and OnZoneExit applies the same mask, so
  // enters and exits are counted for the same set of bodies.
  if (!other || !triggerMask.Contains(other->gameObject().Layer()) || !zoneBodies_.Enter(*other)) return;
  ShowCarsAndGirl();
}

void CarShowRoom::OnZoneExit(engine::Collider* other) {
  if (!other || !triggerMask.Contains(other->gameObject().Layer()) || !zoneBodies_.Exit(*other)) return;
  HideCars();
  // The place boxes go off too, so the player has to pass the entrance again before a place can
  // react, unless activateCarColliderAlways switches them on with the next show.
  for (std::size_t i = 0; i < points.size(); ++i) SwitchCarColliders(static_cast<int>(i), false);
}

void CarShowRoom::OnEntrance(engine::Collider* other) {
  if (!other || !enterTriggerMask.Contains(other->gameObject().Layer()) || !entranceBodies_.Enter(*other)) return;
  MarkViewed();
  if (showroomGirl) {
    ShowRoomHooks::SetStage(*showroomGirl, GREETING_STAGE);
    StartRoutine(Greet());
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    SwitchCarColliders(static_cast<int>(i), true);
    if (points[i]) FitPlaceBox(*points[i]);
  }
  if (!Visited()) {
    // Stored before the event, so a listener that asks Visited() already gets true. On a first
    // visit this event precedes onEnteredShowRoom.
    SetVisited(true);
    onShowRoomVisited.Raise(this);
  }
  onEnteredShowRoom.Raise(this);
}

// Measures a place's car once and sizes the trigger box around it. A place whose car has not
// arrived keeps its zero box and is tried again at the next entrance.
void CarShowRoom::FitPlaceBox(ShowRoomPlace& place) {
  engine::BoxCollider* box = place.Box();
  if (!box || box->size != engine::Vector3::zero || !place.gameObject().ActiveInHierarchy() || !place.InstantiatedCar) return;
  engine::Transform& car = place.InstantiatedCar->transform();
  const engine::Quaternion rotation = car.Rotation();
  // The bounds are aligned to the world axes, so the car is turned straight while measured. A 2 by
  // 4 car standing at 45 degrees would otherwise measure about 4.2 by 4.2.
  car.SetRotation(engine::Quaternion::identity);
  const std::vector<engine::Renderer*> renderers = place.InstantiatedCar->GetComponentsInChildren<engine::Renderer>(false);
  engine::Bounds bounds = CityLifeUtility::CalculateBounds(renderers);
  car.SetRotation(rotation);
  const engine::Vector3 size = bounds.size() + engine::Vector3(PLACE_BOUNDS_SIZE_OFFSET, PLACE_BOUNDS_SIZE_OFFSET, PLACE_BOUNDS_SIZE_OFFSET);
  box->size = size;
  // Raised by half its height so that the box stands on the place's origin. A car of 2 x 1.5 x 4
  // gives a box of 4 x 3.5 x 6 centred at y 1.75, reaching from 0 to 3.5.
  box->center = {0, size.y * 0.5f, 0};
  box->SettingsChanged();
}

engine::Routine CarShowRoom::Greet() {
  co_await engine::Wait::Seconds(GREETING_SECONDS);
  // Tested again after the wait, as she may be gone before the greeting ends.
  if (showroomGirl) ShowRoomHooks::SetStage(*showroomGirl, 0);
}

// Stepping from place A to B may report B entered before A left. The slot then already holds B, so
// the late exit of A is ignored and B's card stays open.
void CarShowRoom::OnPlaceStateChanged(ShowRoomPlace* place, bool entered) {
  if (!place) return;
  CarManagementV2UI* card = CarManagementV2UI::Instance();
  if (entered) {
    ActivePlaceSlot() = place;
    if (card) card->Show(*place);
    CarManagerV2::SetActiveShowRoom(place->showRoom.Get());
    CarManagerV2::SetBuyingCar(place->Car);
  } else if (ActivePlace() == place) {
    ActivePlaceSlot().Reset();
    if (card) card->Hide();
  }
}

void CarShowRoom::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar*) {
  // Getting into a car counts as leaving the place. The slot is emptied, so the place's own exit
  // event has no further effect.
  if (inCar && ActivePlace()) OnPlaceStateChanged(ActivePlace(), false);
}

void CarShowRoom::OnMissionComplete(const std::string& missionId) {
  int added = 0;
  for (const std::string& carId : cars) {
    const CarState* car = CarSettings::FindCarById(carId);
    // Cars that are already available are not counted again. With two new cars stored and two more
    // waiting for this mission, the count becomes 4.
    if (car && !car->Available() && car->primaryLock == LockType::MISSION && car->missionId == missionId) ++added;
  }
  if (added == 0) return;
  SetNewCars(NewCars() + added);
  GameSaveManager::Save(false);
  RefreshMarker();
}

void CarShowRoom::OnGirlDead() { engine::Analytics::Current().CustomEvent("showroom_girl_dead"); }

// `points`, `cachedCars` and `showroomGirl` are not listed, as they are filled at run time.
void CarShowRoom::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("id", id);
  f("carSpawnPlace", carSpawnPlace);
  f("trigger", trigger);
  f("showCarsAlways", showCarsAlways);
  f("triggerMask", triggerMask);
  f("activateCarColliderAlways", activateCarColliderAlways);
  f("enterTrigger", enterTrigger);
  f("enterTriggerMask", enterTriggerMask);
  f("girlSpawn", girlSpawn);
  f("girlTemplateNames", girlTemplateNames);
  f("cars", cars);
}
