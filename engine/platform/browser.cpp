/*
 * Logs each address and appends it to one process-wide list, which keeps duplicates and call order
 * and grows until it is cleared.
 */
#include "engine/platform/browser.h"

#include "engine/log/debug.h"

namespace engine {

namespace {
std::vector<std::string>& OpenedList() {
  static std::vector<std::string> opened;
  return opened;
}
}  // namespace

void Browser::Open(const std::string& url) {
  Debug::Log("Open URL {0}", url);
  OpenedList().push_back(url);
}

const std::vector<std::string>& Browser::Opened() { return OpenedList(); }

void Browser::ClearOpened() { OpenedList().clear(); }

}  // namespace engine
