#pragma once
// A station's categories. Which subclass a station's holder is decides its buttons, actions and
// checks; the base holds only the category shown on entry and after leaving any other.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "ownership/car_service_category.h"

class CarServiceCategoriesHolderBase : public engine::Behaviour {
 public:
  engine::Ref<CarServiceCategory> defaultCategory;

  void Describe(engine::Fields& f) override { f("defaultCategory", defaultCategory); }
};
