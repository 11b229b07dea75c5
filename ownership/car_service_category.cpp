/*
 * Describes a category's settings and turns its list of car parts into a set on demand.
 */
#include "ownership/car_service_category.h"

void CarServiceCategory::Describe(engine::Fields& f) {
  f("uiType", uiType);
  f("dynamicButtonColor", dynamicButtonColor);
  f("defaultButtonColor", defaultButtonColor);
  f("selectedButtonColor", selectedButtonColor);
  f("cameraPos", cameraPos);
  f("cameraRotationOffset", cameraRotationOffset);
  f("useRotation", useRotation);
  f("hidePreviousCategory", hidePreviousCategory);
  f("partsToInteract", partsToInteract);
}

const std::set<CarPartType>& CarServiceCategory::PartsToInteract() {
  // The flag, not the set's size, marks the work as done: later changes to partsToInteract are not
  // picked up.
  if (!partsBuilt_) {
    parts_.insert(partsToInteract.begin(), partsToInteract.end());
    partsBuilt_ = true;
  }
  return parts_;
}
