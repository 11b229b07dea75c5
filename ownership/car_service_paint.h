#pragma once
// The paint station: body material and colour, wheel and glass colour, and the decals. Each
// setter previews on the car and selects the item its apply charges for; a body colour is
// charged as the material it is painted on. The decal editor's category keeps the car in paint
// mode, which is left (texture baked, body separated) before the category or the visit ends.
#include "car_model/i_car_service_paint.h"
#include "ownership/car_service_base.h"

class CarServiceCategoriesHolderPaint;
class PaintCarServiceCamera;

class CarServicePaint : public CarServiceBase, public ICarServicePaint {
 public:
  /// Back from the colour category keeps the preview; back from paint bakes first.
  void OnExitCategory() override;
  /// The car's main collider off, so editor rays meet only the paintable body.
  void EnterService() override;
  /// Paint mode left first, then the collider back and the base exit.
  void ExitService() override;

  void SetGlassColor(const engine::Color& color) override;
  /// Ignored while the car is in paint mode.
  void SetChasisMaterial(int index) override;
  void SetChasisColor(const engine::Color& color) override;
  void SetWheelColor(const engine::Color& color) override;
  void Paint(const std::vector<const DecalData*>& decals) override;

  /// Selects the decal item of a category and picture (below -100 the free empty item).
  void RefreshPaintConfig(int category, int texture);
  /// From the material category into its colour category.
  void OnPaintButtonPressed();

  CarServiceCategoriesHolderPaint* Holder() const;
  PaintCarServiceCamera* PaintCamera() const;

 protected:
  bool ReleasesCarBody() const override { return false; }

 private:
  /// Leaves paint mode: bakes the texture and shows the separated body. False when not painting.
  bool StopPainting();
  void SelectFittedMaterialItem();
};
