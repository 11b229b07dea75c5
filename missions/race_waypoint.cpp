/*
 * Lists the marker's two images and its gate model as named fields, after Behaviour's own.
 */
#include "missions/race_waypoint.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"

void RaceWaypoint::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("finish", finish);
  f("image", image);
  f("triggerModel", triggerModel);
}
