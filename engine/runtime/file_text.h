#pragma once
// Whole-file reads of the data folder's text files.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace engine
