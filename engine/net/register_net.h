#pragma once
namespace engine {
class TypeRegistry;
/// Registers the network types by name for scene files.
void RegisterNetTypes(TypeRegistry& r);
}  // namespace engine
