#pragma once
// Hands out one material of its object's mesh renderer (the day and night cycle sets emission
// colours on it).
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"

class EmitRenderer : public engine::Behaviour {
 public:
  int materialIndex = 0;
  bool useSharedMaterial = false;

  void Describe(engine::Fields& f) override {
    f("materialIndex", materialIndex);
    f("useSharedMaterial", useSharedMaterial);
  }

  /// The material at materialIndex (shared, or the renderer's own copy); null, logged, when the
  /// object has no mesh renderer or no material there.
  engine::Material* material();
};
