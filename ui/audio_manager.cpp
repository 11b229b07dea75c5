/*
 * Forwards the camera's first-person state to onPlayerInCar from three triggers: Start, a view
 * change, and the player entering or leaving a car. The two event triggers are live only between
 * OnEnable and OnDisable, while Start supplies the initial value.
 */
#include "ui/audio_manager.h"

#include "core/global_events.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "ui/i_car_camera.h"

void AudioManager::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("onPlayerInCar", onPlayerInCar);
}

void AudioManager::Awake() { Adopt(GetComponent<ICarCamera>()); }

void AudioManager::Start() {
  if (ICarCamera* camera = carCamera()) onPlayerInCar.Invoke(camera->IsFirstPerson());
}

void AudioManager::OnEnable() {
  ICarCamera::onViewChanged.Subscribe(this, &AudioManager::OnViewChanged);
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &AudioManager::OnPlayerInCarStateChanged);
}

void AudioManager::OnDisable() {
  ICarCamera::onViewChanged.Unsubscribe(this, &AudioManager::OnViewChanged);
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &AudioManager::OnPlayerInCarStateChanged);
}

// Both fields must change together: carCamera() tests the Ref and then returns the raw interface
// pointer, so a camera that is not a Component reads as none.
void AudioManager::Adopt(ICarCamera* camera) {
  carCamera_ = camera;
  carCameraObject_ = dynamic_cast<engine::Component*>(camera);
}

void AudioManager::OnViewChanged(ICarCamera* camera, bool firstPerson) {
  if (!carCamera()) Adopt(camera);
  onPlayerInCar.Invoke(firstPerson);
}

void AudioManager::OnPlayerInCarStateChanged(bool /*playerInCar*/, Vexa_EnterExitCar* /*car*/) {
  if (ICarCamera* camera = carCamera()) onPlayerInCar.Invoke(camera->IsFirstPerson());
}
