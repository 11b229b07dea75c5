/*
 * Turns a currency's static events into scene events and popups while the display is enabled.
 * OnEnable fills an empty cache, subscribes and raises the current balance; a later change arrives
 * as a total, which becomes text, and as a signed amount, which becomes a pooled popup. popups_
 * holds the popups not yet given back, so that either ReturnPopup or OnDisable returns them.
 */
#include "core/player_money.h"

#include <algorithm>

#include "core/prefab_pool.h"
#include "engine/assets/prefab.h"
#include "engine/log/format.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/text.h"

void PlayerMoney::Describe(engine::Fields& f) {
  f("onMoneyUpdate", onMoneyUpdate);
  f("onMoneyChanged", onMoneyChanged);
  f("addMoneyPopup", addMoneyPopup);
  f("getMoneyPopup", getMoneyPopup);
  f("popupContainer", popupContainer);
}

void PlayerMoney::Handlers(engine::HandlerTable& h) { h("OpenMarket", &PlayerMoney::OpenMarket); }

std::string PlayerMoney::Format(std::int32_t amount) {
  std::string text = engine::Format("{0:###,###,###}", amount);
  // 1234567 is formatted as 1,234,567 and becomes 1.234.567.
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

void PlayerMoney::PlayerMoney_onMoneyChange(std::int32_t amount) {
  onMoneyChanged.Invoke(amount);
  // onMoneyChanged has already fired, so its listeners hear of a change even when no popup can be
  // shown.
  if (!popupContainer) return;
  engine::Prefab* prefab = amount >= 1 ? addMoneyPopup : getMoneyPopup;
  if (!prefab) return;
  engine::GameObject* popup =
      PrefabPool::InstantiatePooledObj(prefab, engine::Vector3::zero, engine::Quaternion::identity, popupContainer.Get());
  if (!popup) return;
  if (auto* label = popup->GetComponentInChildren<engine::Text>(true))
    label->text = amount > 0 ? "+" + Format(amount) : Format(amount);
  popup->transform().SetAsFirstSibling();
  popups_.push_back({prefab, engine::Ref<engine::GameObject>(popup)});
  StartRoutine(ReturnPopup(prefab, engine::Ref<engine::GameObject>(popup)));
}

engine::Routine PlayerMoney::ReturnPopup(engine::Prefab* prefab, engine::Ref<engine::GameObject> obj) {
  co_await engine::Wait::Realtime(POPUP_LIFETIME);
  // Forgotten before it is returned, so that a later OnDisable cannot hand back an instance that
  // may already serve another user.
  std::erase_if(popups_, [&](const Popup& p) { return p.obj == obj; });
  if (obj) PrefabPool::Destroy(prefab, obj.Get(), 10);
}

void PlayerMoney::PlayerMoney_onMoneyUpdated(std::int32_t total) { onMoneyUpdate.Invoke(Format(total)); }

void PlayerMoney::OnEnable() {
  if (CacheEmpty()) LoadMoney();
  UpdatedEvent().Subscribe(this, &PlayerMoney::PlayerMoney_onMoneyUpdated);
  ChangeEvent().Subscribe(this, &PlayerMoney::PlayerMoney_onMoneyChange);
  // Raised after subscribing, so this display gets its first text; the event is shared, so the
  // currency's other listeners get the balance again too.
  UpdatedEvent().Raise(Balance());
}

void PlayerMoney::OnDisable() {
  UpdatedEvent().Unsubscribe(this, &PlayerMoney::PlayerMoney_onMoneyUpdated);
  ChangeEvent().Unsubscribe(this, &PlayerMoney::PlayerMoney_onMoneyChange);
  // Popups still showing go back now: their routines end with this display.
  if (PrefabPool::Instance())
    for (auto& p : popups_)
      if (p.obj) PrefabPool::Destroy(p.prefab, p.obj.Get(), 10);
  popups_.clear();
}
