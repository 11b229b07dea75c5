/*
 * Each setter previews its part on the car, selects the config to be charged and plays a clip; the
 * camera override adjusts the view the base has just set.
 */
#include "ownership/car_service_sound.h"

#include "car_model/tuning_controller.h"
#include "ownership/car_service_camera.h"
#include "ownership/car_service_categories_holder_sound.h"

void CarServiceSound::SetCamera() {
  CarServiceBase::SetCamera();
  auto* holder = dynamic_cast<CarServiceCategoriesHolderSound*>(carServiceCategories.Get());
  CarServiceCategory* active = activeCategory();
  if (!holder || !active || !car_ || !serviceCamera || !active->cameraPos) return;
  if (active != holder->subwoofer.Get() && active != holder->subwooferColor.Get()) return;
  if (!car_->config->frontTrunk) return;
  const engine::Vector3 euler = active->cameraPos->EulerAngles();
  // Half a turn of yaw: a camera position at 90 degrees is viewed from 270.
  serviceCamera->SetAngle(euler.x, euler.y + 180);
}

void CarServiceSound::SetSubwoofer(int index) {
  if (!car_ || !car_->config) return;
  car_->SetSubwoofer(index);
  const auto& list = car_->config->subwooferConfigs;
  // An index outside the list still reaches the car but selects no item, so nothing stale stays
  // selected.
  Select(index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr);
  PlayClip(defaultClip, defaultVolume);
}

void CarServiceSound::SetSubwooferColor(const engine::Color& color) {
  if (!car_ || !car_->config) return;
  car_->SetSubwooferColor(color);
  Select(&car_->config->subwooferColorConfig);
  PlayClip(paintClip, paintVolume);
}
