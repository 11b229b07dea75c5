#pragma once
// Fades the marker of a trigger zone in and out through the alpha of its renderer's own
// material (the mission start zone fades its marker as the player enters and leaves it).
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/routine.h"

class TriggerMaterialFader : public engine::Behaviour {
 public:
  /// The marker's renderer.
  engine::Ref<engine::MeshRenderer> meshRenderer;

  /// Stops a fade in progress and fades out (alpha towards 0) or in (towards 1) at that speed.
  void Fade(bool fadeOut, float speed);

  /// The renderer's own material copy, or null before it was taken or without a renderer.
  engine::Material* MaterialCopy() const { return material_; }

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

 private:
  void Init();
  engine::Routine FadeRoutine(bool fadeOut, float speed);
  engine::Material* material_ = nullptr;
  bool initialised_ = false;
  engine::RoutineHandle fade_;
};
