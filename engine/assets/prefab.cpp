#include "engine/assets/prefab.h"

#include <map>

#include "engine/reflect/json.h"
#include "engine/assets/object_builder.h"
#include "engine/log/debug.h"
#include "engine/runtime/file_text.h"
#include "engine/runtime/world.h"

namespace engine {

std::unique_ptr<Prefab> Prefab::FromFile(const std::filesystem::path& file) {
  auto text = ReadFileText(file);
  if (!text) return nullptr;
  JsonFault fault;
  Json json = ParseJson(*text, fault);
  if (fault == JsonFault::TooDeep) {
    Debug::LogError("{0}: nested deeper than {1} levels; the prefab is not loaded", file.string(), kMaxJsonDepth);
    return nullptr;
  }
  if (json.is_discarded()) {
    Debug::LogError("{0}: malformed JSON; the prefab is not loaded", file.string());
    return nullptr;
  }
  if (!json.is_object() || !json.contains("root") || !json["root"].is_object()) {
    Debug::LogError("{0}: /root: expected the prefab's root object", file.string());
    return nullptr;
  }
  return FromJson(json["root"], file.string());
}

std::unique_ptr<Prefab> Prefab::FromJson(const Json& root, std::string file) {
  auto p = std::make_unique<Prefab>();
  p->root_ = root;
  p->file_ = std::move(file);
  return p;
}

namespace {
// Assets of a clone are the original's own objects (also those made at run time, which have no
// file): the written object record names them by instance id and the builder looks them up here.
using AssetTable = std::map<std::string, Object*>;

GameObject* BuildAndActivate(const Json& spec, const std::string& file, Transform* parent, const Vector3* position,
                             const Quaternion* rotation, const AssetTable* assets = nullptr) {
  World& world = World::Current();
  SceneData& scene = parent ? *parent->gameObject().scene() : world.ActiveScene();
  ObjectBuilder builder(world, scene, file);
  if (assets)
    builder.SetAssetLoader([assets](std::type_index type, std::string_view name) -> Object* {
      if (auto it = assets->find(std::string(name)); it != assets->end()) return it->second;
      return LoadAssetByDefault(type, name);
    });
  // Built as a root so that nothing wakes up before the tree is complete.
  GameObject* go = builder.Build(spec, nullptr, "/root");
  if (!go) return nullptr;
  builder.ResolveReferences(go);
  if (go->Name().find("(Clone)") == std::string::npos) go->SetName(go->Name() + "(Clone)");
  // Placed before it is parented: under an active parent SetParent wakes the tree, and Awake and
  // OnEnable must see the final pose. The pose given is a world pose; without one the file's local
  // pose stays, now under the parent.
  Transform& t = go->transform();
  if (position) t.SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
  if (rotation) t.SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * *rotation : *rotation);
  if (parent) t.SetParent(parent, false);
  world.Activate(*go);
  return go;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return BuildAndActivate(prefab.root(), prefab.file(), parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return BuildAndActivate(prefab.root(), prefab.file(), parent, &position, &rotation);
}

namespace {
Json WriteClone(const GameObject& original, AssetTable& assets) {
  auto& src = const_cast<GameObject&>(original);
  WriteContext ctx;
  ctx.pathOf = [&src](const Object* o) { return ReferencePathOf(o, &src, true); };
  ctx.assetName = [&assets](const Object* o) {
    std::string key = "#" + std::to_string(o->GetInstanceID());
    assets[key] = const_cast<Object*>(o);
    return key;
  };
  return WriteObjectSpec(src, ctx);
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  AssetTable assets;
  Json spec = WriteClone(original, assets);
  if (parent) return BuildAndActivate(spec, "clone of " + original.Name(), parent, nullptr, nullptr, &assets);
  // Without a parent the clone starts from the original's world pose.
  Vector3 p = original.transform().Position();
  Quaternion q = original.transform().Rotation();
  return BuildAndActivate(spec, "clone of " + original.Name(), nullptr, &p, &q, &assets);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  AssetTable assets;
  Json spec = WriteClone(original, assets);
  return BuildAndActivate(spec, "clone of " + original.Name(), parent, &position, &rotation, &assets);
}

}  // namespace engine
