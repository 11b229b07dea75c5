/*
 * Each LateUpdate takes one reading of the pickup's remaining time and lets it decide both panels
 * and the text, so the three agree within a frame.
 */
#include "city/world_pickup_timer.h"

#include "city/world_pickup_static.h"
#include "core/gui_group.h"
#include "engine/log/format.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"

void WorldPickupTimer::Describe(engine::Fields& f) {
  f("worldPickup", worldPickup);
  f("remaining", remaining);
  f("available", available);
  f("timeRemainigText", timeRemainigText);
}

std::string WorldPickupTimer::Format(float remainingSeconds) {
  // The last fraction of a second still has text: 0.5 gives "0:00", and 0 gives an empty string.
  if (remainingSeconds <= 0) return {};
  // Whole values, truncated toward zero.
  int total = static_cast<int>(remainingSeconds);
  // 3599.9 truncates to 3599 and gives "59:59"; 3600 takes the hour form below, "1:00:00".
  if (remainingSeconds < 3600) return engine::Format("{0}:{1:00}", total / 60, total % 60);
  int inHour = total % 3600;
  return engine::Format("{0}:{1:00}:{2:00}", total / 3600, inHour / 60, inHour % 60);
}

void WorldPickupTimer::LateUpdate() {
  if (!worldPickup) return;
  float left = worldPickup->RemainingTime();
  if (remaining) remaining->SetVisibleInsant(left > 0);
  if (available) available->SetVisibleInsant(left <= 0);
  if (timeRemainigText) timeRemainigText->text = Format(left);
}
