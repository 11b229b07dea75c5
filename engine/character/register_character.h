#pragma once
namespace engine {
class TypeRegistry;
/// Registers the character types by name for scene files.
void RegisterCharacterTypes(TypeRegistry& r);
}  // namespace engine
