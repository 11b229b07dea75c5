// The renamed-keys list (the text resource "encoded_keys_map"): any text reads without a crash;
// the list written back as "name:old key" lines reads to the same entries in the same order.
#include <string>

#include "core/save_strings.h"
#include "fuzz/fuzz_support.h"

namespace {
std::string Written(const SaveStrings& strings) {
  std::string text;
  strings.Tags().ForEach([&](std::string_view oldKey, const std::string& name) {
    text.append(name).append(":").append(oldKey).append("\n");
  });
  return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  drivo::fuzz::SetUp();
  SaveStrings strings(drivo::fuzz::AsText(data, size));
  const std::string written = Written(strings);
  SaveStrings again(written);
  Check(Written(again) == written, "a written list reads to the same entries", written, Written(again));
  Check(again.Tags().Count() == strings.Tags().Count(), "a written list keeps every entry", written);
  return 0;
}
