/*
 * Picks the colour property of a material from its shader's name and writes the tint there, on the
 * material itself or on a copy. A renderer's material list is changed separately, so a tinted copy
 * shows only after it is put in a slot. Copies carry a name that the run-time test later
 * recognises.
 */
#include "car_model/material_painter.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 7> kMaskShaders = {
    "Custom/StandardColor3 (Specular setup)", "Custom/MobileDiffuseColor", "TZ_Car_Shader_Spec", "TZ_Car_Shader",
    "Custom/StandardColor (Specular setup)", "Custom/CustomStandard (Specular setup)",
    "TZ/MaskedStandart(Specular setup)"};
constexpr std::array<std::string_view, 2> kColorMaskShaders = {"ColorMask/Standard (Specular setup)",
                                                               "ColorMask/Standard"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}
}  // namespace

void MaterialPainter::ApplyTint(engine::Material* material, const engine::Color& color) {
  if (!material) return;
  const std::string& shader = material->shader()->Name();
  // Names must match in full; a shader in neither table falls through to SetColor without a
  // property name.
  if (Contains(kMaskShaders, shader)) {
    material->SetColor("_MaskColor", color);
  } else if (Contains(kColorMaskShaders, shader)) {
    for (const char* p : {"_RedColor", "_BlueColor", "_GreenColor", "_AlphaColor"}) material->SetColor(p, color);
  } else {
    material->SetColor(color);
  }
}

engine::Material* MaterialPainter::ApplyTint(engine::Material* material, const engine::Color& color,
                                             bool instantiateNew, std::unique_ptr<engine::Material>& copy) {
  if (!material) return nullptr;
  engine::Material* target = material;
  if (instantiateNew) {
    // The caller's pointer owns the new material and drops the one it held before, so nothing may
    // still use that one, and the returned pointer must not outlive the owner.
    copy = std::make_unique<engine::Material>(*material);
    copy->SetName(material->Name() + " (Instance)");
    target = copy.get();
  }
  ApplyTint(target, color);
  return target;
}

void MaterialPainter::ApplyMaterial(engine::Material* material, int index, engine::Renderer& renderer, bool shared) {
  if (index < 0) return;
  std::vector<engine::Material*> list = shared ? renderer.SharedMaterials() : renderer.materials();
  // Index 3 on a list of two grows it to four, with entry 2 left null.
  if (index >= static_cast<int>(list.size())) list.resize(static_cast<std::size_t>(index) + 1, nullptr);
  list[static_cast<std::size_t>(index)] = material;
  if (shared)
    renderer.SetSharedMaterials(std::move(list));
  else
    renderer.SetMaterials(std::move(list));
}

bool MaterialPainter::IsRuntimeMaterial(const engine::Material* material) {
  if (!material) return false;
  const std::string& name = material->Name();
  return name.find("Instance") != std::string::npos || name.find("Clone") != std::string::npos;
}
