/*
 * Runs the showroom card of a car: what it costs or why it is locked, the purchase, and the choice
 * of a garage afterwards. Show fills the card from a showroom place, and UnlockCar pays by the
 * car's lock type. The unlock event, not the button, swaps the card for the bought window. From
 * there DriveNow starts the car, or PlaceToGarage opens the map, whose toggles set selectedGarage
 * for the apply button. The buttons act on CarManagerV2's buying car, so that must be the car Show
 * has drawn.
 */
#include "ownership/car_management_v2_ui.h"

#include <vector>

#include "car_model/car_state.h"
#include "city/interactive_map.h"
#include "core/game_save_manager.h"
#include "core/gui_group.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/player_money.h"
#include "core/shop_behaviour.h"
#include "core/text_localization.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"
#include "services/ads_shower.h"
#include "ui/pause_ui.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_stats_ui.h"
#include "ownership/garage.h"
#include "ownership/garage_map_toggle.h"
#include "ownership/show_room_place.h"

namespace {
// Stored per world, so a card from one world is not handed out in another.
struct CurrentCard {
  engine::Ref<CarManagementV2UI> card;
};

void SetRow(CarManagementV2UI::UIConfig& row, bool active) {
  if (row.ui) row.ui->SetActive(active);
}
// The text is a plain field, so the widget has to be told to rebuild after it changes.
void SetRowText(CarManagementV2UI::UIConfig& row, const std::string& text) {
  if (!row.text) return;
  row.text->text = text;
  row.text->SetVerticesDirty();
}
}  // namespace

void CarManagementV2UI::UIConfig::Describe(engine::Fields& f) {
  f("ui", ui);
  f("text", text);
}

CarManagementV2UI* CarManagementV2UI::Instance() { return engine::WorldLocal<CurrentCard>().card.Get(); }

const CarState* CarManagementV2UI::ActiveCar() { return CarManagerV2::BuyingCar(); }

void CarManagementV2UI::Awake() {
  engine::WorldLocal<CurrentCard>().card = this;
  carManager = engine::FindObjectOfType<CarManagerV2>();
  if (ui) ui->gameObject().SetActive(false);
  if (mapUI) mapUI->gameObject().SetActive(false);
  if (statsUI) statsUI->gameObject().SetActive(false);
  // Inactive children are included, which matters when the map lies under mapUI, switched off just
  // above.
  map = GetComponentInChildren<InteractiveMap>(true);
  if (map) {
    auto* group = map->GetComponent<engine::ToggleGroup>();
    // Adding a missing group here means RefreshGarageToggles has one to work with whenever there
    // is a map.
    if (!group) group = &map->gameObject().AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = false;
    toggleGroup = group;
  }
  // The garage is read at the click, not when the listener is added, so the latest choice counts.
  // The Ref turns the click into nothing once the card is gone.
  if (applyButton)
    applyButton->onClick.AddListener([self = engine::Ref<CarManagementV2UI>(this)] {
      if (self) self->OnTargetGarageSelected(self->selectedGarage.Get());
    });
}

void CarManagementV2UI::OnEnable() { CarManagerV2::onCarUnlocked.Subscribe(this, &CarManagementV2UI::OnCarUnlocked); }

void CarManagementV2UI::OnDisable() { CarManagerV2::onCarUnlocked.Unsubscribe(this, &CarManagementV2UI::OnCarUnlocked); }

// The event can concern any car, so an unlock of one that is not being bought leaves the card
// alone. Purchases and video rewards both rely on this to close the card.
void CarManagementV2UI::OnCarUnlocked(const CarState* car) {
  if (!car || car != CarManagerV2::BuyingCar()) return;
  Hide();
  if (bought) bought->Show();
}

void CarManagementV2UI::Show(ShowRoomPlace& place) {
  const CarState* car = place.Car;
  selectedGarage.Reset();
  if (ui) ui->Show();
  // Must come before FreeGaragePlace is read below, or the rows would reflect an earlier state of
  // the garages.
  if (carManager) carManager->RefreshFreeGaragePlace();
  // All rows go off before the check for a car, so an empty place does not show the rows of the
  // car seen before.
  for (UIConfig* row : {&unlocked, &locked, &unlockMoney, &unlockBlueprints, &unlockAds, &noFreeGaragePlace, &testDrive})
    SetRow(*row, false);
  if (!car) return;
  if (image) {
    image->sprite = car->icon;
    image->SetVerticesDirty();
  }
  if (nameText) {
    nameText->text = TextLocalization::Localize(car->id);
    nameText->SetVerticesDirty();
  }
  const bool free = carManager && carManager->FreeGaragePlace();
  const bool purchasable = car->PrimaryAvailable();
  const bool owned = car->Available();
  // Decided apart from the rows below: a locked car, or one with no garage place free, can still
  // be test driven, but not during a mission.
  SetRow(testDrive, !owned && !PauseUI::ActiveMission());
  SetRowText(testDrive, PlayerMoney::Format(car->testDriveCost));
  // An unowned MONEY car whose primary lock is open shows unlockMoney if a place is free and
  // noFreeGaragePlace if not. With the primary lock closed it shows locked, whatever the garages
  // hold. An owned car shows unlocked even when they are full. Without a car manager no place
  // counts as free.
  if (!owned && purchasable && free) {
    SetRow(unlockMoney, car->lockType == LockType::MONEY);
    SetRow(unlockBlueprints, car->lockType == LockType::BLUEPRINTS);
    SetRow(unlockAds, car->lockType == LockType::AD);
  } else if (owned) {
    SetRow(unlocked, true);
  } else if (purchasable) {
    SetRow(noFreeGaragePlace, true);
  } else {
    SetRow(locked, true);
  }
  // A custom lock text wins over the mission text. It is written even if the locked row is hidden,
  // which does no more than prepare it.
  if (car->primaryLock == LockType::MISSION)
    SetRowText(locked, !car->customLockId.empty()
                           ? TextLocalization::Localize(car->customLockId)
                           : TextLocalization::LocalizeFormat(formatCompleteMission, TextLocalization::Localize(car->missionId)));
  if (car->lockType == LockType::MONEY) SetRowText(unlockMoney, PlayerMoney::Format(car->cost));
  if (car->lockType == LockType::BLUEPRINTS) SetRowText(unlockBlueprints, PlayerMoney::Format(car->cost));
}

void CarManagementV2UI::Hide() {
  if (ui) ui->Hide();
  if (statsUI) statsUI->gameObject().SetActive(false);
}

void CarManagementV2UI::UnlockCar() {
  if (statsUI) statsUI->gameObject().SetActive(false);
  const CarState* car = ActiveCar();
  // Stops a second press from paying again once the car is available.
  if (!car || car->Available()) return;
  switch (car->lockType) {
    // If the coins are refused the car stays locked and the shop opens on coins; blueprints follow
    // the same pattern.
    case LockType::MONEY:
      if (PlayerCoins::GetCoins(car->cost))
        CarManagerV2::UnlockCar(*car, true);
      else
        ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
      break;
    case LockType::BLUEPRINTS:
      if (PlayerBlueprints::GetBlueprints(car->cost))
        CarManagerV2::UnlockCar(*car, true);
      else
        ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowBlueprints);
      break;
    // The callback holds the car and not the card, so it can run after the card is gone; the
    // CarState itself must live until the video ends.
    case LockType::AD:
      // The reward may come late: it is for the car pressed for, not whatever is shown then.
      AdsShower::ShowRewardedAd(AdsType::USE_ORDER, [car] { RewardAdCar(car); });
      break;
    default:
      break;
  }
}

// Needs no card instance. The second half of the test covers a car that became available by other
// means while the video played.
void CarManagementV2UI::RewardAdCar(const CarState* pressed) {
  if (CarManagerV2::BuyingCar() != pressed || pressed->Available()) {
    engine::Debug::LogWarning("The video reward for {0} came after it stopped being the car on the card; nothing unlocked",
                              pressed->id);
    return;
  }
  CarManagerV2::UnlockCar(*pressed, true);
}

void CarManagementV2UI::OnTestDriveButtonPressed() {
  if (carManager) carManager->StartTestDriveOfCurrentCar();
}

void CarManagementV2UI::DriveNow() {
  if (bought) bought->Hide();
  if (carManager) carManager->DriveBoughtCar();
}

void CarManagementV2UI::PlaceToGarage() {
  // Shown first: a toggle joins its group only while it is active.
  if (mapUI) mapUI->Show();
  RefreshGarageToggles();
  // Every toggle starts off: a choice made on an earlier opening is not applied unseen.
  selectedGarage.Reset();
  UpdateApplyButton();
}

// Both windows close before the result is known, so the delivered or error window appears alone. A
// null garage, a missing car or a refused placement all lead to the error, and the game is saved
// in either case.
void CarManagementV2UI::OnTargetGarageSelected(Garage* garage) {
  if (bought) bought->Hide();
  if (mapUI) mapUI->Hide();
  const CarState* car = ActiveCar();
  const bool placed = garage && car && carManager && carManager->PlaceCarToGarage(*car, *garage);
  if (placed) {
    if (delivered) delivered->Show();
  } else if (error) {
    error->Show();
  }
  GameSaveManager::Save(false);
}

void CarManagementV2UI::ShowPreloader(float seconds) {
  if (!preloader) return;
  preloader->Show();
  StartRoutine(HidePreloader(seconds));
}

// The preloader is tested again after the wait, since it may have been destroyed meanwhile.
engine::Routine CarManagementV2UI::HidePreloader(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  if (preloader) preloader->Hide();
}

void CarManagementV2UI::RefreshGarageToggles() {
  if (!toggleGroup) return;
  std::vector<engine::Toggle*> toggles;
  for (GarageMapToggle* garageToggle : GetComponentsInChildren<GarageMapToggle>(true)) {
    auto* toggle = garageToggle->GetComponent<engine::Toggle>();
    if (!toggle) continue;
    toggle->SetGroup(toggleGroup.Get());
    // This runs at each opening of the map, so old listeners are cleared to keep them from piling
    // up; those added by other code to these toggles go too.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([self = engine::Ref<CarManagementV2UI>(this), owner = engine::Ref<GarageMapToggle>(garageToggle)](bool on) {
      if (!self) return;
      // Only switching on writes the choice. When the player moves from one garage to another, the
      // old toggle's off event cannot erase the new choice, whichever event comes first. It also
      // means switching all toggles off does not clear selectedGarage, so PlaceToGarage resets it
      // itself.
      if (on && owner) self->selectedGarage = owner->Garage();
      self->UpdateApplyButton();
    });
    toggles.push_back(toggle);
  }
  // A toggle joins the group only while active: the inactive ones are switched off one by one.
  toggleGroup->SetAllTogglesOff(true);
  for (engine::Toggle* toggle : toggles) toggle->SetIsOn(false);
}

void CarManagementV2UI::UpdateApplyButton() {
  // Keeps the player from applying without a garage, which would end in the error window.
  if (applyButton) applyButton->SetInteractable(static_cast<bool>(selectedGarage));
}

void CarManagementV2UI::Describe(engine::Fields& f) {
  f("ui", ui);
  f("image", image);
  f("nameText", nameText);
  f("statsUI", statsUI);
  f("locked", locked);
  f("unlockMoney", unlockMoney);
  f("unlockBlueprints", unlockBlueprints);
  f("unlockAds", unlockAds);
  f("unlocked", unlocked);
  f("noFreeGaragePlace", noFreeGaragePlace);
  f("testDrive", testDrive);
  f("formatCompleteMission", formatCompleteMission);
  f("bought", bought);
  f("preloader", preloader);
  f("error", error);
  f("delivered", delivered);
  f("mapUI", mapUI);
  f("applyButton", applyButton);
}

// OnTargetGarageSelected is not listed because it takes a garage; Awake connects it to the apply
// button in code.
void CarManagementV2UI::Handlers(engine::HandlerTable& h) {
  h("UnlockCar", &CarManagementV2UI::UnlockCar);
  h("OnTestDriveButtonPressed", &CarManagementV2UI::OnTestDriveButtonPressed);
  h("DriveNow", &CarManagementV2UI::DriveNow);
  h("PlaceToGarage", &CarManagementV2UI::PlaceToGarage);
  h("Hide", &CarManagementV2UI::Hide);
}
