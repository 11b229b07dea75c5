#pragma once
// Registers the click-sound components of buttons and toggles.
namespace engine {
class TypeRegistry;
}

void RegisterUiAudioTypes(engine::TypeRegistry& registry);
