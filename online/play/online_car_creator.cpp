/*
 * Moves the player between two car records. CreateCar remembers and hides the current car,
 * instantiates the network model and announces it; DestroyPlayerCar goes the other way, handing
 * pose and motion to the hidden car. Both detach the camera before a car is deactivated. Without a
 * gameController, CreateCar keeps whatever offlinePlayerCar already holds.
 */
#include "online/play/online_car_creator.h"

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/tuning_controller.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/scenes/game_controller.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_camera.h"
#include "engine/net/room_client.h"
#include "engine/runtime/world.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"

void OnlineCarCreator::DetachCamera() const {
  // Callers run this before hiding a car, so the camera does not hang under the object being
  // deactivated.
  if (gameController && gameController->carCamera) gameController->carCamera->transform().SetParent(nullptr, true);
}

void OnlineCarCreator::CreateCar(engine::Transform& spawn, engine::Transform* parent) {
  if (gameController) offlinePlayerCar = gameController->CurrentCar;
  DetachCamera();
  if (offlinePlayerCar.gameObject) offlinePlayerCar.gameObject->SetActive(false);
  const CarState* entry = CarSettings::FindCarById(GameState::CurrentCar());
  // An unknown car id and a failed instantiation both end as null, and the branch below then shows
  // the offline car again.
  engine::GameObject* car = entry ? entry->InstantiateNetworkGameModel(spawn.Position(), spawn.Rotation(), parent) : nullptr;
  if (!car) {
    engine::Debug::LogError("Cannot create the online car {0}", GameState::CurrentCar());
    if (offlinePlayerCar.gameObject) offlinePlayerCar.gameObject->SetActive(true);
    return;
  }
  onlinePlayerCar = CarManagerV2::Car(*car);
  GlobalEvents::OnPlayerInCarStateChanged(true, onlinePlayerCar.enterExit.Get());
  if (onlinePlayerCar.tuningController) {
    onlinePlayerCar.tuningController->Initialize();
    onlinePlayerCar.tuningController->Load();
  }
  if (onlinePlayerCar.behaviour) {
    onlinePlayerCar.behaviour->dynamicChasisType = false;
    onlinePlayerCar.behaviour->SetChasis(CarBehaviour::ChasisType::COMBINED);
  }
}

void OnlineCarCreator::DestroyPlayerCar() {
  // Without an online car nothing is touched, so the offline car keeps its pose and its active
  // state.
  if (!onlinePlayerCar) return;
  DestroyPlayerCar(onlinePlayerCar.transform->Position(), onlinePlayerCar.transform->Rotation());
}

void OnlineCarCreator::DestroyPlayerCar(const engine::Vector3& position, const engine::Quaternion& rotation) {
  DetachCamera();
  if (offlinePlayerCar.transform) offlinePlayerCar.transform->SetPositionAndRotation(position, rotation);
  // The offline car goes on as the online one went, not with the motion it was hidden with; a
  // car held kinematic (frozen at a race's start) stood still.
  engine::Vector3 velocity, spin;
  // Read before the online object is deactivated and destroyed below; with no body, or a kinematic
  // one, the vectors keep their initial value.
  if (engine::Rigidbody* body = onlinePlayerCar.rigidbody.Get(); body && !body->isKinematic) {
    velocity = body->Velocity();
    spin = body->AngularVelocity();
  }
  if (onlinePlayerCar.gameObject) {
    // Deactivated before the offline car is shown, so the two are not active in the same place.
    onlinePlayerCar.gameObject->SetActive(false);
    // Every player's copy goes with it.
    if (!engine::World::Current().GetSystem<engine::net::RoomClient>().Destroy(*onlinePlayerCar.gameObject))
      engine::Destroy(onlinePlayerCar.gameObject.Get());
  }
  // Activation comes before the velocities, so they are written to a body that is already active.
  if (offlinePlayerCar.gameObject) offlinePlayerCar.gameObject->SetActive(true);
  if (engine::Rigidbody* body = offlinePlayerCar.rigidbody.Get()) {
    body->SetVelocity(velocity);
    body->SetAngularVelocity(spin);
  }
  GlobalEvents::OnPlayerInCarStateChanged(true, offlinePlayerCar.enterExit.Get());
  // Cleared last because the steps above still read it; afterwards a second DestroyPlayerCar()
  // returns at once.
  onlinePlayerCar = CarManagerV2::Car();
}

void OnlineCarCreator::RespawnCar(engine::Transform& spawnPoint) {
  // The network car is moved rather than made anew, so its record stays valid; without one the
  // call does nothing.
  if (!onlinePlayerCar) return;
  onlinePlayerCar.transform->SetPositionAndRotation(spawnPoint.Position(), spawnPoint.Rotation());
  if (onlinePlayerCar.controller) CarBehaviour::StopCar(*onlinePlayerCar.controller, {});
}
