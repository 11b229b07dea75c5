#pragma once
// Registers the core interface types (panels, popups, back button, click protections, small
// labels, the loading screen) by the names scene files use.
namespace engine {
class TypeRegistry;
}

void RegisterCoreUiTypes(engine::TypeRegistry& registry);
