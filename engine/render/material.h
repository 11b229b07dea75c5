#pragma once
// A material: a shader name, a render queue and named shader properties (floats, colours, vectors,
// textures with offset and scale) and keywords, all kept so the game can read back what it set.
//
// As an asset, data/Resources/<name>.json describes it:
//   {"shader": "Standard", "renderQueue": -1, "keywords": ["_EMISSION"],
//    "floats": [{"name": "_Metallic", "value": 0.5}],
//    "colors": [{"name": "_Color", "value": {"r": 1, "g": 0, "b": 0, "a": 1}}],
//    "vectors": [{"name": "_Wind", "value": [1, 0, 0, 0]}],
//    "textures": [{"name": "_MainTex", "texture": "Checker", "offset": [0, 0], "scale": [1, 1]}]}
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/object/ref.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

class Material : public Asset {
 public:
  /// A material of the "Standard" shader.
  Material();
  explicit Material(Shader* shader);
  explicit Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}
  /// An independent copy: same name, shader, queue, properties and keywords.
  Material(const Material& source);
  Material& operator=(const Material&) = delete;

  Shader* shader() const { return shader_; }
  /// A null shader keeps the current one.
  void SetShader(Shader* shader);
  /// The queue in effect: renderQueue, or the shader's when renderQueue is -1.
  int RenderQueue() const { return renderQueue >= 0 ? renderQueue : shader_->renderQueue; }

  // Properties by name. Reading an unset property gives zero (null for textures).
  bool HasProperty(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Integers are kept as floats, as shaders see them.
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  Color GetColor(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value);
  Vector4 GetVector(std::string_view name) const;
  void SetTexture(std::string_view name, Texture* texture);
  Texture* GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);
  /// (1, 1) when never set.
  Vector2 GetTextureScale(std::string_view name) const;
  /// Names of the texture properties set on this material, in name order.
  std::vector<std::string> GetTexturePropertyNames() const;

  // The shortcuts of the usual property names "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& value) { SetColor("_Color", value); }
  Texture* mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& shaderKeywords() const { return keywords_; }

  /// Takes every property and the keywords of another material (the shader stays).
  void CopyPropertiesFromMaterial(const Material& other);

  void Describe(Fields& f) override;

  /// Draw order: -1 uses the shader's queue (2000 for opaque geometry, 3000 for transparent).
  int renderQueue = -1;

 private:
  struct TextureSlot {
    Ref<Texture> texture;  // reads null once the texture is destroyed
    Vector2 offset;
    Vector2 scale{1, 1};
  };
  using Less = std::less<>;
  Shader* shader_;
  std::map<std::string, float, Less> floats_;
  std::map<std::string, Color, Less> colors_;
  std::map<std::string, Vector4, Less> vectors_;
  std::map<std::string, TextureSlot, Less> textures_;
  std::vector<std::string> keywords_;
};

}  // namespace engine
