/*
 * Copies a whole file into a string, in binary mode so that line endings arrive unchanged.
 */
#include "engine/runtime/file_text.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace engine
