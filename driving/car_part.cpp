#include "driving/car_part.h"

#include "engine/reflect/fields.h"

void CarPart::Awake() { interactive_ = GetComponent<InteractiveCarPart>(); }

void CarPart::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("type", type);
}
