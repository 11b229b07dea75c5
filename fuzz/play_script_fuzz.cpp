// A play script file, written by hand or by a tool: any text parses or is refused without a
// crash; a script that parses writes a text that parses to the same steps and writes the same.
#include "apps/drivo/play_script.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  drivo::fuzz::SetUp();
  std::string error;
  std::optional<drivo::PlayScript> script = drivo::PlayScript::Parse(drivo::fuzz::AsText(data, size), error);
  Check(script.has_value() || !error.empty(), "a refused script says why");
  if (!script) return 0;
  for (const auto& step : script->steps) (void)step.Describe();
  const std::string written = engine::DumpJson(script->ToJson());
  std::optional<drivo::PlayScript> again = drivo::PlayScript::Parse(written, error);
  Check(again.has_value(), "a written script reads back", written, error);
  Check(again->steps == script->steps, "a written script reads back to the same steps", written);
  Check(engine::DumpJson(again->ToJson()) == written, "a written script writes the same", written);
  return 0;
}
