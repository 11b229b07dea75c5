#pragma once
// The refuel dialog of the in-car display: a reserve canister (or battery) from the player's
// stock, or a rewarded video, refuels the shown tank. Without a usable tank nothing is used and
// no video is offered: the dialog just closes.
#include "driving/engine_type.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class GasolineUI;
class GUIGroup;

class GasolineRefuelDialog final : public engine::Behaviour {
 public:
  engine::Ref<GasolineUI> ui;
  engine::Ref<engine::Button> canisterButton;
  engine::Ref<engine::Text> canisterCountText;
  engine::Ref<engine::GameObject> defaultTitle;
  engine::Ref<engine::Text> defaultTitleText;
  engine::Ref<engine::GameObject> outOfFuelTitle;
  engine::Ref<engine::Text> outOfFuelTitleText;
  engine::Ref<engine::Image> canisterImage;
  engine::Ref<engine::Image> adsImage;
  engine::Ref<engine::Text> messageText;
  /// The engine type of the car the dialog is for.
  EngineType carEngineType = EngineType::Petrol;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;

  /// Whether the panel's object is active.
  bool IsShown() const;
  /// Shown with the out-of-fuel title.
  bool IsForwardShown() const;
  /// Opens the dialog for the engine type, with the out-of-fuel or the default title.
  void Show(EngineType type, bool isOutOfFuel);
  void Hide();
  /// Asks for a rewarded video; its reward adds half a tank. Without a usable tank it closes.
  void RefuelByAd();
  /// Spends one reserve canister of the type on a full tank; with none in stock opens the
  /// shop's canister page. Without a usable tank it closes and spends nothing.
  void UseCanister();

 private:
  void ShowCount(int count);

  /// The panel on the dialog's object, when it has one.
  engine::Ref<GUIGroup> panel;
};
