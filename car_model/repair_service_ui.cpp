/*
 * Sells a repair for the car on the service screen: it finds the screen once, then on each press
 * looks up the car, checks for damage, takes the coins and starts the repair.
 */
#include "car_model/repair_service_ui.h"

#include "car_model/car_damage.h"
#include "car_model/i_car_service_ui.h"
#include "car_model/tuning_controller.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "engine/object/game_object.h"
#include "engine/widgets/button.h"

void RepairServiceUI::Describe(engine::Fields& f) { f("applyButton", applyButton); }

void RepairServiceUI::Awake() {
  // The screen is kept twice, as the interface to call and as a component reference that OnApply
  // also tests before using it.
  if (auto* screen = GetComponentInParent<ICarServiceUI>(true)) {
    service_ = screen;
    serviceComponent_.Reset(dynamic_cast<engine::Component*>(screen));
  }
  if (applyButton) applyButton->onClick.AddListener(this, &RepairServiceUI::OnApply);
}

void RepairServiceUI::OnEnable() {
  if (applyButton) applyButton->SetInteractable(true);
}

void RepairServiceUI::OnApply() {
  if (!service_ || !serviceComponent_) return;
  TuningController* car = service_->ServicedCar();
  CarDamage* damage = car ? car->GetComponent<CarDamage>() : nullptr;
  // Nothing to repair costs nothing.
  if (!damage || damage->DamageValue() <= 0 || !damage->HasDeformableMeshes()) return;
  // This call takes the price, so it comes after the checks that there is something to repair.
  if (!PlayerCoins::GetCoins(REPAIR_PRICE)) {
    ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
    return;
  }
  damage->Repair();
  service_->PlayDefaultClip(1);
  // Stays off until the next OnEnable, so a second press cannot charge again for the same repair.
  if (applyButton) applyButton->SetInteractable(false);
}
