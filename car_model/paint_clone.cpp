/*
 * Turns a decal command into its mirror image across the plane through the transform's position,
 * whose normal is the transform's z axis after Y_ANGLE is added to its y angle.
 */
#include "car_model/paint_clone.h"

#include "engine/math/matrix4x4.h"
#include "engine/object/transform.h"
#include "engine/render/decal_command.h"

void PaintClone::Clone(engine::DecalCommand& command) const {
  if (!transform) return;
  using engine::Matrix4x4;
  const engine::Vector3 p = transform->Position();
  const engine::Vector3 e = transform->EulerAngles();
  const engine::Quaternion q = engine::Quaternion::Euler(e.x, e.y + Y_ANGLE, e.z);
  // Read from the right: rotates into that frame, negates z and rotates back.
  const Matrix4x4 flip = Matrix4x4::Rotate(q) * Matrix4x4::Scale(engine::Vector3(1, 1, -1)) *
                         Matrix4x4::Rotate(engine::Quaternion::Inverse(q));
  const Matrix4x4 position = Matrix4x4::Translate(p) * flip * Matrix4x4::Translate(-p);
  command.Transform(position, flip);
}
