#pragma once
// Marks a renderer of a car template for tuning: the material slot that tuning replaces on the
// renderer of the same object. The kinds say what the renderer is (body, windows, wheel).
#include "engine/object/component.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"

class RendererHolder : public engine::Component {
 public:
  int materialIndex = 0;

  void Describe(engine::Fields& f) override {
    engine::Component::Describe(f);
    f("materialIndex", materialIndex);
  }
  /// The renderer on the same object, or null.
  engine::Renderer* Renderer() const { return GetComponent<engine::Renderer>(); }
};

/// A body renderer: coloured, re-materialled and painted.
class CarChasisRenderer final : public RendererHolder {
 public:
  /// Tints the renderer's own material in the slot (parked mission cars get random colours).
  void SetMaterialColor(const engine::Color& color);
};

/// A window renderer: tinted.
class CarToneRenderer final : public RendererHolder {};

/// The renderer of a wheel template.
class CarWheelRenderer final : public RendererHolder {};
