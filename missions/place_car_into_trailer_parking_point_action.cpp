#include "missions/place_car_into_trailer_parking_point_action.h"

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "city/trailer.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"
#include "driving/vexa_car_controller_v3.h"

void PlaceCarIntoTrailerParkingPointAction::Describe(engine::Fields& f) {
  f("carId", carId);
  f("localPosition", localPosition);
  f("localRotation", localRotation);
}

void PlaceCarIntoTrailerParkingPointAction::DoAction(Mission& /*mission*/, CarManagerCar& currentCar) {
  const CarState* car = CarSettings::FindCarById(carId);
  if (!car) {
    engine::Debug::LogError("Cannot find car with id {0}", carId);
    return;
  }
  engine::GameObject* pulling = currentCar.gameObject.Get();
  Trailer* trailer = pulling ? pulling->GetComponentInChildren<Trailer>() : nullptr;
  if (!trailer) {
    engine::Debug::LogError("Cannot place car {0}: no trailer under current car {1}", carId,
                            pulling ? pulling->Name() : std::string("null"));
    return;
  }
  engine::GameObject* model =
      car->InstantiateGarageModel(engine::Vector3::zero, engine::Quaternion::identity, &trailer->transform());
  if (!model) return;
  model->transform().SetLocalPosition(localPosition);
  model->transform().SetLocalEulerAngles(localRotation);
  // The load is shown, not driven: it rides on the trailer without a controller, body or contacts
  // of its own.
  for (Vexa_CarControllerV3* controller : model->GetComponentsInChildren<Vexa_CarControllerV3>(true))
    controller->SetEnabled(false);
  for (engine::Collider* collider : model->GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
  for (engine::Rigidbody* body : model->GetComponentsInChildren<engine::Rigidbody>(true)) engine::DestroyImmediate(body);
}
