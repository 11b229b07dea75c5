/*
 * Registers the badge reference under the field name "newUI".
 */
#include "ownership/car_show_room_marker_holder.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void CarShowRoomMarkerHolder::Describe(engine::Fields& f) { f("newUI", newUI); }
