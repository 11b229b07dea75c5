// Prefab files: any text is refused with its error line or instantiates what is usable, never a
// crash; the tree of a file that loads saves to a spec that builds and saves the same.
#include "engine/assets/prefab.h"
#include "engine/runtime/world.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  drivo::fuzz::SetUp();
  auto file = drivo::fuzz::WriteInput("Resources/fuzz_prefab.json", drivo::fuzz::AsText(data, size));
  std::unique_ptr<engine::Prefab> prefab = engine::Prefab::FromFile(file);
  if (!prefab) return 0;
  {
    engine::World world;
    if (engine::GameObject* instance = engine::Instantiate(*prefab)) engine::Instantiate(*instance);
    world.Step();
  }
  drivo::fuzz::CheckPrefabRoundTrip(prefab->root());
  return 0;
}
