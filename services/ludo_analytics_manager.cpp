/*
 * Enabling runs the installed table, which fills the bindings, and disabling empties them, so
 * re-enabling never doubles a handler.
 */
#include "services/ludo_analytics_manager.h"

namespace {
EventTable<LudoAnalyticsManager>& Table() {
  static EventTable<LudoAnalyticsManager> table;
  return table;
}
}  // namespace

void LudoAnalyticsManager::InstallEventTable(EventTable<LudoAnalyticsManager> table) { Table() = std::move(table); }

void LudoAnalyticsManager::Send(std::string_view name, const engine::AnalyticsParameters& parameters) {
  engine::Analytics::Current().CustomEvent(name, parameters);
}

void LudoAnalyticsManager::OnEnable() {
  // Without an installed table nothing is bound, and Send still works.
  if (Table()) Table()(*this, bindings_);
}

void LudoAnalyticsManager::OnDisable() { bindings_.UnbindAll(); }
