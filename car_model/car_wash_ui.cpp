/*
 * Runs an offer as a two-step exchange over shared state: Open stores the currency, price and two
 * callbacks and shows the panel, and Washing later settles exactly what was stored. Washing asks
 * the callbacks first, then takes payment, then runs the wash. While enabled, the panel also
 * reacts to two global events, one closing the offer and one hiding it when the player leaves the
 * car.
 */
#include "car_model/car_wash_ui.h"

#include "core/global_events.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/player_money.h"
#include "core/shop_behaviour.h"
#include "engine/reflect/type_registry.h"

void CarWashUI::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("ui", ui);
  f("preloader", preloader);
  f("coinsPanel", coinsPanel);
  f("blueprintsPanel", blueprintsPanel);
  f("coinsText", coinsText);
  f("blueprintsText", blueprintsText);
  f("onlineButton", onlineButton);
}

void CarWashUI::Handlers(engine::HandlerTable& h) {
  h("Washing", &CarWashUI::Washing);
  h("Close", &CarWashUI::Close);
}

void CarWashUI::Awake() {
  if (ui) ui->gameObject().SetActive(false);
}

void CarWashUI::OnEnable() {
  GlobalEvents::onConnectMultiplayePressed.Subscribe(this, &CarWashUI::Close);
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarWashUI::OnPlayerInCarStateChanged);
}

void CarWashUI::OnDisable() {
  GlobalEvents::onConnectMultiplayePressed.Unsubscribe(this, &CarWashUI::Close);
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarWashUI::OnPlayerInCarStateChanged);
}

void CarWashUI::Open(LockType type, std::int32_t amount, std::function<void()> onResult, std::function<bool()> canRun) {
  const bool money = type == LockType::MONEY;
  const bool blueprints = type == LockType::BLUEPRINTS;
  if (coinsPanel) coinsPanel->SetActive(money);
  if (blueprintsPanel) blueprintsPanel->SetActive(blueprints);
  if (money && coinsText) coinsText->text = PlayerMoney::Format(amount);
  if (blueprints && blueprintsText) blueprintsText->text = PlayerMoney::Format(amount);
  lockType = type;
  price = amount;
  onWashResult = std::move(onResult);
  canWash = std::move(canRun);
  if (ui) ui->Show();
  OnOffOnline(false);
}

void CarWashUI::Close() {
  if (ui) ui->Hide();
  OnOffOnline(true);
}

void CarWashUI::Washing() {
  // Nothing is charged for a wash that would not run (another one is running, no car).
  if (!onWashResult || (canWash && !canWash())) {
    Close();
    return;
  }
  // Any type other than MONEY is charged in blueprints.
  const bool money = lockType == LockType::MONEY;
  const bool paid = money ? PlayerCoins::GetCoins(price) : PlayerBlueprints::GetBlueprints(price);
  if (!paid) {
    // The offer and its callback stay in place, so the button can be pressed again once the
    // balance is enough.
    ShopBehaviour::Show(money ? ShopBehaviour::OpenAction::ShowCoins : ShopBehaviour::OpenAction::ShowBlueprints);
    return;
  }
  auto result = std::move(onWashResult);
  // A moved-from std::function has an unspecified value, so the explicit null is what makes the
  // check at the top refuse a second press. Clearing before the call also covers a callback that
  // re-enters Washing.
  onWashResult = nullptr;
  result();
  Close();
}

void CarWashUI::OnOffOnline(bool enable) {
  if (onlineButton) onlineButton->SetInteractable(enable);
}

void CarWashUI::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar*) {
  if (!inCar && ui) ui->Hide();
}
