#pragma once
// The sound station's category actions: the subwoofer grid and its colour picker; a car with no
// place for a subwoofer is turned away at the door.
#include "car_model/i_car_service_sound.h"
#include "ownership/car_service_ui_actions_base.h"

class CarServiceUIActionsSound : public CarServiceUIActionsBase {
 public:
  /// The station seen as a sound one; none for another kind.
  ICarServiceSound* soundService = nullptr;

  void Start() override;
  /// A car without the subwoofer feature gets the popup and stays outside.
  void OnEnterService() override;

  void ShowSubwoofer();
  void ShowSubwooferColor();
  virtual void SetSubwoofer(int index);
  virtual void SetSubwooferColor(const engine::Color& color);

 protected:
  void ConfigureUpdateCategoryActions() override;
  void ConfigureCategoriesUIButtons() override;

 private:
  ICarServiceSound* Sound();
};
