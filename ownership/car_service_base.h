#pragma once
// The base of the service stations: what the rest of the game sees of a station (whether a car
// is inside it, the enter and exit events, the screen's actions and the screen).
#include "core/i_car_service.h"
#include "driving/car_service_events.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_event.h"

class CarServiceUI;
class CarServiceUIActionsBase;
class TuningController;
namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class CarServiceBase : public ICarService {
 public:
  /// The player's car has entered a station / has left it. The same events as driving's, so the
  /// thumbs below hear every station.
  static inline engine::WorldEvent<ICarService*>& onEnterService = CarServiceEvents::onEnterService;
  static inline engine::WorldEvent<ICarService*>& onExitService = CarServiceEvents::onExitService;

  /// The tuning component of the car in the station; none outside a visit.
  TuningController* car() const { return car_; }
  /// A car is inside the station.
  bool IsCarInService() const override { return car_ != nullptr; }

  /// The station's sound source and its default sound (the repair panel plays it).
  engine::Ref<engine::AudioSource> source;
  engine::AudioClip* defaultClip = nullptr;

  /// The calls the station makes when the player drives in and enters; the screen.
  engine::Ref<CarServiceUIActionsBase> uiActions;
  engine::Ref<CarServiceUI> ui;

  void Describe(engine::Fields& f) override;
  /// Takes the player's car in / lets it out; nothing in the base.
  virtual void EnterService() {}
  virtual void ExitService() {}
  /// On the station's source (nothing without one): a different clip playing stops, the clip and
  /// volume are set, and it starts unless already playing.
  void PlayClip(engine::AudioClip* clip, float volume);
  /// Whether the player stands in the station's trigger; the driver clears it after a test drive.
  virtual void SetPlayerInServiceTrigger(bool inTrigger) { playerInServiceTrigger_ = inTrigger; }
  bool PlayerInServiceTrigger() const { return playerInServiceTrigger_; }

 protected:
  engine::Ref<TuningController> car_;
  bool playerInServiceTrigger_ = false;
};
