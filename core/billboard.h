#pragma once
// Turns its object to face the camera every frame, after the frame's ordinary work, about the
// axes whose flags are on; with attachToRenderer only while that renderer is seen.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

class Billboard final : public engine::Behaviour {
 public:
  bool x = true;
  bool y = true;
  bool z = true;
  /// The renderer that must be seen for the object to turn; none: always.
  engine::Ref<engine::Renderer> attachToRenderer;

  /// Euler angles applied last, in degrees.
  engine::Vector3 rotation;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Transform* self_ = nullptr;
};
