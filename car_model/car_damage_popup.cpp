/*
 * Asks the player once about car damage and carries the answer out. OpenPopup parks the caller's
 * action on the scene's notice; EnableCarDamage spreads the answer, stores the flag that keeps
 * OpenPopup quiet from then on, hides the panel and runs the action.
 */
#include "car_model/car_damage_popup.h"

#include "car_model/car_damage.h"
#include "car_model/damage_settings.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "engine/runtime/world.h"
#include "engine/store/key_value_store.h"

void CarDamagePopup::Describe(engine::Fields& f) { f("group", group); }

void CarDamagePopup::Handlers(engine::HandlerTable& h) { h("EnableCarDamage", &CarDamagePopup::EnableCarDamage); }

bool CarDamagePopup::Answered() { return engine::KeyValueStore::Instance().GetInt(DAMADE_POPUP_TAG, 0) == 1; }

void CarDamagePopup::OpenPopup(std::function<void()> action) {
  // Once answered, the action is dropped without being run, so a caller must not count on it.
  if (Answered()) return;
  auto* popup = engine::FindObjectOfType<CarDamagePopup>(true);
  if (!popup) return;
  popup->action_ = std::move(action);
  if (popup->group) popup->group->Show();
}

void CarDamagePopup::EnableCarDamage(bool enable) {
  if (auto* setting = engine::FindObjectOfType<DamageSettings>(true)) setting->SetEnabled(enable);
  GlobalEvents::OnCarDamageFirst(enable);
  CarDamage::DamageEnable = enable;
  engine::KeyValueStore::Instance().SetInt(DAMADE_POPUP_TAG, 1);
  if (group) group->Hide();
  // Taken out first: the follow-up may open another notice.
  std::function<void()> action = std::move(action_);
  action_ = nullptr;
  if (action) action();
}
