// Scene files: any text loads (whatever parts of it are usable) or is refused with its error line,
// never a crash; the objects of a file that loads save to a scene that builds and saves the same.
#include "engine/reflect/json.h"
#include "engine/assets/scene_manager.h"
#include "engine/runtime/world.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  drivo::fuzz::SetUp();
  const std::string_view text = drivo::fuzz::AsText(data, size);
  auto file = drivo::fuzz::WriteInput("scenes/fuzz_input.json", text);
  {
    engine::World world;
    if (!engine::SceneManager::LoadSceneFile(file)) return 0;
    world.Step();
  }
  drivo::fuzz::CheckSceneRoundTrip(engine::ParseJson(text));
  return 0;
}
