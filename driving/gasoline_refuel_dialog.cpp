/*
 * Shows the reserve stock and the texts for one engine type and spends that stock on the display's
 * tank. Show sets carEngineType, which OnEnable and UseCanister use to pick the stock, so a car of
 * another type needs a new Show first. Widgets that are not set are skipped.
 */
#include "driving/gasoline_refuel_dialog.h"

#include <string>

#include "core/gui_group.h"
#include "core/shop_behaviour.h"
#include "core/text_localization.h"
#include "driving/engine_ui_settings.h"
#include "driving/gasoline_ui.h"
#include "engine/object/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

void GasolineRefuelDialog::Describe(engine::Fields& f) {
  f("ui", ui);
  f("canisterButton", canisterButton);
  f("canisterCountText", canisterCountText);
  f("defaultTitle", defaultTitle);
  f("defaultTitleText", defaultTitleText);
  f("outOfFuelTitle", outOfFuelTitle);
  f("outOfFuelTitleText", outOfFuelTitleText);
  f("canisterImage", canisterImage);
  f("adsImage", adsImage);
  f("messageText", messageText);
  f("carEngineType", carEngineType);
}

void GasolineRefuelDialog::Handlers(engine::HandlerTable& h) {
  h("Hide", &GasolineRefuelDialog::Hide);
  h("RefuelByAd", &GasolineRefuelDialog::RefuelByAd);
  h("UseCanister", &GasolineRefuelDialog::UseCanister);
}

void GasolineRefuelDialog::Awake() { panel.Reset(GetComponent<GUIGroup>()); }

void GasolineRefuelDialog::OnEnable() { ShowCount(EngineUISettings::GetReserveFuel(carEngineType)); }

bool GasolineRefuelDialog::IsShown() const { return gameObject().ActiveSelf(); }

// The title keeps its own active flag after the dialog closes, so that flag alone would still
// report an out-of-fuel dialog; IsShown rules this out.
bool GasolineRefuelDialog::IsForwardShown() const { return IsShown() && outOfFuelTitle && outOfFuelTitle->ActiveSelf(); }

void GasolineRefuelDialog::Show(EngineType type, bool isOutOfFuel) {
  // Set before the panel opens, because activating the object runs OnEnable, which reads the stock
  // of this type.
  carEngineType = type;
  if (panel)
    panel->Show();
  else
    gameObject().SetActive(true);
  if (defaultTitle) defaultTitle->SetActive(!isOutOfFuel);
  if (outOfFuelTitle) outOfFuelTitle->SetActive(isOutOfFuel);
  const EngineUISettings::Data& data = (*EngineUISettings::Instance())[type];
  engine::Ref<engine::Text>& title = isOutOfFuel ? outOfFuelTitleText : defaultTitleText;
  if (title) title->text = TextLocalization::Localize(isOutOfFuel ? data.refuelHeaderFuelID : data.refuelHeaderAdsID);
  if (messageText) messageText->text = TextLocalization::Localize(data.refuelDialogMessageID);
  if (canisterImage) canisterImage->sprite = data.refuelDialogFuel;
  if (adsImage) adsImage->sprite = data.reuelDialogAds;
  // The count follows the type even when the panel was already open.
  ShowCount(EngineUISettings::GetReserveFuel(type));
}

void GasolineRefuelDialog::Hide() {
  if (panel)
    panel->Hide();
  else
    gameObject().SetActive(false);
}

void GasolineRefuelDialog::RefuelByAd() {
  // A reward with no tank to take it would be lost: offer no video.
  if (!ui || !ui->HasUsableTank()) {
    Hide();
    return;
  }
}

void GasolineRefuelDialog::UseCanister() {
  // Spend nothing when no tank can take the fuel.
  if (!ui || !ui->HasUsableTank()) {
    Hide();
    return;
  }
  // The tank was checked first, so an empty stock without a usable tank closes the dialog and does
  // not open the shop.
  const int n = EngineUISettings::GetReserveFuel(carEngineType);
  if (n <= 0) {
    // Returns without Hide, so the dialog stays open and the player can use a canister after
    // buying one.
    ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCanister);
    return;
  }
  // Written before the refuel, so that a game save made during it already holds the lower count. A
  // stock of 1 becomes 0 here, and the next call goes to the shop.
  EngineUISettings::SetReserveFuel(carEngineType, n - 1);
  ui->RefuelByCanister();
  ShowCount(n - 1);
  Hide();
}

void GasolineRefuelDialog::ShowCount(int count) {
  if (canisterCountText) canisterCountText->text = std::to_string(count);
}
