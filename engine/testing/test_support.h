#pragma once
// Helpers shared by every test program.
#include <filesystem>
#include <string>

namespace engine::testing {

/// The shipped data folder (data/ of the repository).
std::filesystem::path DataPath();

/// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  /// Writes a text file below the folder (creating sub-folders) and returns its path.
  std::filesystem::path Write(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
