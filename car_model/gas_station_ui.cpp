/*
 * Runs a station's refuelling dialogs by showing and hiding groups of widgets. Attach binds the
 * station and sets words and picture for the engine type. OnPistolGotInCar opens the purchase;
 * OnRefuelPressed and OnAbortRefuelling, registered by name in Handlers, pass the player's choice
 * to the station; OnRefuelStarted and OnRefuelComplete switch the panel from progress to
 * completion. Widget references are tested before use, so a layout that lacks one just skips that
 * step.
 */
#include "car_model/gas_station_ui.h"

#include "car_model/gas_station.h"
#include "core/text_localization.h"
#include "driving/engine_ui_settings.h"
#include "driving/gasoline.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

void GasStationUI::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("buyDialog", buyDialog);
  f("buyUI", buyUI);
  f("refuellingUI", refuellingUI);
  f("refuellingText", refuellingText);
  f("refuelCompleteText", refuelCompleteText);
  f("okButton", okButton);
  f("priceText", priceText);
  f("gasolineImage", gasolineImage);
  f("refuelImage", refuelImage);
  f("refuellingHeagerText", refuellingHeagerText);
  f("refuelInProgressText", refuelInProgressText);
  f("refuelCompleteMessageText", refuelCompleteMessageText);
  f("refuelButtonText", refuelButtonText);
  f("gasStation", gasStation);
}

void GasStationUI::Handlers(engine::HandlerTable& h) {
  h("OnRefuelPressed", &GasStationUI::OnRefuelPressed);
  h("OnAbortRefuelling", &GasStationUI::OnAbortRefuelling);
}

void GasStationUI::Awake() {
  // buyUI is not switched off here; OnPistolGotInCar shows it together with buyDialog.
  for (GUIGroup* g : {buyDialog.Get(), refuellingUI.Get(), refuellingText.Get(), refuelCompleteText.Get()})
    if (g) g->gameObject().SetActive(false);
}

void GasStationUI::Attach(GasStation* station, EngineType engineType) {
  gasStation = station;
  if (refuellingText) refuellingText->gameObject().SetActive(false);
  if (refuelCompleteText) refuelCompleteText->gameObject().SetActive(false);
  const EngineUISettings* settings = EngineUISettings::Instance();
  // Without the settings the labels and the picture keep what they had, but the station is already
  // bound.
  if (!settings) return;
  const EngineUISettings::Data& data = (*settings)[engineType];
  if (refuelImage) refuelImage->sprite = data.refuelImage;
  auto say = [](engine::Text* label, const std::string& id) {
    // The settings hold text ids, not words; they are looked up once per Attach.
    if (label) label->text = TextLocalization::Localize(id);
  };
  say(refuellingHeagerText.Get(), data.gasStationRefuelID);
  say(refuelInProgressText.Get(), data.refuelingID);
  say(refuelCompleteMessageText.Get(), data.refueledID);
  say(refuelButtonText.Get(), data.refuelID);
}

void GasStationUI::OnPistolGotInCar() {
  if (buyDialog) buyDialog->Show();
  if (buyUI) buyUI->Show();
  if (okButton) okButton->gameObject().SetActive(false);
  if (priceText && gasStation) priceText->text = std::to_string(gasStation->RefuelCost);
  RefreshRefuellingUI();
}

void GasStationUI::OnRefuelPressed() {
  if (gasStation) gasStation->Refuel();
  // Only the purchase part closes here; buyDialog stays until OnAbortRefuelling hides it.
  if (buyUI) buyUI->Hide();
}

void GasStationUI::OnAbortRefuelling() {
  if (gasStation) gasStation->AbortRefuelling();
  if (buyDialog) buyDialog->Hide();
}

void GasStationUI::OnRefuelStarted() {
  if (refuellingUI) refuellingUI->Show();
  if (okButton) okButton->gameObject().SetActive(false);
  if (refuellingText) refuellingText->Show();
  if (refuelCompleteText) refuelCompleteText->gameObject().SetActive(false);
  RefreshRefuellingUI();
}

void GasStationUI::OnRefuelComplete() {
  if (refuellingText) refuellingText->Hide();
  if (refuelCompleteText) refuelCompleteText->Show();
  if (okButton) okButton->gameObject().SetActive(true);
  RefreshRefuellingUI();
}

void GasStationUI::RefreshRefuellingUI() {
  // The gauge shows the level at the moment of the call, so this has to run again whenever the
  // level changes. The value is handed over unscaled.
  if (gasolineImage && gasStation && gasStation->gasoline) gasolineImage->SetFillAmount(gasStation->gasoline->gasoline);
}
