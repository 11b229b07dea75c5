/*
 * Offers the subwoofer grid and its colour picker, and checks at the door whether the car can take
 * a subwoofer. An accepted car goes through the base entry, which sets the car that the Show
 * methods read; for a refused one the prompt goes, a popup appears and the screen's entry is not
 * started. Setters pass the choice to the station and refresh the apply button.
 */
#include "ownership/car_service_ui_actions_sound.h"

#include "car_model/tuning_controller.h"
#include "engine/object/game_object.h"
#include "ownership/car_service_base.h"
#include "ownership/car_service_categories_holder_sound.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_holder.h"
#include "ownership/performance_parts.h"
#include "ui/popup_config.h"
#include "ui/ui_popup.h"

namespace {
constexpr float POPUP_TIME = 8;
constexpr float POPUP_FADE = 0.2f;
}  // namespace

void CarServiceUIActionsSound::Start() { soundService = dynamic_cast<ICarServiceSound*>(service.Get()); }

// Tries the cast again while soundService is null, so it does not depend on Start having run.
ICarServiceSound* CarServiceUIActionsSound::Sound() {
  if (!soundService) soundService = dynamic_cast<ICarServiceSound*>(service.Get());
  return soundService;
}

void CarServiceUIActionsSound::ConfigureUpdateCategoryActions() {
  auto* h = dynamic_cast<CarServiceCategoriesHolderSound*>(CategoriesHolder());
  if (!h) return;
  CarServiceUIActionsBase::ConfigureUpdateCategoryActions();
  Register(h->subwoofer.Get(), [this] { ShowSubwoofer(); });
  Register(h->subwooferColor.Get(), [this] { ShowSubwooferColor(); });
}

void CarServiceUIActionsSound::ConfigureCategoriesUIButtons() {
  auto* h = dynamic_cast<CarServiceCategoriesHolderSound*>(CategoriesHolder());
  if (!h || !uiHolder) return;
  Bind(h->subwoofer.Get(), uiHolder->subwooferButton.Get());
  Bind(h->subwooferColor.Get(), uiHolder->subwooferColorButton.Get());
}

void CarServiceUIActionsSound::OnEnterService() {
  // Asks for the player's car afresh, because the car member is not set until the base entry runs.
  // The enter button's listener calls OnEnterService virtually, so its clicks pass this test too.
  const CarManagerCar record = CarServiceBase::PlayerCar();
  // A record without a tuning controller or a config is refused just like a car lacking the
  // feature.
  if (record.tuningController && record.tuningController->config && record.tuningController->config->subwoofer) {
    CarServiceUIActionsBase::OnEnterService();
    return;
  }
  if (serviceUI && serviceUI->enterServiceUI) serviceUI->enterServiceUI->gameObject().SetActive(false);
  UIPopup::ShowPopup(PopupConfig::Type::CANT_SUBS_ON_CAR, POPUP_TIME, POPUP_FADE);
}

void CarServiceUIActionsSound::ShowSubwoofer() {
  if (!car || !car->config || !serviceUI) return;
  engine::Ref<CarServiceUIActionsSound> self(this);
  serviceUI->CreateBaseConfigs(ConfigItems(car->config->subwooferConfigs),
                               [self](int i) { if (self) self->SetSubwoofer(i); }, car->currentState.subwoofer,
                               car->savedState.subwoofer, false, car->config->defaultSubwoofer, false);
}

void CarServiceUIActionsSound::ShowSubwooferColor() {
  if (!car || !serviceUI) return;
  engine::Ref<CarServiceUIActionsSound> self(this);
  serviceUI->CrateColorCategory([self](engine::Color c) { if (self) self->SetSubwooferColor(c); },
                                car->currentState.subwoowerColor);
}

void CarServiceUIActionsSound::SetSubwoofer(int index) {
  if (ICarServiceSound* s = Sound()) s->SetSubwoofer(index);
  if (serviceUI) serviceUI->UpdateServiceButton();
  // Comes after the station call so the grid is built from the new currentState; the colour setter
  // has no such step and leaves its picker in place.
  ShowSubwoofer();
}

void CarServiceUIActionsSound::SetSubwooferColor(const engine::Color& color) {
  if (ICarServiceSound* s = Sound()) s->SetSubwooferColor(color);
  if (serviceUI) serviceUI->UpdateServiceButton();
}
