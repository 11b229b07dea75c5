/*
 * Stores the parameters of one stroke and derives its box matrix and cast direction from them.
 * Changes to location or shape, and extra transforms, go through Rebuild, while material and
 * binding leave the frame alone.
 */
#include "engine/render/decal_command.h"

#include "engine/render/paintable_model.h"

namespace engine {

void DecalCommand::SetLocation(const Vector3& worldPosition) {
  position = worldPosition;
  Rebuild();
}

void DecalCommand::SetShape(const Quaternion& worldRotation, const Vector3& halfSize, float inPlaneAngle) {
  rotation = worldRotation;
  size = halfSize;
  angle = inPlaneAngle;
  Rebuild();
}

void DecalCommand::SetMaterial(const PaintBlendMode& mode, Texture* image, Texture* shapeImage, int channel,
                               float shapeHardness, float imageWrapping, float back, float front, float fade,
                               const Color& tint, float strokeOpacity, Texture* tile, const Matrix4x4& tileTransform,
                               float tileStrokeOpacity, float tileStrokeTransition) {
  blendMode = mode;
  texture = image;
  shape = shapeImage;
  shapeChannel = channel;
  hardness = shapeHardness;
  wrapping = imageWrapping;
  normalBack = back;
  normalFront = front;
  normalFade = fade;
  color = tint;
  opacity = strokeOpacity;
  tileTexture = tile;
  tileMatrix = tileTransform;
  tileOpacity = tileStrokeOpacity;
  tileTransition = tileStrokeTransition;
}

void DecalCommand::Bind(PaintableModel& target, int targetSubmesh) {
  model = &target;
  submesh = targetSubmesh;
}

// Multiplies on the left, so a later transform acts on the result of earlier ones. Both matrices
// are kept apart from position and rotation and therefore survive a later SetLocation or SetShape.
void DecalCommand::Transform(const Matrix4x4& positionMatrix, const Matrix4x4& rotationMatrix) {
  extra_ = positionMatrix * extra_;
  extraRotation_ = rotationMatrix * extraRotation_;
  Rebuild();
}

// Scales first, then spins by the angle about the box's own z, then rotates and moves. The
// direction leaves the angle out because a spin about z does not move z.
void DecalCommand::Rebuild() {
  const Quaternion turned = rotation * Quaternion::Euler(0, 0, angle);
  matrix_ = extra_ * Matrix4x4::TRS(position, turned, size);
  direction_ = extraRotation_.MultiplyVector(rotation * Vector3(0, 0, 1)).normalized();
}

// An image of 400 x 200 has aspect 2 and halves y; one of 100 x 200 has aspect 0.5 and halves x.
Vector3 DecalCommand::ScaleAspect(const Vector3& size, const Texture* image) {
  if (!image || image->width() <= 0 || image->height() <= 0) return size;
  const float aspect = static_cast<float>(image->width()) / static_cast<float>(image->height());
  Vector3 out = size;
  if (aspect > 1)
    out.y /= aspect;
  else
    out.x *= aspect;
  return out;
}

}  // namespace engine
