/*
 * Holds one product name for the whole process in a function-local static, built on first use, so
 * start-up order cannot matter.
 */
#include "engine/platform/application_info.h"

namespace engine {
namespace {
std::string& ProductName() {
  static std::string name = ApplicationInfo::kDefaultProductName;
  return name;
}
}  // namespace

const std::string& ApplicationInfo::productName() { return ProductName(); }
void ApplicationInfo::SetProductName(std::string name) { ProductName() = std::move(name); }

}  // namespace engine
