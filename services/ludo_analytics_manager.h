#pragma once
// The hub of analytics events: it hears the game's events while enabled and sends most of the
// game's analytics events. Its table of events is installed by the play module.
#include <string_view>

#include "engine/object/behaviour.h"
#include "engine/platform/analytics.h"
#include "services/event_table.h"

class LudoAnalyticsManager final : public engine::Behaviour {
 public:
  /// The events this component hears (installed by the play module).
  static void InstallEventTable(EventTable<LudoAnalyticsManager> table);
  /// Sends one event (the result is never read).
  static void Send(std::string_view name, const engine::AnalyticsParameters& parameters = {});
  /// The handlers bound now (0 while disabled).
  int Bound() const { return bindings_.Count(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  EventBindings bindings_;
};
