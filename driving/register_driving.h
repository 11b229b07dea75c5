#pragma once
// Registers the driving folder's component and asset types by the names scene files use.
namespace engine {
class TypeRegistry;
}

void RegisterDrivingTypes(engine::TypeRegistry& registry);
/// The on-screen thumbs, their element widgets, the thumb canvas and the thumb controllers.
void RegisterDrivingThumbTypes(engine::TypeRegistry& registry);
