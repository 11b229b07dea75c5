/*
 * Turns an asset name and a type into one shared object, read from disk on the first request and
 * served from a process-wide cache afterwards. A load looks in the cache, then among the names
 * that failed before, and only then runs the loader registered for the type, or reads a JSON
 * record when there is none. The cache owns the assets and callers get raw pointers, which stay
 * valid until the cache is emptied or the entry is replaced. RegisterAssetLoaders has to run
 * before texts and prefabs can be loaded by name.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <map>

#include "engine/reflect/json.h"
#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/reflect/json_fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/application.h"
#include "engine/runtime/file_text.h"

namespace engine {
namespace {
struct Cache {
  // The type is part of the key, so one name can be cached as two kinds, such as a record and a
  // text of the same file.
  std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>> assets;
  // Names already found missing or malformed: asked again, they answer null without a new log line.
  std::map<std::pair<std::type_index, std::string>, bool> failed;
  std::map<std::type_index, Resources::Loader> loaders;
};
Cache& C() {
  static Cache c;
  return c;
}

// A configuration record: a registered type read from <name>.json.
std::unique_ptr<Object> LoadRecord(std::type_index type, const std::filesystem::path& base, std::string_view name) {
  const TypeInfo* info = TypeRegistry::Global().Find(type);
  if (!info || !info->create) return nullptr;
  std::filesystem::path file = base;
  file += ".json";
  auto text = ReadFileText(file);
  if (!text) return nullptr;
  auto obj = info->create();
  auto* asset = dynamic_cast<Asset*>(obj.get());
  if (!asset) return nullptr;
  asset->SetName(std::string(name));
  JsonFault fault;
  Json json = ParseJson(*text, fault);
  // Depth is tested before the general check so that the log line gives the real reason instead of
  // "malformed JSON".
  if (fault == JsonFault::TooDeep) {
    Debug::LogError("{0}: nested deeper than {1} levels; the asset is not loaded", file.string(), kMaxJsonDepth);
    return nullptr;
  }
  if (json.is_discarded() || !json.is_object()) {
    Debug::LogError("{0}: malformed JSON; the asset is not loaded", file.string());
    return nullptr;
  }
  ReadContext ctx;
  ctx.file = file.string();
  // No resolving pass follows a record, unlike in BuildScene, so no reference may be left for
  // later.
  ctx.deferReferences = false;
  JsonReader reader(json, ctx);
  asset->Describe(reader);
  return obj;
}
}  // namespace

std::filesystem::path Resources::Root() { return Application::dataPath() / "Resources"; }

Object* Resources::Load(std::type_index type, std::string_view name) {
  auto key = std::make_pair(type, std::string(name));
  auto& c = C();
  if (auto it = c.assets.find(key); it != c.assets.end()) return it->second.get();
  if (c.failed.count(key)) return nullptr;
  // Names are relative to data/Resources; never let one climb out of it.
  std::filesystem::path rel(std::string{name});
  for (auto& part : rel)
    if (part == "..") {
      Debug::LogError("Resources: refused asset name \"{0}\"", std::string(name));
      c.failed[key] = true;
      return nullptr;
    }
  std::filesystem::path base = Root() / rel;
  std::unique_ptr<Object> asset;
  if (auto it = c.loaders.find(type); it != c.loaders.end())
    asset = it->second(base, name);
  else
    asset = LoadRecord(type, base, name);
  // The failure is remembered: a file that appears afterwards is not seen until UnloadAll, or
  // until Add supplies the asset.
  if (!asset) {
    c.failed[key] = true;
    return nullptr;
  }
  // A loader need not name its asset; the text loader does not, so its assets get the requested
  // name here.
  if (asset->Name().empty()) asset->SetName(std::string(name));
  Object* raw = asset.get();
  c.assets.emplace(key, std::move(asset));
  return raw;
}

std::vector<std::string> Resources::NamesIn(std::string_view folder) {
  std::vector<std::string> names;
  // With the error code a missing folder gives an empty list instead of an exception.
  std::error_code ec;
  auto dir = Root() / std::string(folder);
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.is_regular_file()) {
      auto stem = e.path().stem().string();
      names.push_back(folder.empty() ? stem : std::string(folder) + "/" + stem);
    }
  // Directory order is unspecified, and unique drops only neighbours, so the sort must come first.
  // Icons.json and Icons.txt both give "Icons", which is then listed once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void Resources::RegisterLoader(std::type_index type, Loader loader) { C().loaders[type] = std::move(loader); }

void Resources::UnloadAll() {
  C().assets.clear();
  C().failed.clear();
}

// Replaces an asset already cached under the same type and name, which destroys the old one and
// leaves earlier pointers to it dangling. The asset must not be null.
void Resources::Add(std::type_index type, std::string name, std::unique_ptr<Object> asset) {
  asset->SetName(name);
  C().failed.erase({type, name});
  C().assets[{type, std::move(name)}] = std::move(asset);
}

void RegisterAssetLoaders() {
  Resources::RegisterLoader(typeid(TextAsset), [](const std::filesystem::path& base, std::string_view) {
    // The first extension that can be read wins: with both Notes.txt and Notes.json present,
    // "Notes" is the .txt.
    for (const char* ext : {".txt", ".json", ".xml", ".csv", ".bytes"}) {
      std::filesystem::path p = base;
      p += ext;
      if (auto text = ReadFileText(p)) {
        auto t = std::make_unique<TextAsset>();
        t->text = std::move(*text);
        return std::unique_ptr<Object>(std::move(t));
      }
    }
    return std::unique_ptr<Object>();
  });
  Resources::RegisterLoader(typeid(Prefab), [](const std::filesystem::path& base, std::string_view name) {
    std::filesystem::path p = base;
    p += ".json";
    if (!std::filesystem::exists(p)) {
      // Prefabs outside Resources are named by their path under data/ ("prefabs/car").
      p = Application::dataPath() / std::string(name);
      p += ".json";
    }
    // A null prefab stays null through the change of pointer type, so Load records the name as
    // failed.
    return std::unique_ptr<Object>(Prefab::FromFile(p).release());
  });
  SetDefaultAssetLoader([](std::type_index type, std::string_view name) { return Resources::Load(type, name); });
}

}  // namespace engine
