#pragma once
// A camera with a virtual screen of pixels: projection, screen and viewport conversions, and the
// frustum that decides which renderers are visible. Looks along its transform's forward (+z).
#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/math/ray.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Behaviour {
 public:
  /// The first enabled camera tagged "MainCamera" on an active object, or null.
  static Camera* main();
  /// Every enabled camera of an active object, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  /// Size of the view in pixels: the target texture's, else the size set here, else the Screen's.
  int pixelWidth() const;
  int pixelHeight() const;
  /// A size below one pixel logs and is refused.
  void SetPixelSize(int width, int height);
  /// Width over height: the screen's, unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }

  /// World to camera space (camera space looks down -z, as projection matrices expect).
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
  Matrix4x4 projectionMatrix() const;

  /// x, y in pixels from the bottom-left; z the distance in front of the camera in world units.
  Vector3 WorldToScreenPoint(const Vector3& position) const;
  Vector3 ScreenToWorldPoint(const Vector3& position) const;
  /// x, y in 0..1 over the screen; z as for screen points.
  Vector3 WorldToViewportPoint(const Vector3& position) const;
  Vector3 ViewportToWorldPoint(const Vector3& position) const;
  Vector3 ScreenToViewportPoint(const Vector3& position) const;
  Vector3 ViewportToScreenPoint(const Vector3& position) const;
  /// The ray from the near plane through the screen point (z ignored).
  Ray ScreenPointToRay(const Vector3& position) const;
  Ray ViewportPointToRay(const Vector3& position) const;

  /// Renders once now. Into a target texture: its pixels are cleared by clearFlags and every
  /// text label in view (its layer in cullingMask) is drawn; onto the screen nothing is drawn.
  /// Counted either way (RenderCount) for code that waits on it.
  void Render();
  int RenderCount() const { return renderCount_; }

  void OnEnable() override;
  void OnDisable() override;
  void Describe(Fields& f) override;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the height of the view
  float depth = 0.0f;
  LayerMask cullingMask = LayerMask::Everything;
  /// Per-layer culling distances; 0 means the far plane.
  std::array<float, 32> layerCullDistances{};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  /// Renders into this texture instead of the screen when set.
  RenderTexture* targetTexture = nullptr;

 private:
  /// A point at x, y (-1..1 over the view) and distance z in front of the camera.
  Vector3 ViewToWorld(float ndcX, float ndcY, float z) const;

  int pixelWidth_ = 0;  // 0: the screen's
  int pixelHeight_ = 0;
  float aspect_ = 0.0f;  // 0: from the screen
  bool listed_ = false;
  int renderCount_ = 0;
};

}  // namespace engine
