#pragma once
// Opens an address (web page, store page, "mailto:" draft) in the platform's browser, store or
// mail app. Every address of the game goes this one way. In-process, each address is logged and
// recorded.
#include <string>
#include <vector>

namespace engine {

class Browser {
 public:
  /// Logs "Open URL {0}" and hands the address to the platform.
  static void Open(const std::string& url);
  /// The addresses opened so far in this process, in order.
  static const std::vector<std::string>& Opened();
  static void ClearOpened();
};

}  // namespace engine
