#pragma once
// The offer panel of a car wash: shows the price in coins or blueprints, takes the payment and
// hands the wash back to the building; a short balance opens the shop on the right tab.
#include <cstdint>
#include <functional>

#include "car_model/lock_type.h"
#include "core/gui_group.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

class Vexa_EnterExitCar;

class CarWashUI final : public engine::Behaviour {
 public:
  /// The offer panel and a full-screen fade panel.
  engine::Ref<GUIGroup> ui;
  engine::Ref<GUIGroup> preloader;
  engine::Ref<engine::GameObject> coinsPanel;
  engine::Ref<engine::GameObject> blueprintsPanel;
  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::Text> blueprintsText;
  /// The screen's online-play button; may be absent.
  engine::Ref<engine::Button> onlineButton;

  /// Runs once when the wash is paid.
  std::function<void()> onWashResult;
  LockType lockType = LockType::MONEY;
  std::int32_t price = 0;
  /// Asked before taking the payment: a wash that cannot run is not charged.
  std::function<bool()> canWash;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Shows the offer of price in the currency of lockType.
  void Open(LockType type, std::int32_t amount, std::function<void()> onResult, std::function<bool()> canRun = {});
  void Close();
  /// The wash button: pays, then runs the wash; a short balance opens the shop and takes nothing.
  void Washing();
  /// Whether the online-play button can be pressed.
  void OnOffOnline(bool enable);

  static void Handlers(engine::HandlerTable& h);

 private:
  void OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* car);
};
