#include "ownership/car_show_room.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void CarShowRoom::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("carSpawnPlace", carSpawnPlace);
}
