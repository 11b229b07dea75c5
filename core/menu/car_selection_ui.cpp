/*
 * Runs the panel where the player picks a first car. Show() keeps the callback and starts Fill(),
 * which waits for the icon atlas and then adds one toggle per frame; a toggle switched on calls
 * SelectCar(), which sets currentCar_ and the price display. OnApplyButtonPressed() pays for that
 * car if needed, passes it to the callback and hides the panel. Cars are held as plain pointers,
 * so they must outlive the panel's use of them.
 */
#include "core/menu/car_selection_ui.h"

#include <algorithm>

#include "car_model/car_state.h"
#include "core/gui_group.h"
#include "core/menu/car_selection_toggle_template.h"
#include "core/menu/main_menu_controller.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/player_money.h"
#include "core/shop_behaviour.h"
#include "core/text_localization.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resource_request.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/sprite_atlas.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle_group.h"

void CarSelectionUI::Describe(engine::Fields& f) {
  f("ui", ui);
  f("toggleGroup", toggleGroup);
  f("root", root);
  f("scrollRect", scrollRect);
  f("template", template_);
  f("freePrice", freePrice);
  f("moneyPrice", moneyPrice);
  f("blueprintPrice", blueprintPrice);
  f("moneyPriceText", moneyPriceText);
  f("blueprintPriceText", blueprintPriceText);
}

void CarSelectionUI::Handlers(engine::HandlerTable& h) {
  h("OnApplyButtonPressed", &CarSelectionUI::OnApplyButtonPressed);
  h("Hide", &CarSelectionUI::Hide);
}

void CarSelectionUI::Awake() {
  mainMenu_.Reset(engine::World::Current().FindObjectOfType<MainMenuController>());
  // The template only serves as a source for copies, so it is hidden; Fill() activates each copy
  // once it is set up.
  if (template_) template_->gameObject().SetActive(false);
}

void CarSelectionUI::OnDisable() {
  if (atlasRequest_) atlasRequest_->Cancel();
}

void CarSelectionUI::Show(std::vector<const CarState*> cars, CarCallback callback) {
  onCarSelected_ = std::move(callback);
  currentCar_ = nullptr;
  if (ui) ui->Show();
  ClearEntries();
  // A Fill() still running from an earlier Show() would go on adding its cars to the new list, so
  // it is stopped before the next one starts.
  StopAllRoutines();
  StartRoutine(Fill(std::move(cars)));
}

void CarSelectionUI::Hide() {
  if (ui) ui->Hide();
}

void CarSelectionUI::ClearEntries() {
  for (auto& entry : entries_)
    if (entry) engine::World::Current().Destroy(entry.Get());
  entries_.clear();
}

bool CarSelectionUI::IsDefaultCar(const CarState& car) const {
  // Without a main menu no car counts as default, so cars locked by money or blueprints all carry
  // a price.
  if (!mainMenu_) return false;
  const auto& ids = mainMenu_->defaultCars;
  return std::find(ids.begin(), ids.end(), car.id) != ids.end();
}

engine::Routine CarSelectionUI::Fill(std::vector<const CarState*> cars) {
  co_await engine::Wait::EndOfFrame();
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
  atlasRequest_ = engine::Resources::LoadAsync<engine::SpriteAtlas>(ICONS_ATLAS);
  // The local copy keeps this request alive while the routine waits, even if atlasRequest_ is
  // replaced by another Show().
  std::shared_ptr<engine::ResourceRequest> request = atlasRequest_;
  auto arrived = [&request] { return request->isDone; };
  co_await engine::Wait::Until(arrived);
  engine::SpriteAtlas* atlas = request->GetAsset<engine::SpriteAtlas>();
  if (!template_) co_return;
  bool first = true;
  for (const CarState* car : cars) {
    engine::GameObject* entry = engine::Instantiate(template_->gameObject(), root ? root.Get() : nullptr);
    entries_.emplace_back(entry);
    entry->SetName(car->id);
    auto* item = entry->GetComponent<CarSelectionToggleTemplate>();
    if (item->toggle && toggleGroup) item->toggle->SetGroup(toggleGroup.Get());
    if (item->nameText) item->nameText->text = TextLocalization::Localize(car->id);
    engine::Sprite* icon = atlas ? atlas->GetSprite(car->id) : nullptr;
    // A missing icon is logged but the entry is still added, so the car can be chosen without a
    // picture.
    if (!icon) engine::Debug::LogError("Cannot find icon for car {0}", car->id);
    if (item->image) item->image->sprite = icon;
    const bool priced = !IsDefaultCar(*car) && (car->lockType == LockType::MONEY || car->lockType == LockType::BLUEPRINTS);
    if (item->moneyPrice) item->moneyPrice->SetActive(priced);
    if (item->toggle) {
      // The state is set silently and before the listener is added; the first car is selected by
      // the direct SelectCar() call below.
      item->toggle->SetIsOnWithoutNotify(first);
      // The toggle may outlive the panel, so the listener holds a Ref and checks it before use.
      engine::Ref<CarSelectionUI> self(this);
      item->toggle->onValueChanged.AddListener([self, car](bool on) {
        if (on && self) self->SelectCar(*car);
      });
    }
    entry->SetActive(true);
    if (first) SelectCar(*car);
    first = false;
    co_await engine::Wait::NextFrame();
  }
}

void CarSelectionUI::SelectCar(const CarState& car) {
  currentCar_ = &car;
  // A default car is free whatever its lock type, here and in OnApplyButtonPressed().
  const bool isDefault = IsDefaultCar(car);
  const bool money = !isDefault && car.lockType == LockType::MONEY;
  const bool blueprints = !isDefault && car.lockType == LockType::BLUEPRINTS;
  if (freePrice) freePrice->SetActive(isDefault);
  if (moneyPrice) moneyPrice->SetActive(money);
  if (blueprintPrice) blueprintPrice->SetActive(blueprints);
  // Half the cost is shown, and the same half is charged on Apply: a cost of 5000 gives 2500.
  const std::string price = PlayerMoney::Format(car.cost / 2);
  if (money && moneyPriceText) moneyPriceText->text = price;
  if (blueprints && blueprintPriceText) blueprintPriceText->text = price;
}

void CarSelectionUI::OnApplyButtonPressed() {
  if (!currentCar_) return;
  const CarState& car = *currentCar_;
  if (!IsDefaultCar(car)) {
    // When the coins do not suffice, currentCar_ stays set, so the player can press Apply again
    // after visiting the shop.
    if (car.lockType == LockType::MONEY && !PlayerCoins::GetCoins(car.cost / 2)) {
      ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
      return;
    }
    if (car.lockType == LockType::BLUEPRINTS && !PlayerBlueprints::GetBlueprints(car.cost / 2)) {
      ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowBlueprints);
      return;
    }
  }
  // The panel stays tappable while it fades out: a second tap must neither pay nor choose again.
  currentCar_ = nullptr;
  if (onCarSelected_) onCarSelected_(car);
  Hide();
}
