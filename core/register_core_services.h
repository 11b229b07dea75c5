#pragma once
// Registers the shared core services' component and asset types (pool, localization, audio
// facade, currencies) by the names scene and resource files use.
namespace engine {
class TypeRegistry;
}

void RegisterCoreServices(engine::TypeRegistry& registry);
