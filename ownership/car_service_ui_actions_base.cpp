/*
 * Ties a station's categories to the shared service screen and carries a visit from the enter
 * prompt to the hiding of the screen. Awake fills updateCategoryActionsMap and then binds the
 * buttons; UpdateCategoryUI later looks the opened category up in that map. OnPlayerInCarService
 * arms the enter button, whose click leads to OnEnterService, which sets the car that show
 * operations read until Hide drops it.
 */
#include "ownership/car_service_ui_actions_base.h"

#include "car_model/tuning_controller.h"
#include "engine/object/game_object.h"
#include "engine/widgets/button.h"
#include "ownership/car_service_base.h"
#include "ownership/car_service_categories_holder_base.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_holder.h"

void CarServiceUIActionsBase::Describe(engine::Fields& f) {
  f("serviceUI", serviceUI);
  f("service", service);
  f("uiHolder", uiHolder);
}

void CarServiceUIActionsBase::Handlers(engine::HandlerTable& h) {
  h("OnEnterService", &CarServiceUIActionsBase::OnEnterService);
}

void CarServiceUIActionsBase::Awake() {
  ConfigureUpdateCategoryActions();
  ConfigureCategoriesUIButtons();
}

CarServiceCategoriesHolderBase* CarServiceUIActionsBase::CategoriesHolder() const {
  return service ? service->carServiceCategories.Get() : nullptr;
}

void CarServiceUIActionsBase::ConfigureUpdateCategoryActions() {
  // The entry holds an empty function, so the category is known yet opens nothing.
  if (CarServiceCategoriesHolderBase* holder = CategoriesHolder())
    if (holder->defaultCategory) updateCategoryActionsMap[holder->defaultCategory.Get()] = nullptr;
}

void CarServiceUIActionsBase::Register(CarServiceCategory* category, std::function<void()> show) {
  if (category) updateCategoryActionsMap[category] = std::move(show);
}

void CarServiceUIActionsBase::Bind(CarServiceCategory* category, engine::Button* button) {
  if (category && button && serviceUI && service) serviceUI->AddButton(*category, *button, *service);
}

void CarServiceUIActionsBase::UpdateCategoryUI(CarServiceCategory* category) {
  auto it = updateCategoryActionsMap.find(category);
  // Both tests count: an unregistered category has no entry, and calling the default category's
  // empty function would throw std::bad_function_call.
  if (it != updateCategoryActionsMap.end() && it->second) it->second();
}

void CarServiceUIActionsBase::OnPlayerInCarService(bool isPlayerIn) {
  if (serviceUI && serviceUI->enterServiceUI) serviceUI->enterServiceUI->SetVisible(isPlayerIn);
  if (!uiHolder || !uiHolder->enterButton) return;
  // Cleared on entering and on leaving alike, so repeated entries leave one listener and leaving
  // removes the binding.
  uiHolder->enterButton->onClick.RemoveAllListeners();
  if (!isPlayerIn) return;
  engine::Ref<CarServiceUIActionsBase> self(this);
  uiHolder->enterButton->onClick.AddListener([self] {
    if (self) self->OnEnterService();
  });
}

void CarServiceUIActionsBase::OnEnterService() {
  CarManagerCar record = CarServiceBase::PlayerCar();
  car = record.tuningController;
  if (serviceUI) serviceUI->OnEnterService(service.Get(), car.Get());
}

void CarServiceUIActionsBase::Hide() {
  car.Reset();
  if (serviceUI) serviceUI->Hide();
}
