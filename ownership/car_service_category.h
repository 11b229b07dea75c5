#pragma once
// One category of a service station (wheels, spoilers, turbo ...): the panel that shows it, its
// button's colours, the camera pose, whether the player may orbit, and the car parts it opens.
#include <set>
#include <vector>

#include "driving/car_part_type.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "ownership/service_ui_type.h"

class CarServiceCategory final : public engine::Behaviour {
 public:
  /// The panel of the service screen that shows this category.
  ServiceUIType uiType = ServiceUIType::DefaultCategory;
  /// The button takes selectedButtonColor while the category is open.
  bool dynamicButtonColor = false;
  engine::Color defaultButtonColor = engine::Color::white;
  engine::Color selectedButtonColor = engine::Color::yellow;
  /// The camera's pose in this category.
  engine::Ref<engine::Transform> cameraPos;
  /// Euler angles added to the orbit camera's rotation.
  engine::Vector3 cameraRotationOffset;
  /// The player may orbit the camera here.
  bool useRotation = false;
  /// Opening this category hides the previous one's panel.
  bool hidePreviousCategory = true;
  /// Car parts opened while the category is shown.
  std::vector<CarPartType> partsToInteract;

  void Describe(engine::Fields& f) override;
  /// partsToInteract as a set, built at the first use and kept.
  const std::set<CarPartType>& PartsToInteract();

 private:
  std::set<CarPartType> parts_;
  bool partsBuilt_ = false;
};
