#pragma once
// A show-room of the play scene: cars for sale on display places and a hostess at the entrance,
// spawned the first time the player comes into its zone and then only shown and hidden. Which
// cars it sells comes from the text "Settings/<id>"; it counts the cars new to the player for
// its map marker's badge, remembers a visit, and gives the test drive and a bought car their
// spawn place. Stepping onto a display place opens the car card.
#include <string>
#include <vector>

#include "core/trigger_body_counter.h"
#include "engine/object/layer_mask.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine
namespace TZ::Global {
class ColliderTrigger;
}
class CarState;
class Citizen;
class ShowRoomPlace;
class Vexa_EnterExitCar;

class CarShowRoom : public engine::Behaviour {
 public:
  /// The configuration record read from "Settings/<id>".
  struct ShowRoomSettings {
    std::vector<std::string> cars;
    void Describe(engine::Fields& f);
  };

  /// The player crossed the entrance.
  static inline engine::WorldEvent<CarShowRoom*> onEnteredShowRoom;
  /// The player crossed the entrance for the first time ever.
  static inline engine::WorldEvent<CarShowRoom*> onShowRoomVisited;
  /// Margin added to each axis of a display place's trigger box.
  static constexpr float PLACE_BOUNDS_SIZE_OFFSET = 2;
  /// The hostess's animation stage while she greets.
  static constexpr int GREETING_STAGE = 3;
  /// Game seconds she greets for.
  static constexpr float GREETING_SECONDS = 5;

  /// Names the configuration and the stored keys.
  std::string id = "showroom";
  /// Where a car delivered or test-driven here is spawned.
  engine::Ref<engine::Transform> carSpawnPlace;
  /// The zone in which the display is shown.
  engine::Ref<TZ::Global::ColliderTrigger> trigger;
  bool showCarsAlways = false;
  engine::LayerMask triggerMask;
  bool activateCarColliderAlways = false;
  /// The entrance.
  engine::Ref<TZ::Global::ColliderTrigger> enterTrigger;
  engine::LayerMask enterTriggerMask;
  /// Where the hostess stands; also her parent.
  engine::Ref<engine::Transform> girlSpawn;
  /// Resource names of the hostess templates; one is chosen at random.
  std::vector<std::string> girlTemplateNames;
  /// The display places, in child order (found at creation).
  std::vector<engine::Ref<ShowRoomPlace>> points;
  /// The spawned display cars; made at the first show.
  std::vector<engine::Ref<engine::GameObject>> cachedCars;
  /// The spawned hostess (a mission figure).
  engine::Ref<Citizen> showroomGirl;
  /// The running show routine; empty when none runs.
  engine::RoutineHandle carsShowingRoutine;
  /// The cars for sale, in display order; replaced by the configuration.
  std::vector<std::string> cars;
  /// The display place the player stands on, of any show-room.
  static ShowRoomPlace* ActivePlace();

  /// The catalogue entries of `cars` that exist, in order.
  const std::vector<const CarState*>& CarStates() const { return carStates_; }
  /// Cars the player has not seen since they became purchasable; -1: never counted.
  int NewCars() const;
  void SetNewCars(int value);
  bool Visited() const;
  void SetVisited(bool value);

  /// The configuration record, or false (logged) when it is missing or unreadable.
  bool TryToLoadSettings(ShowRoomSettings& settings) const;
  /// Starts the show routine unless one runs.
  void ShowCarsAndGirl();
  /// Deactivates every display car and the hostess.
  void HideCars();
  /// Every collider below the display place (its car included, inactive ones too) on or off.
  void SwitchCarColliders(int placeIndex, bool enabled);
  /// No new cars any more: markers refreshed, "enter_showroom" sent.
  void MarkViewed();
  /// Refreshes every show-room marker below this show-room, inactive ones included.
  void RefreshMarker();
  /// Whether the first show has spawned everything it asked for.
  bool FirstShowDone() const { return firstShowDone_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowRoutine();
  engine::Routine SpawnCar(const CarState* car, int placeIndex);
  engine::Routine Greet();
  void OnZoneEnter(engine::Collider* other);
  void OnZoneExit(engine::Collider* other);
  void OnEntrance(engine::Collider* other);
  void FitPlaceBox(ShowRoomPlace& place);
  void OnPlaceStateChanged(ShowRoomPlace* place, bool entered);
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  void OnMissionComplete(const std::string& missionId);
  void OnGirlDead();

  std::vector<const CarState*> carStates_;
  TriggerBodyCounter zoneBodies_;
  TriggerBodyCounter entranceBodies_;
  int zoneEnterToken_ = 0;
  int zoneExitToken_ = 0;
  int entranceToken_ = 0;
  int entranceExitToken_ = 0;
  int missionToken_ = 0;
  int girlDeadToken_ = 0;
  /// Spawn routines still running, by place index.
  std::vector<bool> spawning_;
  bool firstShowDone_ = false;
  /// Shows started so far: tells a routine's late end from the current show's.
  int showCount_ = 0;
};
