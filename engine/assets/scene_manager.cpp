/*
 * Loads scene files into the current world and takes loaded scenes out again. A request first goes
 * through FindSource, which turns a name or index into an entry of the build list and parses its
 * file, so a bad request fails before the world is touched. The parsed source is then built at
 * once, or queued in the world's SceneLoadSystem, whose BeginFrame works off loads first and
 * unloads second. Objects are built, then their references resolved, then activated, and only
 * after that do listeners hear of the scene. The build list is cached for one data folder at a
 * time.
 */
#include "engine/assets/scene_manager.h"

#include "engine/reflect/json.h"
#include "engine/assets/object_builder.h"
#include "engine/log/debug.h"
#include "engine/runtime/application.h"
#include "engine/runtime/file_text.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_event.h"

namespace engine {
namespace {

std::filesystem::path ScenesFolder() { return Application::dataPath() / "scenes"; }

// The build's scene list as last read. The folder it came from is kept so that a change of data
// path is noticed, and the loaded flag tells an empty or missing list from one not read yet.
struct BuildList {
  std::filesystem::path from;
  bool loaded = false;
  std::vector<std::string> names;
};
BuildList& Build() {
  static BuildList b;
  return b;
}

/// A parsed scene file ready to be built.
struct SceneSource {
  std::string name;
  std::string file;
  int buildIndex = -1;
  Json json;
};

// What is wrong with a text that ParseJson refused, for the file's error line: the parse runs
// again with the library's exceptions, and every one of them becomes words.
std::string WhyNotJson(const std::string& text) {
  try {
    [[maybe_unused]] Json again = Json::parse(text);
  } catch (const Json::parse_error& e) {
    return "syntax error at byte " + std::to_string(e.byte);
  } catch (const Json::out_of_range&) {
    return "number out of range";
  } catch (const std::exception&) {
  }
  // Reached for other library exceptions, and also if the second parse accepts the text.
  return "malformed JSON";
}

// Reads and checks a scene file, logging one line on failure. The output is filled only on
// success, and its build index is left for the caller to set.
bool ReadSceneSource(const std::filesystem::path& file, SceneSource& out) {
  auto read = ReadFileText(file);
  if (!read) {
    Debug::LogError("Scene file not found: {0}", file.string());
    return false;
  }
  const std::string& text = *read;
  JsonFault fault;
  Json json = ParseJson(text, fault);
  if (fault == JsonFault::TooDeep) {
    Debug::LogError("{0}: nested deeper than {1} levels; the scene is not loaded", file.string(), kMaxJsonDepth);
    return false;
  }
  if (json.is_discarded()) {
    Debug::LogError("{0}: {1}; the scene is not loaded", file.string(), WhyNotJson(text));
    return false;
  }
  // The order matters: operator[] on a mutable Json object would insert a missing key, so contains
  // is asked first, and only once the value is known to be an object.
  if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
    Debug::LogError("{0}: /objects: expected the list of the scene's objects", file.string());
    return false;
  }
  out.file = file.string();
  out.name = file.stem().string();
  out.json = std::move(json);
  return true;
}

// Creates the scene and, for a single load, clears out the others before building the new objects.
// The returned scene belongs to the world. A fault in one object does not stop the rest, so this
// gives no failure result.
SceneData* BuildScene(World& world, SceneSource& src, LoadSceneMode mode) {
  SceneData& scene = world.CreateScene(src.name);
  scene.path = src.file;
  scene.buildIndex = src.buildIndex;
  if (mode == LoadSceneMode::Single) {
    // Everything but the kept objects goes before the new scene wakes up.
    std::vector<SceneData*> old;
    // The old scenes are gathered first because unloading changes the list being walked.
    for (auto& s : world.Scenes())
      if (s.get() != &scene && !s->dontDestroyOnLoad) old.push_back(s.get());
    // The new scene becomes active before the old ones go, so the active scene is never one that
    // is being unloaded.
    world.SetActiveScene(scene);
    for (SceneData* s : old) {
      // Raised before the unload, while listeners can still look into the scene.
      SceneManager::sceneUnloaded().Raise(*s);
      world.UnloadScene(*s);
    }
  }
  ObjectBuilder builder(world, scene, src.file);
  const Json& objects = src.json["objects"];
  for (size_t i = 0; i < objects.size(); ++i) builder.Build(objects[i], nullptr, "/objects/" + std::to_string(i));
  // References wait until every root exists, so the first object may name the last. Activation
  // comes after that, so an Awake finds its references already set.
  builder.ResolveReferences(nullptr);
  builder.Activate();
  world.NotifySceneLoaded(scene);
  SceneManager::sceneLoaded().Raise(scene, mode);
  return &scene;
}

// Finds a scene by index, or by name when the index is negative; with an index the name is
// ignored. For the list first, second, third, the name "second" with index -1 gives index 1.
bool FindSource(std::string_view name, int buildIndex, SceneSource& out) {
  const auto& names = SceneManager::BuildScenes();
  if (buildIndex < 0) {
    buildIndex = SceneManager::BuildIndexOf(name);
    if (buildIndex < 0) {
      Debug::LogError("Scene '{0}' couldn't be loaded because it is not in the build's scene list", std::string(name));
      return false;
    }
  } else if (buildIndex >= static_cast<int>(names.size())) {
    Debug::LogError("Cannot load scene: invalid scene build index {0}", buildIndex);
    return false;
  }
  std::string scene = names[static_cast<size_t>(buildIndex)];
  // The file is read when the load is asked for, so a missing or broken one is reported to the
  // caller, and later changes to it do not affect a queued load.
  if (!ReadSceneSource(ScenesFolder() / (scene + ".json"), out)) return false;
  out.buildIndex = buildIndex;
  return true;
}

// Runs deferred and asynchronous loads at the start of frames.
class SceneLoadSystem final : public WorldSystem {
 public:
  explicit SceneLoadSystem(World& w) : world_(w) {}
  int Order() const override { return -1000; }

  struct Job {
    SceneSource source;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // null for a deferred direct load
    int framesRead = 0;
  };
  std::vector<Job> jobs;

  struct Unload {
    // A handle and not a pointer, since the scene may be destroyed before the request is handled.
    int sceneHandle;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<Unload> unloads;

  // Advances queued loads and then carries out unloads. Loads go first, so a scene built in this
  // frame counts when an unload checks that another scene remains.
  void BeginFrame() override {
    // The queue is emptied before it is worked through, so jobs put back here, and any that
    // listeners add during a build, wait for the next frame and do not disturb this loop. A
    // moved-from vector has no promised content, hence the clear.
    auto pending = std::move(jobs);
    jobs.clear();
    for (auto& j : pending) {
      if (j.op) {
        if (j.op->progress < 0.9f) {
          // The file is already parsed, so progress only counts frames: from 0 it goes to 0.3, 0.6
          // and 0.9, and the fourth frame builds the scene if activation is allowed. The cap at
          // 0.9 keeps rounding from passing the value at which a load waits.
          j.op->progress = std::min(0.9f, j.op->progress + 0.3f);
          jobs.push_back(std::move(j));
          continue;
        }
        if (!j.op->allowSceneActivation) {
          jobs.push_back(std::move(j));
          continue;
        }
        BuildScene(world_, j.source, j.mode);
        // Comes after the build, so whoever listens for completion finds the scene in the world.
        Finish(*j.op, false);
      } else {
        BuildScene(world_, j.source, j.mode);
      }
    }
    auto unloading = std::move(unloads);
    unloads.clear();
    for (auto& u : unloading) {
      // A single load since the request may have taken the scene already.
      SceneData* scene = nullptr;
      for (auto& s : world_.Scenes())
        if (s->handle == u.sceneHandle) scene = s.get();
      // Two unloads asked in one frame may not leave the world without a scene.
      int others = 0;
      // Counted anew for each request. With two scenes loaded and both asked away, the first
      // request sees one other scene and goes through; the second sees none and is refused.
      for (auto& s : world_.Scenes())
        if (!s->dontDestroyOnLoad && s.get() != scene) ++others;
      if (scene && others == 0) {
        Debug::LogError("Cannot unload scene '{0}': it is the last loaded scene", scene->name);
        scene = nullptr;
      }
      if (scene) {
        SceneManager::sceneUnloaded().Raise(*scene);
        world_.UnloadScene(*scene);
      }
      // Null covers both a scene that had already gone and one refused as the last, so both end as
      // failed.
      Finish(*u.op, scene == nullptr);
    }
  }

  // Sets the final state before raising completed, so listeners read the result and not the state
  // before it.
  static void Finish(AsyncOperation& op, bool failed) {
    op.progress = 1;
    op.isDone = true;
    op.failed = failed;
    op.completed.Raise(op);
  }

 private:
  World& world_;
};

// An operation that is over before the caller receives it. Its completed event is not raised, so
// callers have to look at isDone or failed.
std::shared_ptr<AsyncOperation> FailedOperation() {
  auto op = std::make_shared<AsyncOperation>();
  op->failed = true;
  op->isDone = true;
  op->progress = 1;
  return op;
}

// True means that the scene was found and read. Inside a frame it is only queued and is built at
// the next BeginFrame; outside one it is in the world on return.
bool LoadDirect(std::string_view name, int index, LoadSceneMode mode) {
  SceneSource src;
  if (!FindSource(name, index, src)) return false;
  World& world = World::Current();
  if (world.InFrame()) {
    world.GetSystem<SceneLoadSystem>().jobs.push_back({std::move(src), mode, nullptr});
  } else {
    BuildScene(world, src, mode);
  }
  return true;
}

std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, int index, LoadSceneMode mode) {
  SceneSource src;
  if (!FindSource(name, index, src)) return FailedOperation();
  auto op = std::make_shared<AsyncOperation>();
  World::Current().GetSystem<SceneLoadSystem>().jobs.push_back({std::move(src), mode, op});
  return op;
}

// Queues an unload by handle. The second argument is only the scene's label for log lines, with
// quotes already added for a name.
std::shared_ptr<AsyncOperation> UnloadAsync(SceneData* scene, const std::string& which) {
  if (!scene) {
    Debug::LogError("Cannot unload scene {0}: it is not loaded", which);
    return FailedOperation();
  }
  // Catches the plain case at the time of asking. BeginFrame checks again, because several
  // requests can each pass here while two scenes are loaded.
  if (SceneManager::sceneCount() <= 1) {
    Debug::LogError("Cannot unload scene {0}: it is the last loaded scene", which);
    return FailedOperation();
  }
  auto op = std::make_shared<AsyncOperation>();
  World::Current().GetSystem<SceneLoadSystem>().unloads.push_back({scene->handle, op});
  return op;
}

}  // namespace

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return LoadDirect(name, -1, mode); }
bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  // A negative index would mean "look up by name" further down, so it is swapped for 1 << 30,
  // which ends in the range check as an invalid index.
  return LoadDirect({}, buildIndex < 0 ? 1 << 30 : buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return LoadAsync(name, -1, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return LoadAsync({}, buildIndex < 0 ? 1 << 30 : buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  return UnloadAsync(GetSceneByBuildIndex(buildIndex), std::to_string(buildIndex));
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  SceneData* scene = GetSceneByName(name);
  // The scene of kept objects is treated as not loaded, so it cannot be unloaded by name.
  return UnloadAsync(scene && !scene->dontDestroyOnLoad ? scene : nullptr, "'" + std::string(name) + "'");
}

SceneData& SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }
void SceneManager::SetActiveScene(SceneData& scene) { World::Current().SetActiveScene(scene); }

int SceneManager::sceneCount() {
  int n = 0;
  for (auto& s : World::Current().Scenes())
    if (!s->dontDestroyOnLoad) ++n;
  return n;
}

// The index counts down only on ordinary scenes, as the left test stops the decrement for kept
// ones. Index 1 passes the first ordinary scene and returns the second; an index past the end
// gives null.
SceneData* SceneManager::GetSceneAt(int index) {
  for (auto& s : World::Current().Scenes())
    if (!s->dontDestroyOnLoad && index-- == 0) return s.get();
  return nullptr;
}

// Returns the first match, and unlike GetSceneAt it also considers the scene of kept objects.
SceneData* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : World::Current().Scenes())
    if (s->name == name) return s.get();
  return nullptr;
}

SceneData* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  // Scenes loaded without a build index carry -1, so a negative argument must not reach the
  // comparison.
  if (buildIndex < 0) return nullptr;
  for (auto& s : World::Current().Scenes())
    if (s->buildIndex == buildIndex) return s.get();
  return nullptr;
}

// Reads the list on first use and again after the data path changes. The reference points at the
// shared cache, so its contents change with a reload.
const std::vector<std::string>& SceneManager::BuildScenes() {
  BuildList& b = Build();
  if (b.loaded && b.from == Application::dataPath()) return b.names;
  b = {};
  b.from = Application::dataPath();
  // Set before the file is read, so a missing or bad list is logged once and then stays empty
  // until ReloadBuildScenes or a new data path.
  b.loaded = true;
  auto file = ScenesFolder() / "scenes.json";
  auto text = ReadFileText(file);
  if (!text) {
    Debug::LogError("The build's scene list is missing: {0}", file.string());
    return b.names;
  }
  JsonFault fault;  // any fault is the line below
  Json j = ParseJson(*text, fault);
  if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    Debug::LogError("{0}: /scenes: expected the list of scene names", file.string());
    return b.names;
  }
  // Entries that are not strings are skipped and take no index: ["a", 3, "b"] gives "b" index 1.
  for (auto& n : j["scenes"])
    if (n.is_string()) b.names.push_back(n.get<std::string>());
  return b.names;
}

int SceneManager::BuildIndexOf(std::string_view name) {
  const auto& names = BuildScenes();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::ReloadBuildScenes() { Build() = {}; }

SceneData* SceneManager::LoadSceneFile(const std::filesystem::path& file, LoadSceneMode mode, int buildIndex) {
  SceneSource src;
  if (!ReadSceneSource(file, src)) return nullptr;
  src.buildIndex = buildIndex;
  return BuildScene(World::Current(), src, mode);
}

// Writes the scene's root objects in the form BuildScene reads. References become paths through
// pathOf, so that a later load can resolve them against its own objects.
Json SceneManager::SaveScene(const SceneData& scene) {
  WriteContext ctx;
  ctx.pathOf = [](const Object* o) { return ReferencePathOf(o, nullptr, false); };
  Json out = Json::object();
  Json objects = Json::array();
  for (GameObject* root : scene.roots) objects.push_back(WriteObjectSpec(*root, ctx));
  out["objects"] = std::move(objects);
  return out;
}

// Listeners belong to the current world, like every class-wide event.
Event<SceneData&, LoadSceneMode>& SceneManager::sceneLoaded() {
  // The static object is shared by the process, but In picks the current world's own event, so a
  // listener added under one world is not called for scenes of another.
  static WorldEvent<SceneData&, LoadSceneMode> e;
  return e.In(World::Current());
}

Event<SceneData&>& SceneManager::sceneUnloaded() {
  static WorldEvent<SceneData&> e;
  return e.In(World::Current());
}

}  // namespace engine
