/*
 * Remembers which items of a collection are gone by their sibling index and pays extra coins at
 * set counts. Awake hides the items whose place is stored, OnEnable subscribes to all child items,
 * and each pick-up event then updates the list, the counts, the listeners, the rewards and the
 * save, in that order. The counts come from the children's active state, so an item must be
 * inactive before Refresh runs.
 */
#include "city/world_pickup_item_counter.h"

#include <algorithm>

#include "city/world_pickup_item.h"
#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/player_coins.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void WorldPickupItemCounter::Reward::Describe(engine::Fields& f) {
  f("count", count);
  f("reward", reward);
}

void WorldPickupItemCounter::Describe(engine::Fields& f) {
  f("id", id);
  f("additionalRewards", additionalRewards);
}

void WorldPickupItemCounter::Awake() {
  pickedUpList_ = GameData::GetArray<int>(PrefsKey());
  for (WorldPickupItem* item : GetComponentsInChildren<WorldPickupItem>(true)) {
    // The collection keeps the taken state, not the item.
    item->isStatic = false;
    // The place is the stored key, so reordering the children would make an old save hide other
    // items.
    int place = item->transform().GetSiblingIndex();
    if (std::find(pickedUpList_.begin(), pickedUpList_.end(), place) != pickedUpList_.end())
      item->gameObject().SetActive(false);
  }
}

void WorldPickupItemCounter::OnEnable() {
  for (WorldPickupItem* item : GetComponentsInChildren<WorldPickupItem>(true)) {
    engine::Ref<WorldPickupItemCounter> self(this);
    int token = item->onItemPickedUp.Subscribe([self](WorldPickupItem* taken) {
      if (self) self->Item_onItemPickedUp(taken);
    });
    tokens_.emplace_back(item, token);
  }
}

void WorldPickupItemCounter::OnDisable() {
  for (auto& [item, token] : tokens_)
    if (item) item->onItemPickedUp.Unsubscribe(token);
  tokens_.clear();
}

void WorldPickupItemCounter::Refresh() {
  // Inactive children are included, so taken items stay in the total: 10 children with 3 inactive
  // give 7 active and 3 picked up.
  std::vector<WorldPickupItem*> items = GetComponentsInChildren<WorldPickupItem>(true);
  totalItems_ = static_cast<int>(items.size());
  activeItems_ = static_cast<int>(
      std::count_if(items.begin(), items.end(), [](WorldPickupItem* i) { return i->gameObject().ActiveSelf(); }));
}

void WorldPickupItemCounter::Item_onItemPickedUp(WorldPickupItem* item) {
  item->gameObject().SetActive(false);
  pickedUpList_.push_back(item->transform().GetSiblingIndex());
  Refresh();
  // Dropping the subscription keeps a repeated Pickup of this item from storing its place twice
  // and paying the same reward again.
  auto it = std::find_if(tokens_.begin(), tokens_.end(), [item](const auto& t) { return t.first.Get() == item; });
  if (it != tokens_.end()) {
    item->onItemPickedUp.Unsubscribe(it->second);
    tokens_.erase(it);
  }
  if (onCountedItemPickedUp.HasListeners()) onCountedItemPickedUp.Raise(this, item);
  // Only an exact match pays, and rewards that share a count all pay: at 10 taken, {10, 5000} and
  // {10, 1000} add 6000 while {11, 7} adds nothing.
  for (const Reward& r : additionalRewards)
    if (r.count == PickedUpItems()) PlayerCoins::AddCoins(r.reward, true);
  GameData::SetArray(PrefsKey(), pickedUpList_);
  GameSaveManager::Save();
}
