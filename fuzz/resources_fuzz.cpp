// Configuration assets read through Resources. An input is the registered type's name, a line
// break, then the file's text. Any text loads or is refused with its error line, never a crash; a
// loaded asset writes a record that reads into a new asset writing the same.
#include "engine/assets/resources.h"
#include "engine/reflect/json_fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  drivo::fuzz::SetUp();
  const std::string_view input = drivo::fuzz::AsText(data, size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  const engine::TypeInfo* info = engine::TypeRegistry::Global().Find(input.substr(0, newline));
  if (!info || info->isComponent || !info->create) return 0;
  if (!dynamic_cast<engine::Asset*>(info->create().get())) return 0;
  drivo::fuzz::WriteInput("Resources/fuzz_asset.json", input.substr(newline + 1));
  engine::World world;
  engine::Resources::UnloadAll();
  auto* asset = dynamic_cast<engine::Asset*>(engine::Resources::Load(info->type, "fuzz_asset"));
  if (!asset) return 0;
  engine::WriteContext wc;
  const engine::Json written = engine::WriteRecord(*asset, wc);
  std::unique_ptr<engine::Object> fresh = info->create();
  auto* second = dynamic_cast<engine::Asset*>(fresh.get());
  engine::ReadContext rc;
  rc.deferReferences = false;
  Check(engine::ReadRecord(written, *second, rc), "a written asset reads back", engine::DumpJson(written));
  const engine::Json again = engine::WriteRecord(*second, wc);
  Check(again == written, "a written asset reads back the same", engine::DumpJson(written), engine::DumpJson(again));
  return 0;
}
