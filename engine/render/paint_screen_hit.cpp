/*
 * Drains the changed fingers on each Update, casts a camera ray through each and passes the
 * surface point to the receivers in list order. The cast is one function shared by all instances,
 * and SetRaycaster has to install it before anything can be hit.
 */
#include "engine/render/paint_screen_hit.h"

#include <cmath>

#include "engine/log/debug.h"
#include "engine/render/paint_finger_input.h"
#include "engine/render/paint_hit_receiver.h"

namespace engine {

namespace {
PaintScreenHit::RaycastFn& Raycaster() {
  static PaintScreenHit::RaycastFn fn;
  return fn;
}
}  // namespace

void PaintScreenHit::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("camera", camera);
  f("layers", layers);
  f("maxDistance", maxDistance);
  f("priority", priority);
}

int PaintScreenHit::ProcessFingers() {
  // Taken before the camera and the cast are checked, so fingers that change while either is
  // absent count as seen.
  std::vector<PaintFingerInput::Finger> fingers = PaintFingerInput::TakeChanged();
  if (fingers.empty()) return 0;
  Camera* cam = camera ? camera.Get() : Camera::main();
  const RaycastFn& cast = Raycaster();
  if (!cam || !cast) return 0;
  int reported = 0;
  for (const PaintFingerInput::Finger& finger : fingers) {
    const Ray ray = cam->ScreenPointToRay(Vector3(finger.position.x, finger.position.y, 0));
    SurfaceHit hit;
    if (!cast(ray, maxDistance, layers, hit)) continue;
    const Quaternion rotation = FacingSurface(hit.normal);
    // A snapshot: a receiver may change the list while it is told.
    const std::vector<PaintHitReceiver*> receivers = receivers_;
    for (PaintHitReceiver* receiver : receivers)
      if (receiver) receiver->HandleHitPoint(finger.up, priority, finger.pressure, 0, hit.point, rotation);
    // Counts fingers that hit, not receivers told.
    ++reported;
  }
  return reported;
}

void PaintScreenHit::ClearFingers() { PaintFingerInput::ClearFingers(); }

void PaintScreenHit::SetRaycaster(RaycastFn raycaster) { Raycaster() = std::move(raycaster); }
bool PaintScreenHit::HasRaycaster() { return static_cast<bool>(Raycaster()); }

Quaternion PaintScreenHit::FacingSurface(const Vector3& normal) {
  Vector3 inward = -normal;
  // Written as a negated comparison so that NaN also lands here, since NaN fails every ordering.
  if (!(inward.sqrMagnitude() > 1e-12f) || !std::isfinite(inward.sqrMagnitude())) inward = Vector3::forward;
  inward = inward.normalized();
  // Looking straight up or down, the world's up cannot be kept: the forward axis stands in.
  const Vector3 up = std::fabs(Vector3::Dot(inward, Vector3::up)) > 0.999f ? Vector3::forward : Vector3::up;
  // A floor with normal (0, 1, 0) has inward (0, -1, 0); its dot with up is -1, so forward serves
  // as up.
  return Quaternion::LookRotation(inward, up);
}

}  // namespace engine
