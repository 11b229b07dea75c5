#pragma once
// Tells scene-bound listeners whether the car camera on its object looks from inside the car, so
// sound set-ups can switch between cabin and outside listening.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/widgets/scene_event.h"

class ICarCamera;
class Vexa_EnterExitCar;

class AudioManager final : public engine::Behaviour {
 public:
  /// Raised with true while the car camera is in its first-person view, false otherwise: before
  /// the first frame, on every view change and whenever the player gets into or out of a car.
  engine::SceneEvent<bool> onPlayerInCar;

  /// The car camera found on this object at creation, or the first one that reported a change;
  /// null when none is known (or it is gone).
  ICarCamera* carCamera() const { return carCameraObject_ ? carCamera_ : nullptr; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Adopt(ICarCamera* camera);
  void OnViewChanged(ICarCamera* camera, bool firstPerson);
  void OnPlayerInCarStateChanged(bool playerInCar, Vexa_EnterExitCar* car);

  ICarCamera* carCamera_ = nullptr;
  // The camera as a component, so a destroyed camera reads as none.
  engine::Ref<engine::Component> carCameraObject_;
};
