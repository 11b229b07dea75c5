#pragma once
// Every colouring of a car material goes through here: the colour lands in the property the
// material's shader tints with.
#include <memory>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class MaterialPainter {
 public:
  /// Tints the material in place by its shader.
  static void ApplyTint(engine::Material* material, const engine::Color& color);
  /// Tints a new copy (owned by the caller, returned through copy) when instantiateNew, else the
  /// material itself; answers the tinted one.
  static engine::Material* ApplyTint(engine::Material* material, const engine::Color& color, bool instantiateNew,
                                     std::unique_ptr<engine::Material>& copy);
  /// Replaces entry index of the renderer's shared list (shared) or of its own list.
  static void ApplyMaterial(engine::Material* material, int index, engine::Renderer& renderer, bool shared = true);
  /// A run-time material: its name contains "Instance" or "Clone".
  static bool IsRuntimeMaterial(const engine::Material* material);
};
