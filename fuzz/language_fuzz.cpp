// Language files (XML text resources): any text parses or is refused without a crash; a file that
// parses writes back a file that parses to the same entries.
#include "core/localization_data.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using LocalizationWizard::LocalizationData;
  using drivo::fuzz::Check;
  drivo::fuzz::SetUp();
  auto file = LocalizationData::Parse(drivo::fuzz::AsText(data, size), "fuzz");
  if (!file) return 0;
  const std::string written = file->ToXml();
  auto again = LocalizationData::Parse(written, "fuzz again");
  Check(again != nullptr, "a written file parses", written);
  Check(again->Keys() == file->Keys(), "a written file has the same ids", written);
  for (const std::string& id : file->Keys())
    Check(again->Find(id) == file->Find(id), "a written file has the same texts", file->Find(id).value_or(""),
          again->Find(id).value_or(""));
  Check(again->ToXml() == written, "a file writes the same text twice", written, again->ToXml());
  return 0;
}
