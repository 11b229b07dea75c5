#pragma once
// One decal stroke for a paintable texture: a box in world space (its location, rotation, size
// and in-plane angle) inside which every texel of the bound sub-mesh takes the stroke's image,
// or its shape's mask in the stroke's colour, weighted by how squarely the surface faces the
// stroke. A preview stroke is shown by the texture without becoming part of what it has painted.
#include <memory>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/object/ref.h"
#include "engine/render/paint_blend_mode.h"
#include "engine/render/texture.h"

namespace engine {

class PaintableModel;
class PaintableTexture;

class DecalCommand {
 public:
  // State.
  bool preview = false;
  int priority = 0;
  // Shape.
  Vector3 position;
  Quaternion rotation{0, 0, 0, 1};
  /// Half extents of the box along its own x, y and z.
  Vector3 size{1, 1, 1};
  float angle = 0;
  // Material.
  PaintBlendMode blendMode;
  Texture* texture = nullptr;
  Texture* shape = nullptr;
  /// The channel of the shape image that masks the stroke (0 r, 1 g, 2 b, 3 a).
  int shapeChannel = 0;
  float hardness = 1;
  /// 0 clamps the image at its edges; above 0 repeats it.
  float wrapping = 0;
  float normalBack = 0;
  float normalFront = 1;
  float normalFade = 0.01f;
  Color color = Color::white;
  float opacity = 1;
  Texture* tileTexture = nullptr;
  Matrix4x4 tileMatrix = Matrix4x4::identity;
  float tileOpacity = 1;
  float tileTransition = 4;
  Texture* mask = nullptr;
  // Where it paints.
  PaintableModel* model = nullptr;
  int submesh = 0;

  void SetState(bool isPreview, int commandPriority) {
    preview = isPreview;
    priority = commandPriority;
  }
  void SetLocation(const Vector3& worldPosition);
  void SetShape(const Quaternion& worldRotation, const Vector3& halfSize, float inPlaneAngle);
  void SetMaterial(const PaintBlendMode& mode, Texture* image, Texture* shapeImage, int channel, float shapeHardness,
                   float imageWrapping, float back, float front, float fade, const Color& tint, float strokeOpacity,
                   Texture* tile, const Matrix4x4& tileTransform, float tileStrokeOpacity, float tileStrokeTransition);
  void ClearMask() { mask = nullptr; }
  /// Binds the model and the sub-mesh that carries the texture.
  void Bind(PaintableModel& target, int targetSubmesh);
  /// Moves the whole stroke by a position matrix and turns its direction by a rotation matrix
  /// (a mirror copy uses a reflection for both).
  void Transform(const Matrix4x4& positionMatrix, const Matrix4x4& rotationMatrix);

  /// The box's frame: box space (-1..1 on each axis) to world space.
  const Matrix4x4& Matrix() const { return matrix_; }
  /// The direction the stroke is cast along, in world space (its box's +z).
  const Vector3& Direction() const { return direction_; }

  /// A size whose x and y keep the image's proportions: the shorter side shrinks by the aspect
  /// of width over height (no change for a null image).
  static Vector3 ScaleAspect(const Vector3& size, const Texture* image);

 private:
  void Rebuild();

  Matrix4x4 matrix_ = Matrix4x4::identity;
  Matrix4x4 extra_ = Matrix4x4::identity;
  Matrix4x4 extraRotation_ = Matrix4x4::identity;
  Vector3 direction_{0, 0, 1};
};

}  // namespace engine
