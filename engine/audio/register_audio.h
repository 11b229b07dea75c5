#pragma once
// Registers the audio components and assets, and the Resources loaders of clips and of mixer
// groups and snapshots. Called once by the program and by test set-up.
namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
