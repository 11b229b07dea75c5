#pragma once
// Resources::Load<T>(name) reads data/Resources/<name> once and caches it; LoadAsync<T>(name)
// hands the same asset over at the next frame. Configuration records come from <name>.json;
// other asset kinds register a loader of their own.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/resource_request.h"

namespace engine {

class Resources {
 public:
  /// Makes an asset of a kind from data/Resources/<name> (no extension); null when absent or bad.
  using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& base, std::string_view name)>;

  template <class T>
  static T* Load(std::string_view name) {
    return dynamic_cast<T*>(Load(std::type_index(typeid(T)), name));
  }
  /// Null (and no log) when the asset does not exist; a malformed asset is logged.
  static Object* Load(std::type_index type, std::string_view name);
  /// Starts loading an asset for the current world; it arrives at the start of the next frame
  /// (see ResourceRequest).
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view name) {
    return LoadAsync(std::type_index(typeid(T)), name);
  }
  static std::shared_ptr<ResourceRequest> LoadAsync(std::type_index type, std::string_view name);
  /// Every asset of the kind directly in a folder of data/Resources, by file name order.
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> out;
    for (auto& name : NamesIn(folder))
      if (auto* a = Load<T>(name)) out.push_back(a);
    return out;
  }
  static std::vector<std::string> NamesIn(std::string_view folder);

  static void RegisterLoader(std::type_index type, Loader loader);
  /// The folder assets are read from (data/Resources by default).
  static std::filesystem::path Root();
  /// Forgets every loaded asset (tests, and a change of data folder).
  static void UnloadAll();
  /// Assets stay cached for the run; this exists for callers that release memory on scene switches.
  static void UnloadUnusedAssets() {}
  /// Puts an asset made in code into the cache under a name (tests, generated assets).
  static void Add(std::type_index type, std::string name, std::unique_ptr<Object> asset);
};

/// Installs the loaders of the assets module (records, texts, prefabs) and the default asset
/// lookup of scene fields. Called once by the program and by test set-up.
void RegisterAssetLoaders();

}  // namespace engine
