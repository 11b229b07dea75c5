/*
 * Fills and shows the resale panel, then passes the player's yes or no to the callback given to
 * Show. Sell and Close both use that stored callback; Sell empties it first, so the Close it ends
 * with cannot add a no. While the object is enabled, the event for going online also leads into
 * Close. The online button is off from Show until Close.
 */
#include "ownership/car_seller_ui.h"

#include "car_model/car_state.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/player_money.h"
#include "core/text_localization.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_rebuilder.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

void CarSellerUI::Describe(engine::Fields& f) {
  f("carImage", carImage);
  f("carNameText", carNameText);
  f("carPriceCoins", carPriceCoins);
  f("carPriceCoinsText", carPriceCoinsText);
  f("carPriceBlueprints", carPriceBlueprints);
  f("carPriceBlueprintsText", carPriceBlueprintsText);
  f("ui", ui);
  f("preloader", preloader);
  f("availableUI", availableUI);
  f("unavailableUI", unavailableUI);
  f("onlineButton", onlineButton);
}

void CarSellerUI::Handlers(engine::HandlerTable& h) {
  h("Sell", &CarSellerUI::Sell);
  h("Close", &CarSellerUI::Close);
}

void CarSellerUI::Awake() {
  // Activation inside ui->Show can run this first wake; without the flag the panel would switch
  // itself off while being shown.
  if (!showing_) gameObject().SetActive(false);
}

void CarSellerUI::OnEnable() {
  GlobalEvents::onConnectMultiplayePressed.Subscribe(this, &CarSellerUI::Close);
}

void CarSellerUI::OnDisable() {
  GlobalEvents::onConnectMultiplayePressed.Unsubscribe(this, &CarSellerUI::Close);
}

namespace {
void SetRow(engine::GameObject* row, engine::Text* label, std::int32_t amount) {
  // A zero amount hides the row and leaves the old text in its label: 500 coins and 0 blueprints
  // show only the coin row.
  if (row) row->SetActive(amount != 0);
  if (label && amount != 0) label->text = PlayerMoney::Format(amount);
}
}  // namespace

void CarSellerUI::Show(const CarState& car, const CarSeller::FullPrice& price, bool canSell,
                       std::function<void(bool)> callback) {
  if (carNameText) carNameText->text = TextLocalization::Localize(car.id);
  if (carImage) carImage->sprite = car.icon;
  SetRow(carPriceCoins.Get(), carPriceCoinsText.Get(), price.money);
  SetRow(carPriceBlueprints.Get(), carPriceBlueprintsText.Get(), price.blueprints);
  if (availableUI) availableUI->SetActive(canSell);
  if (unavailableUI) unavailableUI->SetActive(!canSell);
  onSellResult = std::move(callback);
  // The rows just switched: lay them out before the panel's first frame.
  if (ui)
    if (auto* rect = ui->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  showing_ = true;
  if (ui) ui->Show();
  showing_ = false;
  if (onlineButton) onlineButton->SetInteractable(false);
}

void CarSellerUI::Sell() {
  // Taken out before the call, so neither the callback nor the Close below finds it again. The
  // explicit null is needed because a moved-from std::function has no guaranteed state.
  std::function<void(bool)> callback = std::move(onSellResult);
  onSellResult = nullptr;
  if (callback) callback(true);
  Close();
}

void CarSellerUI::Close() {
  // The callback stays: every close answers no again.
  if (onSellResult) {
    // A copy is called, so the running function survives if it replaces or clears onSellResult.
    std::function<void(bool)> callback = onSellResult;
    callback(false);
  }
  if (ui && ui->IsShown()) ui->Hide();  // a second close makes no second hide sound
  if (onlineButton) onlineButton->SetInteractable(true);
}
