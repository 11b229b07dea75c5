/*
 * Turns game events into time-stamped log lines. The constructor subscribes a callback to each
 * event and the destructor removes them all; most callbacks write their line at once through Line.
 * Crashed props are only queued by theirs, and AfterFrame writes them at the frame's end, then
 * compares the stored save record with the last one seen. AfterFrame therefore has to run once per
 * frame, after the world has stepped.
 */
#include "apps/drivo/timeline.h"

#include "city/speed_camera_trigger.h"
#include "core/collision_effects.h"
#include "core/dynamic_object.h"
#include "core/global_events.h"
#include "core/player_coins.h"
#include "core/scene_loader.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "driving/world_pickup_events.h"
#include "engine/assets/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"
#include "missions/base_mission.h"

namespace drivo {
namespace {

// The saved game's key in the store (GameData's record).
constexpr std::string_view kSaveKey = "save.tz";

const char* ResultName(MissionResult r) {
  switch (r) {
    case MissionResult::SUCCESS: return "SUCCESS";
    case MissionResult::FAILURE: return "FAILURE";
    case MissionResult::CANCEL: return "CANCEL";
  }
  // Reached only by a value outside the three named results.
  return "?";
}

}  // namespace

std::string TimelineLine(double gameTime, std::string_view text) {
  // The time is formatted first, with two decimals, so 3 seconds reads "[3.00 s]".
  return engine::Format("[{0} s] {1}", engine::Format("{0:0.00}", gameTime), std::string(text));
}

Timeline::Timeline(engine::World& world, const engine::KeyValueStore& store) : world_(world), store_(store) {
  // Takes the existing record as the baseline; without it the first AfterFrame would report an old
  // save as a new one.
  if (const std::string* s = store_.FindString(kSaveKey)) saved_ = *s;
  sceneLoaded_ = engine::SceneManager::sceneLoaded().Subscribe([this](engine::SceneData& scene, engine::LoadSceneMode) {
    Line(engine::Format("Scene \"{0}\" loaded", scene.name));
  });
  switchScene_ = GlobalEvents::onIntentToSwitchScene.Subscribe([this](int index) {
    // The index comes from the event unchecked, so it is tested against the build list before use;
    // one out of range still gets its line, with an empty name.
    const auto& build = engine::SceneManager::BuildScenes();
    Line(engine::Format("Switching to scene {0} \"{1}\"", index,
                        index >= 0 && index < static_cast<int>(build.size()) ? build[index] : std::string()));
  });
  inCar_ = GlobalEvents::onPlayerInCarStateChanged.Subscribe([this](bool in, Vexa_EnterExitCar* car) {
    std::string name = car ? car->gameObject().Name() : std::string();
    Line(in ? engine::Format("Player got in the car \"{0}\"", name) : engine::Format("Player got out of the car \"{0}\"", name));
  });
  // The loading screen's percentages, once each.
  loading_ = TZ::SceneLoader::onSceneLoadingProgressChanged.Subscribe([this](float percent) {
    // Progress is cut to a whole percent, so 41.2 and 41.9 give one "Loading 41%" line. Starting
    // lastPercent_ at -1 lets 0% through.
    const int whole = static_cast<int>(percent);
    if (whole == lastPercent_) return;
    lastPercent_ = whole;
    Line(engine::Format("Loading {0}%", whole));
  });
  // A prop's first crash contact of a cycle; the line follows at the frame's end, with the effect.
  crash_ = DynamicObject::onObjectCrashed.Subscribe([this](DynamicObject* prop, const engine::Collision&) {
    // The name is copied rather than the pointer kept, so AfterFrame can write the line without
    // touching the prop again.
    if (prop && !prop->IsCrashed()) crashed_.emplace_back(prop->gameObject().Name());
  });
  missionStart_ = GlobalEvents::onMissionStart.Subscribe([this](BaseMission*) {
    // Kept for the win line: with 500 coins here and 650 when the mission ends, that line says
    // reward 150, coins 650.
    coinsAtStart_ = PlayerCoins::Coins();
    Line("Mission started");
  });
  missionEnd_ = GlobalEvents::onMissionEnd.Subscribe(
      [this](BaseMission* mission, MissionResult result) {
        std::string line = engine::Format("Mission ended: {0}", ResultName(result));
        // The mission's name and, for a win, the coins it paid since it started.
        if (mission) line += engine::Format(" ({0})", mission->missionID);
        if (mission && result == MissionResult::SUCCESS)
          line += engine::Format(", reward {0}, coins {1}", PlayerCoins::Coins() - coinsAtStart_, PlayerCoins::Coins());
        Line(line);
      });
  speedCamera_ = SpeedCameraTrigger::onTriggered.Subscribe([this](SpeedCameraTrigger* camera, Vexa_CarControllerV3* car) {
    Line(engine::Format("Speed camera \"{0}\" passed at {1:0} km/h: best {2:0} km/h, coins {3}", camera->id, car->speed,
                        camera->MaxReachedSpeed(), PlayerCoins::Coins()));
  });
  arrested_ = GlobalEvents::onPlayerArrested.Subscribe(
      [this](const std::string& reason) { Line(engine::Format("Arrested: {0}, coins {1}", reason, PlayerCoins::Coins())); });
  pickedUp_ = WorldPickupEvents::onWorldItemPickedUp.Subscribe([this](engine::Component* item) {
    Line(engine::Format("Picked up \"{0}\": coins {1}", item ? item->gameObject().Name() : std::string(), PlayerCoins::Coins()));
  });
}

// The callbacks hold this, so a subscription left behind would call into a destroyed timeline. A
// subscription added in the constructor needs its counterpart here.
Timeline::~Timeline() {
  engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoaded_);
  GlobalEvents::onIntentToSwitchScene.Unsubscribe(switchScene_);
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(inCar_);
  GlobalEvents::onMissionStart.Unsubscribe(missionStart_);
  GlobalEvents::onMissionEnd.Unsubscribe(missionEnd_);
  TZ::SceneLoader::onSceneLoadingProgressChanged.Unsubscribe(loading_);
  DynamicObject::onObjectCrashed.Unsubscribe(crash_);
  SpeedCameraTrigger::onTriggered.Unsubscribe(speedCamera_);
  WorldPickupEvents::onWorldItemPickedUp.Unsubscribe(pickedUp_);
  GlobalEvents::onPlayerArrested.Unsubscribe(arrested_);
}

void Timeline::AfterFrame() {
  if (!crashed_.empty()) {
    int sparks = 0;
    // The sum covers every CollisionEffects in the world, not one prop's own: if two props fall in
    // a frame with 3 and 5 particles out, both lines say 8.
    for (auto* effects : world_.FindObjectsOfType<CollisionEffects>()) sparks += effects->ParticlesOut();
    for (const std::string& name : crashed_)
      Line(engine::Format("Prop \"{0}\" knocked over ({1} effects out), TotalCrashed {2}", name, sparks,
                          DynamicObject::TotalCrashed()));
    // Emptied so that the next frame does not report the same props again.
    crashed_.clear();
  }
  const std::string* s = store_.FindString(kSaveKey);
  // A missing record leaves saved_ as it was, and an identical one logs nothing.
  if (!s || *s == saved_) return;
  saved_ = *s;
  Line("Game saved");
}

// The finished line goes in as an argument, not as the format, so braces in an object's name are
// not read as placeholders.
void Timeline::Line(std::string_view text) const { engine::Debug::Log("{0}", TimelineLine(world_.time().time, text)); }

}  // namespace drivo
