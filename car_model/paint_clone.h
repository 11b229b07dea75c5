#pragma once
// The mirror copy of a decal stroke: reflected across the car's middle plane (the vertical plane
// through the car's origin that holds its forward axis).
namespace engine {
class DecalCommand;
class Transform;
}  // namespace engine

class PaintClone {
 public:
  static constexpr float Y_ANGLE = 90;

  explicit PaintClone(engine::Transform* transform) : transform(transform) {}

  /// Gives the command the mirror transform.
  void Clone(engine::DecalCommand& command) const;

  engine::Transform* transform;
};
