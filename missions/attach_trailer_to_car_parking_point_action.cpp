#include "missions/attach_trailer_to_car_parking_point_action.h"

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void AttachTrailerToCarParkingPointAction::Describe(engine::Fields& f) { (void)f; }

void AttachTrailerToCarParkingPointAction::DoAction(Mission& /*mission*/, CarManagerCar& currentCar) {
  // The hitch arrives with the trailers; until then no car has one.
  engine::Debug::LogError("Cannot find trailer connection in current car {0}",
                          currentCar.gameObject ? currentCar.gameObject->Name() : std::string("null"));
}
