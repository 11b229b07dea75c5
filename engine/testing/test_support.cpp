/*
 * Finds the shipped data folder and gives tests a scratch folder that lives as long as its
 * TempDir.
 */
#include "engine/testing/test_support.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace engine::testing {

std::filesystem::path DataPath() {
  if (const char* env = std::getenv("DRIVO_DATA")) return env;
  return std::filesystem::path(DRIVO_SOURCE_DIR) / "data";
}

TempDir::TempDir() {
  std::random_device rd;
  for (;;) {
    auto candidate = std::filesystem::temp_directory_path() /
                     ("drivo-test-" + std::to_string(rd()) + std::to_string(rd()));
    // False means the folder already existed, so the loop draws a new name; a real failure throws.
    if (std::filesystem::create_directories(candidate)) {
      path_ = candidate;
      break;
    }
  }
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& text) const {
  auto p = path_ / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

}  // namespace engine::testing
