#pragma once
// The paint station's category actions: the body material grid (with the button into its colour
// category), the three colour pickers and the decal editor, each on the shared service screen.
#include <vector>

#include "car_model/i_car_service_paint.h"
#include "ownership/car_service_ui_actions_base.h"

class CarServicePaint;

class CarServiceUIActionsPaint : public CarServiceUIActionsBase, public ICarServicePaint {
 public:
  /// The station seen through its paint operations; taken at the first frame.
  ICarServicePaint* paintService = nullptr;

  /// Takes the station and binds the screen's painting button to OnPaintButtonPressed.
  void Start() override;

  void ShowChasisMaterials();
  void ShowChasisColor();
  void ShowWheelsColor();
  void ShowGlassColor();
  /// Paint mode on, then the decal editor on the car's paintable texture.
  void ShowPaint();

  // Forwarded to the station; the apply button follows.
  void SetGlassColor(const engine::Color& color) override;
  void SetChasisMaterial(int index) override;
  void SetChasisColor(const engine::Color& color) override;
  void SetWheelColor(const engine::Color& color) override;
  void Paint(const std::vector<const DecalData*>& decals) override;
  /// The editor's refresh: the station selects the decal item, the apply button follows.
  void RefreshConfig(int category, int texture);
  void OnPaintButtonPressed();

 protected:
  void ConfigureUpdateCategoryActions() override;
  void ConfigureCategoriesUIButtons() override;

 private:
  ICarServicePaint* Service();
  CarServicePaint* Station();
  /// The painting button shows exactly when the previewed material takes a colour.
  void ShowPaintingButton();
  void RefreshApply();
};
