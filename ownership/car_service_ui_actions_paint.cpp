/*
 * Runs the paint station's part of the service screen: a material grid, colour pickers and the
 * decal editor. The Show methods fill the screen from the car and give it callbacks to the setters
 * here, which forward to the station and then refresh the apply button. Interface operations go
 * through Service; those that need the concrete CarServicePaint go through Station. The body
 * colour has no category button bound here: the painting button, updated with the material grid,
 * calls the station instead.
 */
#include "ownership/car_service_ui_actions_paint.h"

#include "car_model/car_material_settings.h"
#include "car_model/material_config.h"
#include "car_model/paint_tuning.h"
#include "car_model/tuning_controller.h"
#include "engine/object/game_object.h"
#include "engine/widgets/button.h"
#include "ownership/car_service_categories_holder_paint.h"
#include "ownership/car_service_paint.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_holder.h"
#include "ownership/performance_parts.h"

void CarServiceUIActionsPaint::Start() {
  paintService = dynamic_cast<ICarServicePaint*>(service.Get());
  if (!uiHolder || !uiHolder->basicCategoryPaintingButton) return;
  engine::Button& button = *uiHolder->basicCategoryPaintingButton;
  // Cleared first, so this listener is the one left on the button however many were there before.
  button.onClick.RemoveAllListeners();
  engine::Ref<CarServiceUIActionsPaint> self(this);
  button.onClick.AddListener([self] {
    if (self) self->OnPaintButtonPressed();
  });
}

// Casts again while paintService is null, so calls made before Start work too; once found, the
// pointer is kept.
ICarServicePaint* CarServiceUIActionsPaint::Service() {
  if (!paintService) paintService = dynamic_cast<ICarServicePaint*>(service.Get());
  return paintService;
}

// Null both for no station and for one that implements the interface without being a
// CarServicePaint, so callers test the result.
CarServicePaint* CarServiceUIActionsPaint::Station() { return dynamic_cast<CarServicePaint*>(Service()); }

void CarServiceUIActionsPaint::ConfigureUpdateCategoryActions() {
  auto* h = dynamic_cast<CarServiceCategoriesHolderPaint*>(CategoriesHolder());
  if (!h) return;
  CarServiceUIActionsBase::ConfigureUpdateCategoryActions();
  Register(h->chasisColor.Get(), [this] { ShowChasisColor(); });
  Register(h->chasisMaterial.Get(), [this] { ShowChasisMaterials(); });
  Register(h->wheelsColor.Get(), [this] { ShowWheelsColor(); });
  Register(h->paint.Get(), [this] { ShowPaint(); });
  Register(h->glassColor.Get(), [this] { ShowGlassColor(); });
}

void CarServiceUIActionsPaint::ConfigureCategoriesUIButtons() {
  auto* h = dynamic_cast<CarServiceCategoriesHolderPaint*>(CategoriesHolder());
  if (!h || !uiHolder) return;
  Bind(h->chasisMaterial.Get(), uiHolder->chasisMaterialButton.Get());
  Bind(h->wheelsColor.Get(), uiHolder->wheelsColorButton.Get());
  Bind(h->paint.Get(), uiHolder->paintButton.Get());
  Bind(h->glassColor.Get(), uiHolder->glassColorButton.Get());
}

void CarServiceUIActionsPaint::RefreshApply() {
  if (serviceUI) serviceUI->UpdateServiceButton();
}

void CarServiceUIActionsPaint::ShowPaintingButton() {
  // When something is missing, the button keeps the visibility it had.
  if (!uiHolder || !uiHolder->basicCategoryPaintingButton || !car || !car->config) return;
  const auto& items = car->config->chasisMaterialConfigs;
  const int i = car->currentState.chasisMaterial;
  // An index outside the list hides the button, and a material without settings counts as
  // colourable. With three materials, -1 and 3 hide it, while 1 shows it if its materialSettings
  // is empty or has colorable set. The range test comes first and guards both lookups.
  const bool colorable = i >= 0 && i < static_cast<int>(items.size()) &&
                         (!items[static_cast<std::size_t>(i)].materialSettings ||
                          items[static_cast<std::size_t>(i)].materialSettings->colorable);
  uiHolder->basicCategoryPaintingButton->gameObject().SetActive(colorable);
}

void CarServiceUIActionsPaint::ShowChasisMaterials() {
  if (!car || !car->config || !serviceUI) return;
  engine::Ref<CarServiceUIActionsPaint> self(this);
  serviceUI->CreateBaseConfigs(ConfigItems(car->config->chasisMaterialConfigs),
                               [self](int i) { if (self) self->SetChasisMaterial(i); }, car->currentState.chasisMaterial,
                               car->savedState.chasisMaterial, false, car->config->defaultChasisMaterial, false);
  // Follows each build of the grid, so a click that previews another material also updates the
  // button, through SetChasisMaterial.
  ShowPaintingButton();
}

void CarServiceUIActionsPaint::ShowChasisColor() {
  if (!car || !serviceUI) return;
  engine::Ref<CarServiceUIActionsPaint> self(this);
  serviceUI->CrateColorCategory([self](engine::Color c) { if (self) self->SetChasisColor(c); },
                                car->currentState.chasisColor);
}

void CarServiceUIActionsPaint::ShowWheelsColor() {
  if (!car || !serviceUI) return;
  engine::Ref<CarServiceUIActionsPaint> self(this);
  serviceUI->CrateColorCategory([self](engine::Color c) { if (self) self->SetWheelColor(c); },
                                car->currentState.wheelColor);
}

void CarServiceUIActionsPaint::ShowGlassColor() {
  if (!car || !serviceUI) return;
  engine::Ref<CarServiceUIActionsPaint> self(this);
  serviceUI->CrateColorCategory([self](engine::Color c) { if (self) self->SetGlassColor(c); },
                                car->currentState.glassColor);
}

void CarServiceUIActionsPaint::ShowPaint() {
  if (!car || !serviceUI || !car->PaintTuning()) return;
  // Called before the editor is created, since its return value is the texture handed over; the
  // test above keeps a car without PaintTuning from getting here.
  engine::PaintableTexture* texture = car->PaintTuning()->StartPaint();
  CarServicePaint* station = Station();
  engine::Ref<CarServiceUIActionsPaint> self(this);
  serviceUI->CreatePaintCategory(
      [self](const std::vector<const DecalData*>& decals) { if (self) self->Paint(decals); },
      [self](int category, int brush) { if (self) self->RefreshConfig(category, brush); },
      station ? station->serviceCamera.Get() : nullptr, texture);
}

void CarServiceUIActionsPaint::SetChasisMaterial(int index) {
  if (ICarServicePaint* s = Service()) s->SetChasisMaterial(index);
  RefreshApply();
  // Last, since the grid reads its selection from currentState, which the station call may have
  // changed.
  ShowChasisMaterials();
}

void CarServiceUIActionsPaint::SetChasisColor(const engine::Color& color) {
  if (ICarServicePaint* s = Service()) s->SetChasisColor(color);
  // The picker is not shown again, so the one that made the call stays as it is.
  RefreshApply();
}

void CarServiceUIActionsPaint::SetWheelColor(const engine::Color& color) {
  if (ICarServicePaint* s = Service()) s->SetWheelColor(color);
  RefreshApply();
}

void CarServiceUIActionsPaint::SetGlassColor(const engine::Color& color) {
  if (ICarServicePaint* s = Service()) s->SetGlassColor(color);
  RefreshApply();
}

void CarServiceUIActionsPaint::Paint(const std::vector<const DecalData*>& decals) {
  if (ICarServicePaint* s = Service()) s->Paint(decals);
  RefreshApply();
}

void CarServiceUIActionsPaint::RefreshConfig(int category, int texture) {
  // The second number is the editor's brush: ShowPaint's callback passes its pair straight
  // through, so category 2 with brush 5 arrives here as 2 and 5.
  if (CarServicePaint* s = Station()) s->RefreshPaintConfig(category, texture);
  RefreshApply();
}

void CarServiceUIActionsPaint::OnPaintButtonPressed() {
  // With a station of another kind the press does nothing.
  if (CarServicePaint* s = Station()) s->OnPaintButtonPressed();
}
