/*
 * Draws text labels into a camera's target texture and converts points between world, viewport and
 * screen space. Viewport points run from 0 to 1 across the view, screen points are the same in
 * pixels, and in both z is the distance along the camera's forward axis. Screen points reach the
 * world through the viewport, and world points reach the screen the same way back. Enabling puts
 * the camera on the RenderSystem's list, which the static lookups read.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/text_label.h"
#include "engine/render/screen.h"
#include "engine/runtime/world.h"

namespace engine {

// The first camera in list order with the tag wins; null when none has it.
Camera* Camera::main() {
  for (Camera* c : World::Current().GetSystem<RenderSystem>().Cameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return World::Current().GetSystem<RenderSystem>().Cameras(); }

void Camera::OnEnable() {
  // listed_ pairs each AddCamera with one RemoveCamera, however often either callback runs.
  if (listed_) return;
  gameObject().world().GetSystem<RenderSystem>().AddCamera(*this);
  listed_ = true;
}

void Camera::OnDisable() {
  if (!listed_) return;
  gameObject().world().GetSystem<RenderSystem>().RemoveCamera(*this);
  listed_ = false;
}

void Camera::Render() {
  // Counted before the target check, so a camera without a target texture still records the call.
  ++renderCount_;
  RenderTexture* target = targetTexture;
  if (!target) return;
  if (clearFlags == CameraClearFlags::SolidColor || clearFlags == CameraClearFlags::Skybox)
    target->Clear(backgroundColor);
  else
    target->Pixels();
  const float w = static_cast<float>(target->width()), h = static_cast<float>(target->height());
  for (TextLabel* label : gameObject().world().GetSystem<RenderSystem>().Labels()) {
    GameObject& holder = label->LabelObject();
    if (!holder.ActiveInHierarchy() || !cullingMask.Contains(holder.Layer())) continue;
    TextLabel::Layout l = label->LabelLayout();
    const Font* font = l.font ? l.font : Font::Default();
    // The height test also protects the division by l.rect.height below.
    if (!font || l.text.empty() || l.rect.height <= 0 || l.fontSize <= 0) continue;
    // The rectangle's corners on the target, in pixels.
    const Vector3 corners[4] = {Vector3(l.rect.xMin(), l.rect.yMin(), 0), Vector3(l.rect.xMax(), l.rect.yMin(), 0),
                                Vector3(l.rect.xMin(), l.rect.yMax(), 0), Vector3(l.rect.xMax(), l.rect.yMax(), 0)};
    Vector3 p[4];
    bool inFront = true;
    for (int i = 0; i < 4; ++i) {
      p[i] = WorldToScreenPoint(l.localToWorld.MultiplyPoint3x4(corners[i]));
      // One corner outside the clip planes drops the whole label. For a perspective camera this
      // also matters because x and y come out mirrored behind it.
      inFront = inFront && p[i].z >= nearClipPlane && p[i].z <= farClipPlane;
    }
    if (!inFront) continue;
    // The text is laid out in the upright box around the four projected corners.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector3& q : p) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    if (x1 < 0 || y1 < 0 || x0 > w || y0 > h) continue;  // out of view
    // For a label facing the camera, a rectangle 2 units high that covers 100 pixels gives 50
    // pixels per unit, so font size 3 is drawn at 150.
    const float pixelsPerUnit = (y1 - y0) / l.rect.height;
    font->Draw(*target, l.text, l.style, static_cast<float>(l.fontSize) * pixelsPerUnit, l.color,
               Rect::MinMaxRect(x0, y0, x1, y1), l.horizontal, l.vertical);
  }
}

void Camera::SetPixelSize(int width, int height) {
  if (width < 1 || height < 1) {
    Debug::LogError("Camera {0}: bad screen size {1}x{2}", Name(), width, height);
    return;
  }
  pixelWidth_ = width;
  pixelHeight_ = height;
}

int Camera::pixelWidth() const {
  // The target texture's size comes first, then the size from SetPixelSize, then the screen's.
  if (targetTexture) return targetTexture->width();
  return pixelWidth_ > 0 ? pixelWidth_ : Screen::width();
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height();
  return pixelHeight_ > 0 ? pixelHeight_ : Screen::height();
}

float Camera::aspect() const {
  // A positive aspect_ overrides the ratio. The casts keep the fraction: 1920 by 1080 gives about
  // 1.78, not 1.
  return aspect_ > 0.0f ? aspect_ : static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  Matrix4x4 view = Matrix4x4::Rotate(Quaternion::Inverse(transform().Rotation())) *
                   Matrix4x4::Translate(-transform().Position());
  // The flip makes points ahead of the camera negative in z, unlike WorldToViewportPoint, where z
  // grows ahead.
  return Matrix4x4::Scale(Vector3(1, 1, -1)) * view;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  // orthographicSize is half the view's height: size 5 at aspect 2 spans -10 to 10 across and -5
  // to 5 up.
  float h = orthographicSize, w = orthographicSize * aspect();
  return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
  Vector3 local = Quaternion::Inverse(transform().Rotation()) * (p - transform().Position());
  // fieldOfView is the full vertical angle in degrees, so half of it gives the half height at this
  // depth: 60 degrees at z 10 gives about 5.77. A point at local.y = halfH then maps to 1, and one
  // on the axis to 0.5.
  float halfH = orthographic ? orthographicSize : local.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  float halfW = halfH * aspect();
  return Vector3((local.x / halfW + 1.0f) * 0.5f, (local.y / halfH + 1.0f) * 0.5f, local.z);
}

// Undoes WorldToViewportPoint for the same z, with x and y running from -1 to 1 and 0 at the
// centre.
Vector3 Camera::ViewToWorld(float ndcX, float ndcY, float z) const {
  float halfH = orthographic ? orthographicSize : z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  Vector3 local(ndcX * halfH * aspect(), ndcY * halfH, z);
  return transform().Position() + transform().Rotation() * local;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  return ViewToWorld(v.x * 2.0f - 1.0f, v.y * 2.0f - 1.0f, v.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  return Vector3(s.x / pixelWidth(), s.y / pixelHeight(), s.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return Vector3(v.x * pixelWidth(), v.y * pixelHeight(), v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  Vector3 origin = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
  // Orthographic rays are all parallel. Perspective rays run from the camera's position through
  // the point on the near plane, so a nearClipPlane of 0 would leave no direction.
  Vector3 direction = orthographic ? transform().Forward() : origin - transform().Position();
  return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

void Camera::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("fieldOfView", fieldOfView);
  f("nearClipPlane", nearClipPlane);
  f("farClipPlane", farClipPlane);
  f("orthographic", orthographic);
  f("orthographicSize", orthographicSize);
  f("depth", depth);
  // The mask goes through a plain int and back, which leaves it unchanged when f is writing.
  int mask = cullingMask.value;
  f("cullingMask", mask);
  cullingMask = mask;
  std::vector<float> distances(layerCullDistances.begin(), layerCullDistances.end());
  f("layerCullDistances", distances);
  if (f.IsReading()) {
    if (distances.size() > layerCullDistances.size()) {
      Debug::LogError("Camera {0}: {1} layer cull distances for 32 layers; the rest are ignored", Name(),
                      distances.size());
      // Cut before the copy, which would otherwise run past the end of the fixed array.
      distances.resize(layerCullDistances.size());
    }
    // Cleared first so that a short list leaves no old distances behind: three values set layers 0
    // to 2 and the others become 0.
    layerCullDistances.fill(0.0f);
    std::copy(distances.begin(), distances.end(), layerCullDistances.begin());
  }
  f("clearFlags", clearFlags);
  f("backgroundColor", backgroundColor);
  f("targetTexture", targetTexture);
}

}  // namespace engine
