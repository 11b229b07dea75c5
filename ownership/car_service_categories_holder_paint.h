#pragma once
// The paint station's categories: body material (its colour opens from it), wheel colour, the
// decal editor and glass colour.
#include "ownership/car_service_categories_holder_base.h"

class CarServiceCategoriesHolderPaint final : public CarServiceCategoriesHolderBase {
 public:
  engine::Ref<CarServiceCategory> chasisMaterial, chasisColor, wheelsColor, paint, glassColor;

  void Describe(engine::Fields& f) override {
    CarServiceCategoriesHolderBase::Describe(f);
    f("chasisMaterial", chasisMaterial);
    f("chasisColor", chasisColor);
    f("wheelsColor", wheelsColor);
    f("paint", paint);
    f("glassColor", glassColor);
  }
};
