#pragma once
// Builds live objects from the JSON object specs of scene and prefab files, and writes live
// objects back to specs. One spec:
//
//   {"name": "Car", "tag": "Player", "layer": 8, "active": true,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Rigidbody", "enabled": true, "mass": 1200},
//                   {"type": "Light", "fields": {"type": 2}}],   // own fields that use a reserved key
//    "children": [ ... ]}
//
// or a prefab instance {"prefab": "prefabs/car", "name": ..., "position": ...,
//    "overrides": {"Body/Wheel:WheelCollider": {"radius": 0.3}}, "children": [...], "components": [...]}
//
// References are paths: in a scene from its root objects ("Car/Body"), in a prefab from its root
// ("." is the root, "Body/Wheel" below it); ":Type" picks a component and "#n" the n-th of that type.
#include <string>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/reflect/json_fields.h"
#include "engine/runtime/scene.h"

namespace engine {

class GameObject;
class Transform;
class World;

class ObjectBuilder {
 public:
  ObjectBuilder(World& world, SceneData& scene, std::string file);

  /// Builds one spec (and its children) under parent, or as a root of the scene. The objects stay
  /// inactive in hierarchy, without callbacks, until Activate. Null when the record is unusable
  /// or nested deeper than kMaxJsonDepth levels.
  GameObject* Build(const Json& spec, Transform* parent, const std::string& where);
  /// Resolves the references of everything built so far against `root` (prefab) or the scene.
  void ResolveReferences(GameObject* root);
  /// Runs Awake and OnEnable of the built roots, in order.
  void Activate();
  int Errors() const { return ctx_.errors; }
  /// How asset fields find their assets (default: Resources by name).
  void SetAssetLoader(std::function<Object*(std::type_index, std::string_view)> loader) {
    ctx_.loadAsset = std::move(loader);
  }
  const std::vector<GameObject*>& Roots() const { return roots_; }

 private:
  struct Path;
  GameObject* BuildAt(const Json& spec, Transform* parent, const Path& where, int level);
  GameObject* BuildPrefabInstance(const Json& spec, Transform* parent, const Path& where, int level);
  void BuildChildren(const Json& spec, GameObject& go, const Path& where, int level);
  void ApplyObjectFields(GameObject& go, const Json& spec, const Path& where);
  void AddComponents(GameObject& go, const Json& list, const Path& where);
  void ReadComponent(Component& c, const Json& fields, const std::string& where, ReadContext& ctx,
                     bool typeKeyReserved = false);

  World& world_;
  SceneData& scene_;
  ReadContext ctx_;
  std::vector<GameObject*> roots_;
  /// How many prefabs this builder's specs sit in.
  int depth_ = 0;
  /// The object level of this builder's top spec (above zero inside a prefab instance).
  int baseLevel_ = 0;
};

/// Finds the object or component at a reference path below `root`, or among the scene's roots when
/// root is null. "#id" names any live object or component by instance id.
Object* FindByReferencePath(World& world, const SceneData* scene, GameObject* root, std::string_view path);

/// The reference text of target as seen from `root` (null: from the scene's roots): a path when the
/// target lies inside, "#id" otherwise; with indexPaths, children are named by index ("@0/2").
std::string ReferencePathOf(const Object* target, const GameObject* root, bool indexPaths);

/// Writes a live object tree as a spec (every component with its described fields).
Json WriteObjectSpec(GameObject& go, WriteContext& ctx);

}  // namespace engine
