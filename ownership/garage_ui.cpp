/*
 * Drives the garage panels from three class-wide garage events and two buttons. The player's
 * arrival sets attachedGarage, which both buttons act on, and leaving clears it. Buying and
 * opening go through the garage, and the events it raises bring the panels up to date, so a change
 * made elsewhere reaches them too.
 */
#include "ownership/garage_ui.h"

#include "core/gui_group.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/player_money.h"
#include "core/shop_behaviour.h"
#include "core/text_localization.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ownership/garage.h"

void GarageUI::OnEnable() {
  // Switched off before subscribing, so no panel left on from earlier shows until an event asks
  // for it.
  for (GUIGroup* panel : {locked.Get(), openGarageUI.Get(), garageUnlocked.Get()})
    if (panel) panel->gameObject().SetActive(false);
  Garage::onGarageUnlocked.Subscribe(this, &GarageUI::OnGarageUnlocked);
  Garage::onPlayerInGarageStateChanged.Subscribe(this, &GarageUI::OnPlayerInGarageStateChanged);
  Garage::onGarageOpenStateChanged.Subscribe(this, &GarageUI::OnGarageOpenStateChanged);
}

void GarageUI::OnDisable() {
  Garage::onGarageUnlocked.Unsubscribe(this, &GarageUI::OnGarageUnlocked);
  Garage::onPlayerInGarageStateChanged.Unsubscribe(this, &GarageUI::OnPlayerInGarageStateChanged);
  Garage::onGarageOpenStateChanged.Unsubscribe(this, &GarageUI::OnGarageOpenStateChanged);
}

void GarageUI::OnPlayerInGarageStateChanged(Garage* garage, bool inside) {
  if (!inside) {
    // Both buttons do nothing to a garage from here on. The unlocked popup is left alone because
    // it hides itself.
    attachedGarage.Reset();
    if (openGarageUI) openGarageUI->Hide();
    if (locked) locked->Hide();
    return;
  }
  if (!garage) return;
  attachedGarage.Reset(garage);
  if (!garage->Unlocked()) {
    if (locked) locked->Show();
    if (placeCountText) placeCountText->text = engine::Format("x{0}", static_cast<int>(garage->Places.size()));
    if (garageIconImage) garageIconImage->sprite = garage->icon;
    if (garageNameText) garageNameText->text = TextLocalization::Localize(garage->nameTextId);
    if (acceptCurrency) acceptCurrency->SetActive(true);
    if (priceText) priceText->text = PlayerMoney::Format(garage->price);
    if (currencyImage) {
      // Any other lock type clears the sprite, so the icon of a garage visited before does not
      // linger.
      currencyImage->sprite = garage->lockType == LockType::BLUEPRINTS ? blueprintSprite
                              : garage->lockType == LockType::MONEY    ? moneySprite
                                                                       : nullptr;
    }
  } else if (!garage->IsOpened() && openGarageUI) {
    openGarageUI->Show();
  }
}

void GarageUI::OnOpenGaragePressed() {
  if (openGarageUI) openGarageUI->Hide();
  if (attachedGarage && !attachedGarage->IsOpened()) attachedGarage->Open();
}

void GarageUI::OnBuyButtonPressed() {
  Garage* garage = attachedGarage.Get();
  // Also guards a repeated press: after a purchase the garage is unlocked, so its price is not
  // taken twice.
  if (!garage || garage->Unlocked()) return;
  switch (garage->lockType) {
    case LockType::BLUEPRINTS:
      if (!PlayerBlueprints::GetBlueprints(garage->price)) {
        ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowBlueprints);
        return;
      }
      break;
    case LockType::MONEY:
      // Takes the whole price or nothing: 19999 coins against 20000 fails and leaves the balance
      // untouched.
      if (!PlayerCoins::GetCoins(garage->price)) {
        ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
        return;
      }
      break;
    default:
      // No currency is spent for other lock types, and the garage stays locked.
      ShopBehaviour::Show(ShopBehaviour::OpenAction::None);
      return;
  }
  // Reached only once the price was taken. The unlock event is raised inside this call, so
  // OnGarageUnlocked has run before the next line.
  garage->Unlock();
  if (locked) locked->Hide();
}

void GarageUI::OnGarageOpenStateChanged(Garage* garage, bool opened) {
  // The comparison keeps another garage's door from hiding the panel of the one the player is at.
  if (opened && garage && garage == attachedGarage.Get() && openGarageUI) openGarageUI->Hide();
}

void GarageUI::OnGarageUnlocked(Garage*) {
  if (garageUnlocked) garageUnlocked->Show();
  if (locked && locked->IsShown()) locked->Hide();
  // Unlocking can itself open the door near the player, and then there is nothing to offer. If the
  // door opens after this line, OnGarageOpenStateChanged hides the panel again.
  if (attachedGarage && !attachedGarage->IsOpened() && openGarageUI) openGarageUI->Show();
}

void GarageUI::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("locked", locked);
  f("openGarageUI", openGarageUI);
  f("garageNameText", garageNameText);
  f("garageIconImage", garageIconImage);
  f("priceText", priceText);
  f("placeCountText", placeCountText);
  f("currencyImage", currencyImage);
  f("moneySprite", moneySprite);
  f("blueprintSprite", blueprintSprite);
  f("acceptCurrency", acceptCurrency);
  f("garageUnlocked", garageUnlocked);
  f("attachedGarage", attachedGarage);
}

void GarageUI::Handlers(engine::HandlerTable& h) {
  h("OnOpenGaragePressed", &GarageUI::OnOpenGaragePressed);
  h("OnBuyButtonPressed", &GarageUI::OnBuyButtonPressed);
}
