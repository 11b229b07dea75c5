/*
 * Opens the shop panel on a requested tab and pays rewards for watched videos. An enabled shop
 * records itself for its world, and the static Show reaches it through that record. The ad player
 * and the analytics sender are functions set from outside and shared by all worlds. Both offers
 * wrap their payment in a callback and pass it to ShowRewardedAd, which adds the save and the
 * analytics event.
 */
#include "core/shop_behaviour.h"

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/gui_group.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world_local.h"
#include "engine/widgets/toggle.h"

namespace {
// The enabled shop of a world.
struct CurrentShop {
  engine::Ref<ShopBehaviour> shop;
};
ShopBehaviour::RewardedAdPlayer& AdPlayer() {
  // A function-local static is built on first use, so installing a player does not depend on the
  // initialization order of other source files.
  static ShopBehaviour::RewardedAdPlayer player;
  return player;
}
ShopBehaviour::AnalyticsSender& Analytics() {
  static ShopBehaviour::AnalyticsSender sender;
  return sender;
}
}  // namespace

void ShopBehaviour::Describe(engine::Fields& f) {
  f("gui", gui);
  f("coinsTabToggle", coinsTabToggle);
  f("canisterTabToggle", canisterTabToggle);
  f("carsTabToggle", carsTabToggle);
  f("itemsTabToggle", itemsTabToggle);
  f("blueprintsTabToggle", blueprintsTabToggle);
}

void ShopBehaviour::Handlers(engine::HandlerTable& h) {
  h("ShowShop", &ShopBehaviour::ShowShop);
  h("ShowCoinsRewardedAd", &ShopBehaviour::ShowCoinsRewardedAd);
  h("ShowBlueprintsRewardedAd", &ShopBehaviour::ShowBlueprintsRewardedAd);
}

ShopBehaviour* ShopBehaviour::Instance() { return engine::WorldLocal<CurrentShop>().shop.Get(); }

void ShopBehaviour::Show(OpenAction action) {
  if (ShopBehaviour* shop = Instance()) shop->ShowShop(action);
}

void ShopBehaviour::ShowShop(OpenAction action) {
  if (gui) gui->Show();
  engine::Toggle* tab = nullptr;
  switch (action) {
    case OpenAction::ShowCoins: tab = coinsTabToggle.Get(); break;
    case OpenAction::ShowCanister: tab = canisterTabToggle.Get(); break;
    case OpenAction::ShowCars: tab = carsTabToggle.Get(); break;
    case OpenAction::ShowItems: tab = itemsTabToggle.Get(); break;
    case OpenAction::ShowBlueprints: tab = blueprintsTabToggle.Get(); break;
    // None picks no tab, so the panel keeps the tab that was already on.
    default: break;
  }
  if (tab && !tab->IsOn()) tab->SetIsOn(true);
}

void ShopBehaviour::SetRewardedAdPlayer(RewardedAdPlayer player) { AdPlayer() = std::move(player); }

void ShopBehaviour::SetAnalyticsSender(AnalyticsSender sender) { Analytics() = std::move(sender); }

void ShopBehaviour::ShowRewardedAd(std::function<void()> reward) {
  if (!AdPlayer()) {
    engine::Debug::LogWarning("Rewarded video is not available");
    return;
  }
  // The callback owns the reward and captures no shop, so it can run after this method has
  // returned and even after the shop is gone.
  AdPlayer()([reward = std::move(reward)] {
    reward();
    // Saving comes after the payment so that the save can include it.
    GameSaveManager::Save(false);
    // The sender is looked up when the video ends, so one installed while it was playing is still
    // used.
    if (Analytics()) Analytics()("watch_rewarded_ad");
  });
}

void ShopBehaviour::ShowCoinsRewardedAd(int amount) {
  ShowRewardedAd([amount] { PlayerCoins::AddCoins(amount, true); });
}

void ShopBehaviour::ShowBlueprintsRewardedAd(int amount) {
  ShowRewardedAd([amount] { PlayerBlueprints::AddBlueprints(amount, true); });
}

void ShopBehaviour::Awake() {
  if (gui) gui->gameObject().SetActive(false);
}

// Takes this object's own world, which need not be the current one.
void ShopBehaviour::OnEnable() { engine::WorldLocal<CurrentShop>(gameObject().world()).shop.Reset(this); }

void ShopBehaviour::OnDisable() { engine::WorldLocal<CurrentShop>(gameObject().world()).shop.Reset(); }
