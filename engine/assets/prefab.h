#pragma once
// A prefab: an object tree kept as its file's JSON, made into live objects by Instantiate.
#include <filesystem>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/object/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/reflect/json.h"

namespace engine {

class GameObject;
class Transform;

class Prefab final : public Asset {
 public:
  /// Reads a prefab file ({"root": {object}}); null (logged) when the file is missing or malformed.
  static std::unique_ptr<Prefab> FromFile(const std::filesystem::path& file);
  static std::unique_ptr<Prefab> FromJson(const Json& root, std::string file);

  const Json& root() const { return root_; }
  const std::string& file() const { return file_; }

 private:
  Json root_;
  std::string file_;
};

/// Makes live objects from a prefab: active, awake and enabled inside the call.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// Clones a live object tree with every described field; references inside the tree point into
/// the clone, references outside stay as they are.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// Clones the object of a component and returns the clone's component of the same type.
template <class T>
T* Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr)
  requires std::is_base_of_v<Component, T>
{
  GameObject* go = Instantiate(original.gameObject(), position, rotation, parent);
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace engine
