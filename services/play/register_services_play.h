#pragma once
// Installs the event tables of the achievements and the analytics hub.
void RegisterServicesPlay();

namespace engine {
class TypeRegistry;
}

/// Registers the daily-bonus cards and the seasonal components.
void RegisterServicesPlayTypes(engine::TypeRegistry& registry);
