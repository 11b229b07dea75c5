#pragma once
// Small shared helpers: layer-mask tests, distance, random vectors, picture to sprite, the
// stable text hash and clearing the key-value store.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/debug.h"
#include "engine/math/vector3.h"
#include "engine/object/layer_mask.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace TZ::Global {

class Utilities {
 public:
  /// Whether the mask has the bit of the layer (taken modulo 32).
  static bool IsMaskContainsLayer(engine::LayerMask mask, int layer);
  static bool IsMaskContainsValue(int mask, int value);
  static float Distance(const engine::Vector3& a, const engine::Vector3& b);
  /// x, y and z drawn in that order, each from [min, max].
  static engine::Vector3 GetRandomVector(float min, float max);
  /// A sprite over the whole picture with its pivot at the centre; null without a picture.
  static engine::Sprite* TextureToSprite(engine::Texture2D* texture);
  /// The stable hash of the text (the rule of the stored keys).
  static std::int32_t GetHashCode(std::string_view text);
  /// Deletes every entry of the key-value store.
  static void ClearPrefs();
  /// Editor only: in the game it logs and gives null.
  template <class T>
  static T* GetOrCreateScriptableAsset(const std::string& /*path*/) {
    engine::Debug::LogError("Function Utilities.GetOrCreateScriptableAsset<T>(string path) available only in editor");
    return nullptr;
  }
};

}  // namespace TZ::Global
