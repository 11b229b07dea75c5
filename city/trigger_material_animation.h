#pragma once
// Sets the two colours of an animated marker material and shows or hides the marker (the online
// race's start zone uses it).
#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/mesh_renderer.h"

class TriggerMaterialAnimation : public engine::Behaviour {
 public:
  /// The colour properties of the marker material.
  static constexpr const char* MATERIAL_FROM = "_From";
  static constexpr const char* MATERIAL_TO = "_To";

  engine::Color from = engine::Color::black;
  engine::Color to = engine::Color::yellow;

  /// Puts from and to into the material and enables the component.
  void ResetColor();
  /// Switches the marker's renderer on or off.
  void SetVisible(bool visible);

  /// The renderer's own material copy, or null before it was taken or without a renderer.
  engine::Material* MaterialCopy() const { return material_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  void Init();
  engine::Ref<engine::MeshRenderer> renderer_;
  engine::Material* material_ = nullptr;
  bool initialised_ = false;
};
