#pragma once
// The garage panel: offers to buy a locked garage the player stands at, or to open an unlocked
// one, and tells when a garage was unlocked.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class HandlerTable;
class Image;
class Sprite;
class Text;
}  // namespace engine
class Garage;
class GUIGroup;

class GarageUI : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> locked;
  engine::Ref<GUIGroup> openGarageUI;
  engine::Ref<engine::Text> garageNameText;
  engine::Ref<engine::Image> garageIconImage;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> placeCountText;
  engine::Ref<engine::Image> currencyImage;
  engine::Sprite* moneySprite = nullptr;
  engine::Sprite* blueprintSprite = nullptr;
  /// The object holding the buy button.
  engine::Ref<engine::GameObject> acceptCurrency;
  /// Self-hiding popup.
  engine::Ref<GUIGroup> garageUnlocked;
  /// The garage the player is at.
  engine::Ref<Garage> attachedGarage;

  /// The open button.
  void OnOpenGaragePressed();
  /// The buy button: spends the price, else opens the shop on that currency.
  void OnBuyButtonPressed();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGarageUnlocked(Garage* garage);
  void OnPlayerInGarageStateChanged(Garage* garage, bool inside);
  void OnGarageOpenStateChanged(Garage* garage, bool opened);
};
