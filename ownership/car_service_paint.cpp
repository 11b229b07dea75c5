/*
 * Previews paint on the car and manages the decal editor around the base's visit. Material, body
 * colour, wheel colour and glass colour each select an item as they are previewed, while decals
 * are drawn by Paint and their item is chosen separately by RefreshPaintConfig. Body colour is a
 * step inside the material category, so leaving it leads back there. Leaving the decal editor or
 * the station first stops any painting in progress.
 */
#include "ownership/car_service_paint.h"

#include "car_model/car_paintable.h"
#include "car_model/paint_tuning.h"
#include "car_model/tuning_controller.h"
#include "core/coroutine_utility.h"
#include "driving/car_behaviour.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "ownership/car_service_categories_holder_paint.h"
#include "ownership/car_service_category.h"
#include "ownership/paint_car_service_camera.h"

// None when the station's holder is unset or of another kind, so callers check the result.
CarServiceCategoriesHolderPaint* CarServicePaint::Holder() const {
  return dynamic_cast<CarServiceCategoriesHolderPaint*>(carServiceCategories.Get());
}

PaintCarServiceCamera* CarServicePaint::PaintCamera() const {
  return dynamic_cast<PaintCarServiceCamera*>(serviceCamera.Get());
}

// Uses the material in currentState, which may be a preview not yet stored. SetChasisColor calls
// it as well, since a body colour has no item of its own and is charged as the material under it.
void CarServicePaint::SelectFittedMaterialItem() {
  if (!car_ || !car_->config) return;
  const auto& items = car_->config->chasisMaterialConfigs;
  const int index = car_->currentState.chasisMaterial;
  Select(index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)] : nullptr);
}

void CarServicePaint::SetChasisMaterial(int index) {
  if (!car_ || !car_->config) return;
  // The combined paint body is not the one a material goes on.
  if (car_->PaintTuning() && car_->PaintTuning()->IsPainting()) return;
  car_->SetChasisMaterial(index);
  SelectFittedMaterialItem();
  PlayClip(paintClip, paintVolume);
}

void CarServicePaint::SetChasisColor(const engine::Color& color) {
  if (!car_ || !car_->config) return;
  car_->SetChasisColor(color);
  SelectFittedMaterialItem();
  PlayClip(paintClip, paintVolume);
}

void CarServicePaint::SetWheelColor(const engine::Color& color) {
  if (!car_ || !car_->config) return;
  car_->SetWheelColor(color);
  Select(&car_->config->wheelColorConfig);
  PlayClip(paintClip, paintVolume);
}

void CarServicePaint::SetGlassColor(const engine::Color& color) {
  if (!car_ || !car_->config) return;
  car_->SetGlassColor(color);
  Select(&car_->config->glassColorConfig);
  PlayClip(paintClip, paintVolume);
}

// Needs no config because it selects nothing.
void CarServicePaint::Paint(const std::vector<const DecalData*>& decals) {
  if (!car_) return;
  car_->Paint(decals);
  PlayClip(paintClip, paintVolume);
}

void CarServicePaint::RefreshPaintConfig(int category, int texture) {
  if (!car_ || !car_->config) return;
  Select(car_->config->paintConfig.GetConfig(category, texture));
}

// With material 2 saved and 2 current, the selection is cleared; with 3 current, item 3 stays
// selected. Picking a colour afterwards selects the material's item again.
void CarServicePaint::OnPaintButtonPressed() {
  CarServiceCategoriesHolderPaint* holder = Holder();
  if (!holder || !car_ || !activeCategory() || activeCategory() != holder->chasisMaterial.Get()) return;
  // The fitted material costs nothing yet; a changed one stays selected and the colour is
  // charged as that material. Not a category switch: nothing previewed is dropped.
  if (car_->currentState.chasisMaterial == car_->savedState.chasisMaterial) Select(nullptr);
  ChangeServiceCategory(holder->chasisColor.Get());
}

// Returns true only if painting was under way, and then puts the body back to its separated form
// after the paint has stopped.
bool CarServicePaint::StopPainting() {
  if (!car_) return false;
  class PaintTuning* painting = car_->PaintTuning();
  if (!painting || !painting->IsPainting()) return false;
  painting->StopPaint();
  if (currentCar().behaviour) currentCar().behaviour->SetChasis(CarBehaviour::ChasisType::SEPARATED);
  return true;
}

void CarServicePaint::OnExitCategory() {
  CarServiceCategoriesHolderPaint* holder = Holder();
  CarServiceCategory* active = activeCategory();
  if (holder && active && active == holder->chasisColor.Get()) {
    // Goes back one step without the base's exit, which would drop the material and colour
    // preview.
    ChangeServiceCategory(holder->chasisMaterial.Get());
    return;
  }
  if (holder && active && active == holder->paint.Get()) {
    StopPainting();
    // The base's exit is handed to a coroutine, so the Ref guards against a station destroyed by
    // then and car_ against a visit already over. The qualified call avoids this override, which
    // would find the decal category still active and schedule itself again.
    engine::Ref<CarServicePaint> self(this);
    CoroutineUtility::Do(*this, [self] {
      if (self && self->car_) self->CarServiceBase::OnExitCategory();
    }, 0);
    return;
  }
  CarServiceBase::OnExitCategory();
}

void CarServicePaint::EnterService() {
  // The base goes first because it takes the car in; without one there is nothing to set up.
  CarServiceBase::EnterService();
  if (!car_) return;
  if (currentCar().behaviour) currentCar().behaviour->SetColliderEnabled(false);
  PaintCarServiceCamera* camera = PaintCamera();
  // The camera is given the paintable mesh's collider, while the car's own colliders stay off
  // until exit.
  if (camera && car_->Paintable()) camera->CurrentCollider.Reset(car_->Paintable()->MeshCollider());
}

void CarServicePaint::ExitService() {
  if (!car_) return;
  // Leaving from the decal editor: the bake and the separated body come first, so the base
  // exit's revert repaints the saved decals on the real body.
  StopPainting();
  if (currentCar().behaviour) currentCar().behaviour->SetColliderEnabled(true);
  // This station keeps the body held during the visit, so it is let loose here, before the base
  // ends the visit.
  if (currentCar().rigidbody) currentCar().rigidbody->isKinematic = false;
  CarServiceBase::ExitService();
  if (PaintCarServiceCamera* camera = PaintCamera()) camera->CurrentCollider.Reset();
}
