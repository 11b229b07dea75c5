#pragma once
// The sound station's categories: the subwoofer model and its colour.
#include "ownership/car_service_categories_holder_base.h"

class CarServiceCategoriesHolderSound final : public CarServiceCategoriesHolderBase {
 public:
  engine::Ref<CarServiceCategory> subwoofer, subwooferColor;

  void Describe(engine::Fields& f) override {
    CarServiceCategoriesHolderBase::Describe(f);
    f("subwoofer", subwoofer);
    f("subwooferColor", subwooferColor);
  }
};
