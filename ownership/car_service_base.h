#pragma once
// The base of the service stations: the whole visit. The offer to enter while the player's car
// stands in the entry zone, the entry (car parked inside, engine off, the station's camera, noon
// light), the shown category, the preview of an item, the payment by the item's lock, the stored
// tuning, and the exit (car at the exit with control and camera back, game saved).
#include <set>
#include <vector>

#include "core/i_car_service.h"
#include "driving/car_part_type.h"
#include "driving/car_service_events.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"
#include "ownership/car_manager_car.h"

class BaseConfig;
class CarServiceCamera;
class CarServiceCategoriesHolderBase;
class CarServiceCategory;
class CarServiceUI;
class CarServiceUIActionsBase;
class EnvironmentController;
class TuningController;
class Vexa_EnterExitCar;
class BaseMission;
namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class ReflectionProbe;
struct PointerEventData;
}  // namespace engine

class CarServiceBase : public ICarService {
 public:
  /// The player's car has entered a station / has left it. The same events as driving's, so the
  /// thumbs below hear every station.
  static inline engine::WorldEvent<ICarService*>& onEnterService = CarServiceEvents::onEnterService;
  static inline engine::WorldEvent<ICarService*>& onExitService = CarServiceEvents::onExitService;
  /// An item was paid for and stored: the station, the car's tuning, the item.
  static inline engine::WorldEvent<CarServiceBase*, TuningController*, const BaseConfig*> onTuningStateChanged;
  /// The parts opened when doors are changed.
  static const std::set<CarPartType> doorParts;

  // Set on the scene object.
  engine::Ref<engine::Transform> carPlace;
  engine::Ref<engine::Transform> carOutPlace;
  engine::Ref<CarServiceUI> ui;
  engine::Ref<CarServiceUIActionsBase> uiActions;
  engine::Ref<CarServiceCamera> serviceCamera;
  engine::Ref<CarServiceCategoriesHolderBase> carServiceCategories;
  /// Objects active only while a car is inside.
  std::vector<engine::Ref<engine::GameObject>> inner;
  engine::AudioClip* defaultClip = nullptr;
  float defaultVolume = 1;
  engine::AudioClip* suspensionClip = nullptr;
  float suspensionVolume = 1;
  engine::AudioClip* paintClip = nullptr;
  float paintVolume = 1;
  engine::AudioClip* perfornamseClip = nullptr;
  float performanceVolume = 1;
  /// Active only while a car is inside.
  engine::Ref<engine::ReflectionProbe> serviceReflection;

  void Describe(engine::Fields& f) override;
  /// "SetPlayerInServiceTrigger" (bool) for the entry zone's events.
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The camera glides to the category's pose while orbiting is off.
  void LateUpdate() override;

  // Run-time state.
  CarServiceCategory* activeCategory() const { return activeCategory_.Get(); }
  /// The tuning component of the car in the station; none outside a visit.
  TuningController* car() const { return car_.Get(); }
  const CarManagerCar& currentCar() const { return currentCar_; }
  /// The feedback sounds' source: made on entry, handed back on exit.
  engine::Ref<engine::AudioSource> serviceAudio;
  engine::Camera* originCamera() const { return originCamera_.Get(); }
  EnvironmentController* environment() const { return environment_.Get(); }
  /// The previewed item waiting to be applied; none when nothing waits.
  const BaseConfig* selectedConfig() const { return selectedConfig_; }
  float originSunAngle() const { return originSunAngle_; }
  bool isPlayerInServiceTrigger() const { return isPlayerInServiceTrigger_; }
  /// A car is inside the station.
  bool IsCarInService() const override { return car_ != nullptr; }
  CarServiceCategory* defaultCategory() const;

  /// Shows or withdraws the offer to enter.
  void SetPlayerInServiceTrigger(bool inService);
  /// Makes a category (or none) the shown one.
  void ChangeServiceCategory(CarServiceCategory* category);
  /// Builds the active category's content and aims the camera.
  virtual void SetCamera();
  /// Leaves the active category, dropping the preview.
  virtual void OnExitCategory();
  /// Takes the player's current car in.
  virtual void EnterService();
  /// Lets the car out at the exit and saves; nothing without a car inside.
  virtual void ExitService();
  /// Shows the active category's panel and refreshes the screen.
  void UpdateCategories();
  /// Pays for the previewed item by its lock and applies it.
  void ApplyChanges();
  /// Applies, unlocks and stores the previewed item.
  void OnChangedApplied();
  /// Drops the unapplied preview.
  void RevertCar();
  /// Drops any preview and what comes with it: nothing selected, the category's parts closed.
  void DropPreview();
  /// Opens or closes the car's parts of those types.
  void SetPartsOpen(const std::set<CarPartType>& parts, bool open);
  /// A feedback sound on the station's source (nothing without one).
  void PlayClip(engine::AudioClip* clip, float volume);
  /// A drag on the screen turns the orbit camera while it is enabled.
  void OnRotateCamera(engine::PointerEventData& data);
  void ActivateInnerObjects(bool active);

  /// The record of the play-scene driver's current car (empty without one).
  static CarManagerCar PlayerCar();

 protected:
  /// Whether the car's body is let loose 1.5 s after entry (the paint station keeps it held).
  virtual bool ReleasesCarBody() const { return true; }
  /// The setters of the station kinds record the previewed item through this.
  void Select(const BaseConfig* config) { selectedConfig_ = config; }

  engine::Ref<TuningController> car_;

 private:
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
  void OnMissionStart(BaseMission* mission);

  engine::Ref<CarServiceCategory> activeCategory_;
  CarManagerCar currentCar_;
  engine::Ref<engine::Camera> originCamera_;
  engine::Ref<EnvironmentController> environment_;
  const BaseConfig* selectedConfig_ = nullptr;
  float originSunAngle_ = 0;
  bool isPlayerInServiceTrigger_ = false;
  /// Counts visits, so a late reward knows whether its visit still runs.
  int visit_ = 0;
  engine::RoutineHandle entryDelay_;
};
