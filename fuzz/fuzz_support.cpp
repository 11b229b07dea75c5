/*
 * Gives the fuzz targets a per-process data folder made of links to the shipped data, and a check
 * that aborts the run when a property fails. SetUp points the engine at that folder and registers
 * the game's types, so it has to run before objects are built from an input. The round trips build
 * an input in its own world, save it, then build and save the result in a second world and compare
 * the two texts.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "apps/drivo/game_registration.h"
#include "engine/assets/object_builder.h"
#include "engine/assets/scene_manager.h"
#include "engine/runtime/world.h"
#include "engine/runtime/application.h"
#include "engine/store/key_value_store.h"

namespace drivo::fuzz {
namespace {

struct Scratch {
  std::filesystem::path path;
  Scratch() {
    path = std::filesystem::temp_directory_path() / ("drivo-fuzz-" + std::to_string(::getpid()));
    // A process id can recur, and create_symlink throws on a name that already exists, so
    // leftovers go first.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "save");
    // Inputs go into the folders themselves, so these are made fresh and their entries linked.
    for (const char* folder : {"Resources", "scenes"}) {
      std::filesystem::create_directories(path / folder);
      for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(DRIVO_DATA_DIR) / folder))
        std::filesystem::create_symlink(e.path(), path / folder / e.path().filename());
    }
    for (auto& e : std::filesystem::directory_iterator(DRIVO_DATA_DIR)) {
      auto name = e.path().filename();
      // Both names already exist as real folders here, so linking them again would throw.
      if (name != "Resources" && name != "scenes") std::filesystem::create_symlink(e.path(), path / name);
    }
  }
  ~Scratch() {
    std::error_code ec;
    // Removes the links, not the shipped files they point to. The error code keeps a failed
    // removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
  }
};

Scratch& TheScratch() {
  static Scratch s;
  return s;
}

}  // namespace

const std::filesystem::path& DataFolder() { return TheScratch().path; }

void SetUp() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Application::SetDataPath(DataFolder());
  engine::Application::SetPersistentDataPath(DataFolder() / "save");
  engine::KeyValueStore::SetDefaultFolder(DataFolder() / "save");
  RegisterGameTypes();
}

// The parent folder must exist, and relative must not name a linked shipped file, since the write
// would follow the link. The stream closes on return, so the caller can read the file at once.
std::filesystem::path WriteInput(const std::string& relative, std::string_view bytes) {
  std::filesystem::path file = DataFolder() / relative;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

namespace {

std::string BuildAndSaveScene(const engine::Json& file) {
  const engine::Json& objects = file["objects"];
  engine::World world;
  engine::SceneData& scene = world.CreateScene("fuzz");
  engine::ObjectBuilder builder(world, scene, "fuzz");
  if (objects.is_array())
    for (std::size_t i = 0; i < objects.size(); ++i) builder.Build(objects[i], nullptr, "/objects/" + std::to_string(i));
  // Waits until all objects are built, so that an early object can refer to a later one.
  builder.ResolveReferences(nullptr);
  return engine::DumpJson(engine::SceneManager::SaveScene(scene));
}

std::string BuildAndSavePrefab(const engine::Json& root) {
  engine::World world;
  engine::ObjectBuilder builder(world, world.ActiveScene(), "fuzz");
  engine::GameObject* go = builder.Build(root, nullptr, "/root");
  // A root that builds nothing gives an empty text, which CheckRoundTrip accepts as nothing to
  // compare.
  if (!go) return {};
  builder.ResolveReferences(go);
  engine::WriteContext ctx;
  ctx.pathOf = [go](const engine::Object* o) { return engine::ReferencePathOf(o, go, false); };
  return engine::DumpJson(engine::WriteObjectSpec(*go, ctx));
}

template <class Save>
void CheckRoundTrip(const engine::Json& input, Save save, const char* what) {
  // The input itself is not compared, as saving may drop or normalise parts of it; only the first
  // and second saves must match.
  const std::string saved = save(input);
  const engine::Json parsed = engine::ParseJson(saved);
  Check(saved.empty() || !parsed.is_discarded(), "a saved text parses", saved);
  const std::string again = saved.empty() ? std::string() : save(parsed);
  Check(again == saved, what, saved, again);
}

}  // namespace

void CheckSceneRoundTrip(const engine::Json& file) {
  // BuildAndSaveScene looks the key up without testing for it.
  if (!file.is_object() || !file.contains("objects")) return;
  CheckRoundTrip(file, BuildAndSaveScene, "a saved scene builds and saves the same again");
}

void CheckPrefabRoundTrip(const engine::Json& root) {
  CheckRoundTrip(root, BuildAndSavePrefab, "a saved prefab builds and saves the same again");
}

void Check(bool holds, const char* what, std::string_view first, std::string_view second) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  // Long texts are shown around their first difference.
  std::size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  // Keeps 200 bytes of shared text before the difference: at 500 gives 300, at 150 gives 0. A lone
  // text is shown from its start.
  const std::size_t from = second.empty() ? 0 : (at > 200 ? at - 200 : 0);
  auto show = [from](const char* label, std::string_view text) {
    if (text.empty()) return;
    std::string_view part = text.substr(std::min(from, text.size()), 600);
    std::fprintf(stderr, "%s (from byte %zu): %.*s\n", label, from, static_cast<int>(part.size()), part.data());
  };
  show("first", first);
  show("second", second);
  std::abort();
}

}  // namespace drivo::fuzz
