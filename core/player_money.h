#pragma once
// The base of the coins and blueprints displays: each enabled display re-publishes its
// currency's balance as text, shows a small popup with the signed amount of every change, and
// can open the shop on its currency's tab.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world_event.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

using StringEvent = engine::SceneEvent<std::string>;
using IntEvent = engine::SceneEvent<int>;
/// A currency's change events: one signed amount; listeners belong to the current world.
using MoneyDelegate = engine::WorldEvent<std::int32_t>;

class PlayerMoney : public engine::Behaviour {
 public:
  /// Receives the formatted balance.
  StringEvent onMoneyUpdate;
  /// Receives each change amount.
  IntEvent onMoneyChanged;
  engine::Prefab* addMoneyPopup = nullptr;
  engine::Prefab* getMoneyPopup = nullptr;
  /// Parent of the popups; no popups when unset.
  engine::Ref<engine::Transform> popupContainer;

  /// How long a change popup stays before it goes back to the pool, in real seconds.
  static constexpr float POPUP_LIFETIME = 1.5f;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  /// Digits in groups of three separated by "."; a leading "-" when negative; "" for 0.
  static std::string Format(std::int32_t amount);

  virtual void OpenMarket() {}
  virtual void PlayerMoney_onMoneyChange(std::int32_t amount);
  virtual void PlayerMoney_onMoneyUpdated(std::int32_t total);
  virtual void LoadMoney() {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // What a display needs of its currency.
  virtual MoneyDelegate& UpdatedEvent() const = 0;
  virtual MoneyDelegate& ChangeEvent() const = 0;
  virtual bool CacheEmpty() const = 0;
  virtual std::int32_t Balance() const = 0;

 private:
  struct Popup {
    engine::Prefab* prefab;
    engine::Ref<engine::GameObject> obj;
  };
  engine::Routine ReturnPopup(engine::Prefab* prefab, engine::Ref<engine::GameObject> obj);
  std::vector<Popup> popups_;
};
