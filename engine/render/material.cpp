/*
 * Stores shader properties in four maps keyed by name, one per value type, beside a keyword list
 * and a shader pointer. Setters insert or overwrite, and getters fall back to a default when the
 * name is absent, so reading never adds an entry. Texture, offset and scale share one slot per
 * name, whichever of them is set first. Describe turns the maps into lists of named records to
 * write them, and feeds records it has read back into the maps.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/fields.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {
// The maps compare with std::less<>, so a string_view is looked up without building a std::string.
// The result points into the map and is null when the name is absent.
template <class M>
auto* FindIn(M& map, std::string_view name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

// Builds the key string only for a new name; a known name has its value overwritten in place.
template <class M, class V>
void Put(M& map, std::string_view name, const V& value) {
  auto it = map.find(name);
  if (it == map.end())
    map.emplace(std::string(name), value);
  else
    it->second = value;
}

// The records of a material file's property lists.
struct FloatEntry {
  std::string name;
  float value = 0;
  void Describe(Fields& f) { f("name", name); f("value", value); }
};
struct ColorEntry {
  std::string name;
  Color value;
  void Describe(Fields& f) { f("name", name); f("value", value); }
};
struct VectorEntry {
  std::string name;
  Vector4 value;
  void Describe(Fields& f) { f("name", name); f("value", value); }
};
// Textures in files are Texture2D assets (the only kind loaded by name).
struct TextureEntry {
  std::string name;
  Texture2D* texture = nullptr;
  Vector2 offset;
  Vector2 scale{1, 1};
  void Describe(Fields& f) {
    f("name", name);
    f("texture", texture);
    f("offset", offset);
    f("scale", scale);
  }
};
}  // namespace

Material::Material() : Material(Shader::Find("Standard")) {}

// A null shader, such as a failed lookup handed on by another constructor, becomes "Standard".
Material::Material(Shader* shader) : shader_(shader ? shader : Shader::Find("Standard")) {}

// The Asset base starts fresh instead of being copied, so the name has to be taken over by hand in
// the body. Texture slots are copied as references: both materials point at the same textures, but
// each can change its own slots.
Material::Material(const Material& o)
    : Asset(),
      renderQueue(o.renderQueue),
      shader_(o.shader_),
      floats_(o.floats_),
      colors_(o.colors_),
      vectors_(o.vectors_),
      textures_(o.textures_),
      keywords_(o.keywords_) {
  name_ = o.Name();
}

void Material::SetShader(Shader* shader) {
  if (shader) shader_ = shader;
}

bool Material::HasProperty(std::string_view name) const {
  // The maps are independent, so one name may hold a float and a colour at once. A texture slot
  // counts even if only its offset or scale was set.
  return floats_.count(name) || colors_.count(name) || vectors_.count(name) || textures_.count(name);
}

void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }

float Material::GetFloat(std::string_view name) const {
  auto* v = FindIn(floats_, name);
  return v ? *v : 0.0f;
}

// Rounds to the nearest integer, halves away from zero: 2.9999 gives 3 where a plain cast would
// give 2, and -2.5 gives -3.
int Material::GetInt(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }

void Material::SetColor(std::string_view name, const Color& value) { Put(colors_, name, value); }

Color Material::GetColor(std::string_view name) const {
  auto* v = FindIn(colors_, name);
  return v ? *v : Color(0, 0, 0, 0);
}

void Material::SetVector(std::string_view name, const Vector4& value) { Put(vectors_, name, value); }

Vector4 Material::GetVector(std::string_view name) const {
  auto* v = FindIn(vectors_, name);
  return v ? *v : Vector4();
}

void Material::SetTexture(std::string_view name, Texture* texture) {
  // An existing slot changes only its texture, so an offset or scale set earlier survives.
  if (auto* slot = FindIn(textures_, name))
    slot->texture.Reset(texture);
  else
    textures_.emplace(std::string(name), TextureSlot{texture, {}, {1, 1}});
}

Texture* Material::GetTexture(std::string_view name) const {
  auto* slot = FindIn(textures_, name);
  return slot ? slot->texture.Get() : nullptr;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  // An offset may come before its texture: the new slot holds a null texture and scale (1, 1)
  // until SetTexture fills it.
  if (auto* slot = FindIn(textures_, name))
    slot->offset = offset;
  else
    textures_.emplace(std::string(name), TextureSlot{nullptr, offset, {1, 1}});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  auto* slot = FindIn(textures_, name);
  return slot ? slot->offset : Vector2();
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  if (auto* slot = FindIn(textures_, name))
    slot->scale = scale;
  else
    textures_.emplace(std::string(name), TextureSlot{nullptr, {}, scale});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  auto* slot = FindIn(textures_, name);
  return slot ? slot->scale : Vector2(1, 1);
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
  std::vector<std::string> out;
  for (auto& [name, slot] : textures_) out.push_back(name);
  return out;
}

void Material::EnableKeyword(std::string_view keyword) {
  // Keeps a keyword from being listed twice, however often it is enabled.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Replaces the maps instead of merging them, so properties that only this material had are gone
// afterwards. The name and renderQueue stay too.
void Material::CopyPropertiesFromMaterial(const Material& o) {
  floats_ = o.floats_;
  colors_ = o.colors_;
  vectors_ = o.vectors_;
  textures_ = o.textures_;
  keywords_ = o.keywords_;
}

void Material::Describe(Fields& f) {
  std::string shaderName = shader_->Name();
  f("shader", shaderName);
  f("renderQueue", renderQueue);
  f("keywords", keywords_);
  std::vector<FloatEntry> fl;
  std::vector<ColorEntry> co;
  std::vector<VectorEntry> ve;
  std::vector<TextureEntry> te;
  // The lists are filled only for writing; for reading they start empty and receive the file's
  // records.
  if (f.IsWriting()) {
    for (auto& [n, v] : floats_) fl.push_back({n, v});
    for (auto& [n, v] : colors_) co.push_back({n, v});
    for (auto& [n, v] : vectors_) ve.push_back({n, v});
    // The cast gives null for a texture that is not a Texture2D or was destroyed; the entry is
    // still written with its offset and scale.
    for (auto& [n, s] : textures_) te.push_back({n, dynamic_cast<Texture2D*>(s.texture.Get()), s.offset, s.scale});
  }
  f("floats", fl);
  f("colors", co);
  f("vectors", ve);
  f("textures", te);
  if (f.IsReading()) {
    // An empty name selects "Standard". If the lookup gives null, SetShader leaves the current
    // shader in place.
    SetShader(Shader::Find(shaderName.empty() ? "Standard" : shaderName));
    // Records are laid over what the maps already hold, and the last of two equal names wins:
    // "_Metallic" given as 0.25 and then 0.5 ends as 0.5. Texture records replace the whole slot.
    for (auto& e : fl) SetFloat(e.name, e.value);
    for (auto& e : co) SetColor(e.name, e.value);
    for (auto& e : ve) SetVector(e.name, e.value);
    for (auto& e : te) textures_[e.name] = TextureSlot{e.texture, e.offset, e.scale};
  }
}

}  // namespace engine
