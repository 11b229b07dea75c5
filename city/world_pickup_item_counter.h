#pragma once
// A counted collection: the items among its children are each taken once for good; which ones
// are gone is stored under "<id>_picked_up" (their places among their parent's children), and
// extra coins are paid when the number taken reaches a reward's count.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_event.h"

class WorldPickupItem;

class WorldPickupItemCounter final : public engine::Behaviour {
 public:
  /// Extra coins paid when `count` items are taken.
  struct Reward {
    int count = 0;
    std::int32_t reward = 0;
    void Describe(engine::Fields& f);
  };
  using CountedItemDelegate = engine::WorldEvent<WorldPickupItemCounter*, WorldPickupItem*>;

  /// Identity in the saved game.
  std::string id;
  std::vector<Reward> additionalRewards;

  /// Raised after each pick-up of a collection's item.
  static inline CountedItemDelegate onCountedItemPickedUp;

  std::string PrefsKey() const { return id + "_picked_up"; }
  int TotalItems() const { return totalItems_; }
  int ActiveItems() const { return activeItems_; }
  int PickedUpItems() const { return totalItems_ - activeItems_; }
  const std::vector<int>& PickedUpList() const { return pickedUpList_; }

  /// Counts the child items, all and active ones.
  void Refresh();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Item_onItemPickedUp(WorldPickupItem* item);

  std::vector<int> pickedUpList_;
  int totalItems_ = 0;
  int activeItems_ = 0;
  /// Subscription tokens, one per child item, while enabled.
  std::vector<std::pair<engine::Ref<WorldPickupItem>, int>> tokens_;
};
