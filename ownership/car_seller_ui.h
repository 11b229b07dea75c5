#pragma once
// The car seller's panel: the car's picture, name and resale price in coins and blueprints, and
// either the sell button or the note that the car cannot be sold. It sits on the panel's own
// object, hidden when created, and closes itself when the player goes online.
#include <functional>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "ownership/car_seller.h"

namespace engine {
class Button;
class GameObject;
class HandlerTable;
class Image;
class Text;
}  // namespace engine
class GUIGroup;

class CarSellerUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> carImage;
  engine::Ref<engine::Text> carNameText;
  /// The coin price row and its text.
  engine::Ref<engine::GameObject> carPriceCoins;
  engine::Ref<engine::Text> carPriceCoinsText;
  /// The blueprint price row and its text.
  engine::Ref<engine::GameObject> carPriceBlueprints;
  engine::Ref<engine::Text> carPriceBlueprintsText;
  /// The panel.
  engine::Ref<GUIGroup> ui;
  /// Shown while a sale runs.
  engine::Ref<GUIGroup> preloader;
  /// The part with the sell button, and the part saying the car cannot be sold.
  engine::Ref<engine::GameObject> availableUI;
  engine::Ref<engine::GameObject> unavailableUI;
  /// The button that connects to online play; optional.
  engine::Ref<engine::Button> onlineButton;
  /// The seller's answer callback.
  std::function<void(bool)> onSellResult;

  /// Fills the panel for the car and its price, rebuilds its layout at once and shows it.
  void Show(const CarState& car, const CarSeller::FullPrice& price, bool canSell, std::function<void(bool)> callback);
  /// The sell button: answers true, forgets the callback and closes.
  void Sell();
  /// The close button: answers false while a callback is kept, hides the panel.
  void Close();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Show is activating the panel: its first wake must not hide it again.
  bool showing_ = false;
};
