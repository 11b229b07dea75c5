#pragma once
// What every fuzz program shares: the game's types registered once, a scratch data folder that
// sees the shipped data and takes the inputs, and the check that stops a run when a property
// fails (libFuzzer keeps the input that did it).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"

namespace drivo::fuzz {

/// Registers every type of the game and points the data and save folders at the scratch folder.
/// Called at the top of every input; only the first call does anything.
void SetUp();

/// The scratch data folder: every entry of the shipped data/ linked in, so that inputs can name
/// shipped prefabs and assets. Removed when the program ends.
const std::filesystem::path& DataFolder();

/// Writes an input to a file below the scratch folder and returns its path.
std::filesystem::path WriteInput(const std::string& relative, std::string_view bytes);

/// The input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// The round trip of a scene file ({"objects": [...]}), or of a prefab's root object: built (references
/// resolved, never woken up, so that nothing a component does at run time enters the text),
/// written, built again and written again, the two texts must be the same.
void CheckSceneRoundTrip(const engine::Json& file);
void CheckPrefabRoundTrip(const engine::Json& root);

/// Stops the run when a property does not hold, printing what and the texts compared.
void Check(bool holds, const char* what, std::string_view first = {}, std::string_view second = {});

}  // namespace drivo::fuzz
