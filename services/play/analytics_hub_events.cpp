/*
 * Turns events raised around the game into analytics events: a handler picks the event name, packs
 * a few parameters and hands both to LudoAnalyticsManager::Send. Bind attaches the handlers to the
 * EventBindings it is given. Mission starts and ends go through named functions, where the kind of
 * mission decides the event; the rest are short lambdas. Nothing is remembered between events, so
 * an event raised twice is sent twice.
 */
#include "services/play/analytics_hub_events.h"

#include <string>

#include "car_model/car_state.h"
#include "car_model/gas_station.h"
#include "car_model/music_player.h"
#include "car_model/tuning_controller.h"
#include "city/citizen.h"
#include "city/speed_camera_trigger.h"
#include "city/world_pickup_item.h"
#include "core/dynamic_object.h"
#include "core/game_pause.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "crime_missions/carsharing_mission.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "missions/event_mission.h"
#include "missions/mission.h"
#include "online/play/online_free_ride_race.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_service_base.h"
#include "ownership/garage.h"
#include "services/analytics_event.h"
#include "services/analytics_parameter_builder.h"
#include "services/ludo_analytics_manager.h"

namespace {

using E = AnalyticsEvent;

void Send(const char* name, const AnalyticsParameterBuilder& parameters = {}) {
  LudoAnalyticsManager::Send(name, parameters.Build());
}

// The hook may be unset; the first test keeps it from being called then, and unset counts as
// offline.
bool Online() { return GamePause::isMultiplayerConnected && GamePause::isMultiplayerConnected(); }

// A value outside the listed cases yields an empty string.
const char* RefuelName(GlobalEvents::RefuelType type) {
  switch (type) {
    case GlobalEvents::RefuelType::GAS_STATION: return "GAS_STATION";
    case GlobalEvents::RefuelType::AD_VIDEO: return "AD_VIDEO";
    case GlobalEvents::RefuelType::CANISTER: return "CANISTER";
  }
  return "";
}

// The registered class name of a picked-up item.
std::string ItemName(engine::Component* item) {
  // typeid on a dereferenced null pointer throws, so null leaves early with an empty name.
  if (!item) return {};
  // typeid looks at the object behind the pointer, so a MoneyPickup passed as a Component is found
  // as MoneyPickup. An unregistered type gives an empty name.
  const auto* info = engine::TypeRegistry::Global().Find(std::type_index(typeid(*item)));
  return info ? info->name : std::string();
}

// The casts run in this order and the first match wins, so a mission is reported as one kind only.
// One that matches none of the three sends nothing.
void OnMissionStart(BaseMission* mission) {
  if (!mission) return;
  if (dynamic_cast<EventMission*>(mission)) {
    Send(E::MISSION_EVENT_STARTED, AnalyticsParameterBuilder().Add("event", mission->missionID));
  } else if (dynamic_cast<CarsharingMission*>(mission)) {
    Send(E::CARSHARING_STARTED);
  } else if (auto* offline = dynamic_cast<Mission*>(mission)) {
    // The first-time name is used until the mission counts as completed, so retries before the
    // first win send it again.
    Send(offline->IsCompleted() ? E::MISSION_START : E::MISSION_START_FIRSTLY,
         AnalyticsParameterBuilder().Add("mission", mission->missionID));
  }
}

// Uses the same cast order as OnMissionStart, so a mission's start and end are reported under the
// same kind.
void OnMissionEnd(BaseMission* mission, MissionResult result) {
  if (!mission) return;
  if (dynamic_cast<EventMission*>(mission)) {
    // Whatever is neither SUCCESS nor FAILURE is sent as a cancel.
    const char* name = result == MissionResult::SUCCESS   ? E::MISSION_EVENT_FINISHED
                       : result == MissionResult::FAILURE ? E::MISSION_EVENT_FAILED
                                                          : E::MISSION_EVENT_CANCEL;
    Send(name, AnalyticsParameterBuilder().Add("event", mission->missionID));
  } else if (dynamic_cast<CarsharingMission*>(mission)) {
    // The result goes out as the enum's number, FAILURE as 1, so renumbering MissionResult would
    // change the meaning of the sent data.
    Send(E::CARSHARING_FINISHED, AnalyticsParameterBuilder().Add("result", static_cast<int>(result)));
  } else if (auto* offline = dynamic_cast<Mission*>(mission)) {
    // Read when the end arrives, at which point a first win may already be stored. Success has one
    // name either way; failure and exit split on this flag.
    const bool completed = offline->IsCompleted();
    const char* name = result == MissionResult::SUCCESS   ? E::MISSION_FINISHED
                       : result == MissionResult::FAILURE ? (completed ? E::MISSION_FAILED : E::MISSION_FAILED_FIRSTLY)
                                                          : (completed ? E::MISSION_EXIT : E::MISSION_EXIT_FIRSTLY);
    Send(name, AnalyticsParameterBuilder().Add("mission", mission->missionID));
  }
}

}  // namespace

// The manager argument is unnamed: the handlers send through a static call and capture nothing.
void AnalyticsHubEvents::Bind(LudoAnalyticsManager&, EventBindings& bindings) {
  bindings.Bind(GlobalEvents::onMissionStart, &OnMissionStart);
  bindings.Bind(GlobalEvents::onMissionEnd, &OnMissionEnd);
  // Separate from the mission end: a first win sends mission_completed here and mission_finished
  // from OnMissionEnd.
  bindings.Bind(Mission::onComplete, [](Mission* mission) {
    if (mission) Send(E::MISSION_COMPLETED, AnalyticsParameterBuilder().Add("mission", mission->missionID));
  });
  bindings.Bind(GlobalEvents::onRestartPressed, [](BaseMission* mission) {
    if (mission) Send(E::MISSION_RESTARTED, AnalyticsParameterBuilder().Add("mission", mission->missionID));
  });
  bindings.Bind(GlobalEvents::onConnectMultiplayePressed,
                [] { Send(E::ONLINE_FREE_RIDE_STARTED, AnalyticsParameterBuilder().Add("car", GameState::CurrentCar())); });
  bindings.Bind(GlobalEvents::onRefuel, [](GlobalEvents::RefuelType type) {
    Send(E::CAR_REFUEL, AnalyticsParameterBuilder().Add("type", RefuelName(type)).Add("online", Online()));
  });
  bindings.Bind(GasStation::onHoseBroken, [](GasStation*) { Send(E::HOSE_HAS_BEEN_BROKEN); });
  // The service is not read and may be null. Category "turbo" with index 1 is sent as part
  // "turbo_1".
  bindings.Bind(CarServiceBase::onTuningStateChanged, [](CarServiceBase*, TuningController* tuning, const BaseConfig* item) {
    if (!tuning || !item) return;
    Send(E::TUNING_CHANGED, AnalyticsParameterBuilder()
                                .Add("car", tuning->carId)
                                .Add("part", item->category + "_" + std::to_string(item->index)));
  });
  bindings.Bind(OnlineFreeRideRace::onRegisteredStateChanged, [](OnlineFreeRideRace* race, bool registered) {
    if (race) Send(registered ? E::ONLINE_RACE_JOINED : E::ONLINE_RACE_EXIT, AnalyticsParameterBuilder().Add("id", race->missionID));
  });
  bindings.Bind(OnlineFreeRideRace::onRaceFinished, [](OnlineFreeRideRace* race, bool won) {
    if (race) Send(E::ONLINE_RACE_FINISHED, AnalyticsParameterBuilder().Add("id", race->missionID).Add("win", won));
  });
  bindings.Bind(CarManagerV2::onCarUnlocked, [](const CarState* car) {
    if (car) Send(E::CAR_BOUGHT, AnalyticsParameterBuilder().Add("car", car->id));
  });
  bindings.Bind(Garage::onGarageUnlocked, [](Garage* garage) {
    if (garage) Send(E::GARAGE_BOUGHT, AnalyticsParameterBuilder().Add("garage", garage->id));
  });
  // A missing player, or one without a tuning controller, still sends the event, with "-" for the
  // car.
  bindings.Bind(GlobalEvents::onCarMusic, [](MusicPlayer* player, bool playing) {
    TuningController* tuning = player ? player->Tuning() : nullptr;
    Send(playing ? E::MUSIC_ON : E::MUSIC_OFF, AnalyticsParameterBuilder().Add("car", tuning ? tuning->carId : "-"));
  });
  // A null item is still sent, with an empty name.
  bindings.Bind(WorldPickupItem::onWorldItemPickedUp, [](engine::Component* item) {
    Send(E::WORLD_ITEM_PICKED_UP, AnalyticsParameterBuilder().Add("item", ItemName(item)));
  });
  bindings.Bind(DynamicObject::onObjectCrashed, [](DynamicObject* prop, const engine::Collision&) {
    if (prop) Send(E::OBJECT_DESTROYED, AnalyticsParameterBuilder().Add("object", prop->gameObject().Name()));
  });
  bindings.Bind(Citizen::onCitizenDead, [](Citizen*) { Send(E::CITIZEN_DEAD); });
  bindings.Bind(GlobalEvents::onPlayerDrowned, [] { Send(E::PLAYER_DROWNED); });
  // Reaching neededSpeed exactly counts as completed; without a car the event is sent with
  // completed false.
  bindings.Bind(SpeedCameraTrigger::onTriggered, [](SpeedCameraTrigger* camera, Vexa_CarControllerV3* car) {
    if (!camera) return;
    Send(E::SPEED_CAMERA_TRIGGERED, AnalyticsParameterBuilder()
                                        .Add("id", camera->id)
                                        .Add("completed", car != nullptr && car->speed >= camera->neededSpeed));
  });
  bindings.Bind(GlobalEvents::onCarDamageFirst, [](bool enabled) {
    Send(E::CAR_DAMAGE_FIRST_ENABLE, AnalyticsParameterBuilder().Add("car damage first enable", enabled));
  });
  bindings.Bind(GlobalEvents::onCarDamageChange, [](bool enabled) {
    Send(E::CAR_DAMAGE_SETTINGS_ENABLE, AnalyticsParameterBuilder().Add("car damage settings enable", enabled));
  });
}
