#pragma once
// The service screen's panels and buttons, set on the scene object beside the screen.
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "ownership/performance_button_holder.h"

class CarServiceUIHolder final : public engine::Behaviour {
 public:
  // Panels.
  engine::Ref<GUIGroup> defaultCategoryUI, carNumberUI, slidersUI, basicColorUI, alphaColorUI, basicCategoryUI,
      performanceCategoryUI, carStatsUI, paintUI, repairUI;
  // Category buttons.
  engine::Ref<engine::Button> chasisMaterialButton, wheelsButton, wheelsColorButton, glassColorButton, clirrensButton,
      camberButton, numberButton, doorButton, spoilersButton, policeFlasherButton, mainStroboscopeButton,
      secondaryStroboscopeButton, rearStroboscopeButton, subwooferButton, subwooferColorButton, paintButton,
      repairButton, basicCategoryPaintingButton;
  /// The groups of performance and of police-light buttons.
  engine::Ref<engine::GameObject> perfomance, policeLights;
  /// The enter prompt's button.
  engine::Ref<engine::Button> enterButton;
  // Performance buttons.
  engine::Ref<PerformanceButtonHolder> pistonsButton, cylindersButton, clutchButton, gearBoxButton, exhaustButton,
      fuelSystemButton, airSystemButton, turboButton, brakesButton, weightRedictionButton;

  void Describe(engine::Fields& f) override;
};
