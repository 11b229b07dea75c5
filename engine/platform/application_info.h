#pragma once
// What the platform's package says about the installed application: its product name, as the
// store and the launcher show it. The version stays with Application::version().
#include <string>

namespace engine {

class ApplicationInfo {
 public:
  static constexpr const char* kDefaultProductName = "Drivo";

  /// The product name ("Drivo" unless the program or a test sets another).
  static const std::string& productName();
  static void SetProductName(std::string name);
};

}  // namespace engine
