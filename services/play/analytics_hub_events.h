#pragma once
// The events LudoAnalyticsManager hears and the analytics event each sends: mission starts and
// ends by mission kind, refuels, purchases, pickups, props, speed cameras, car music and the
// car-damage choices.
#include "services/event_table.h"

class LudoAnalyticsManager;

class AnalyticsHubEvents {
 public:
  /// Binds every handler (the table LudoAnalyticsManager installs).
  static void Bind(LudoAnalyticsManager& listener, EventBindings& bindings);
};
