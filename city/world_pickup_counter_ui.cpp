/*
 * Shows a collection's progress when one of its items is taken. It listens to an event shared by
 * all counters, and only while enabled.
 */
#include "city/world_pickup_counter_ui.h"

#include "city/world_pickup_item_counter.h"
#include "core/gui_group.h"
#include "engine/log/format.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

void WorldPickupCounterUI::Describe(engine::Fields& f) {
  f("counter", counter);
  f("ui", ui);
  f("countText", countText);
}

void WorldPickupCounterUI::OnEnable() {
  WorldPickupItemCounter::onCountedItemPickedUp.Subscribe(this, &WorldPickupCounterUI::OnCountedItemPickedUp);
}

void WorldPickupCounterUI::OnDisable() {
  WorldPickupItemCounter::onCountedItemPickedUp.Unsubscribe(this, &WorldPickupCounterUI::OnCountedItemPickedUp);
}

void WorldPickupCounterUI::OnCountedItemPickedUp(WorldPickupItemCounter* collection, WorldPickupItem*) {
  // Pick-ups of other collections arrive here too; the null test also keeps an unassigned counter
  // from matching a null sender.
  if (!collection || collection != counter.Get()) return;
  if (ui) ui->Show();
  if (countText) countText->text = engine::Format("{0} / {1}", collection->PickedUpItems(), collection->TotalItems());
}
