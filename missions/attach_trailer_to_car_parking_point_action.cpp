#include "missions/attach_trailer_to_car_parking_point_action.h"

#include "city/trailer.h"
#include "city/trailer_connection.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void AttachTrailerToCarParkingPointAction::Describe(engine::Fields& f) { f("trailer", trailer); }

void AttachTrailerToCarParkingPointAction::DoAction(Mission& /*mission*/, CarManagerCar& currentCar) {
  engine::GameObject* car = currentCar.gameObject.Get();
  TrailerConnection* hitch = car ? car->GetComponentInChildren<TrailerConnection>() : nullptr;
  if (!hitch) {
    engine::Debug::LogError("Cannot find trailer connection in current car {0}", car ? car->Name() : std::string("null"));
    return;
  }
  if (!trailer) {
    engine::Debug::LogError("Parking action {0} has no trailer to hitch", gameObject().Name());
    return;
  }
  hitch->Connect(*trailer);
}
