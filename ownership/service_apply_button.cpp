/*
 * Routes a click on the apply button either to an action set by the panel or to the service screen
 * above.
 */
#include "ownership/service_apply_button.h"

#include "engine/object/game_object.h"
#include "ownership/car_service_ui.h"

void ServiceApplyButton::Describe(engine::Fields& f) {
  f("price", price);
  f("textCoin", textCoin);
  f("ad", ad);
  f("blueprints", blueprints);
  f("textBlueprint", textBlueprint);
}

void ServiceApplyButton::Awake() {
  CarServiceUI* ui = GetComponentInParent<CarServiceUI>(true);
  if (!ui || !button()) return;
  engine::Ref<CarServiceUI> screen(ui);
  engine::Ref<ServiceApplyButton> self(this);
  // The action is looked up at click time, so one set after Awake still replaces the screen's
  // apply; the references are tested first.
  button()->onClick.AddListener([screen, self] {
    if (self && self->action_)
      self->action_();
    else if (screen)
      screen->OnApplyPressed();
  });
}

engine::Button* ServiceApplyButton::button() {
  if (!button_) button_.Reset(GetComponent<engine::Button>());
  return button_.Get();
}
