#pragma once
// Marks a body mesh of a car as one its damage deforms.
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"

class DamagePart final : public engine::Behaviour {
 public:
  /// The whole-body mesh shown while the car's parts are combined; it becomes the reference mesh.
  bool combinedMesh = false;

  void Describe(engine::Fields& f) override { f("combinedMesh", combinedMesh); }
};
