/*
 * Hitches a trailer to a car body and releases it again. Connect places the trailer at the anchor,
 * ties its joint to the car, then enables and informs it; Disconnect frees the joint, informs and
 * disables the trailer, and lets a routine slide it back. Hitch and trailer each refer to the
 * other, so both references must change together.
 */
#include "city/trailer_connection.h"

#include "city/trailer.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"

using engine::ConfigurableJointMotion;

void TrailerConnection::Describe(engine::Fields& f) { f("anchor", anchor); }

void TrailerConnection::Awake() {
  if (!anchor) anchor.Reset(&transform());
}

void TrailerConnection::Connect(Trailer& t) {
  if (trailer_) return;
  if (t.IsConnected()) {
    // Taking it would leave the other hitch holding a trailer it no longer has.
    engine::Debug::LogWarning("Trailer {0} already hangs on {1}; {2} does not take it", t.Name(),
                              t.Connection()->Name(), Name());
    return;
  }
  if (!anchor) anchor.Reset(&transform());
  // A slide still running from an earlier Disconnect would keep pulling the trailer off the
  // anchor.
  StopAllRoutines();
  trailer_.Reset(&t);
  engine::Transform& tt = t.transform();
  // As a sibling of the anchor, the trailer can take over the anchor's local position and rotation
  // unchanged.
  tt.SetParent(anchor->Parent());
  tt.SetLocalPosition(anchor->LocalPosition());
  tt.SetLocalRotation(anchor->LocalRotation());

  trailerJoint.Reset(t.GetComponent<engine::ConfigurableJoint>());
  if (trailerJoint) {
    engine::ConfigurableJoint& j = *trailerJoint;
    // Switched off so that the engine does not replace the connected anchor set below.
    j.autoConfigureConnectedAnchor = false;
    engine::Rigidbody* car = GetComponentInParent<engine::Rigidbody>();
    j.connectedBody.Reset(car);
    // The anchor is given in the car body's local space, or in world space when there is no body.
    j.connectedAnchor = car ? car->transform().InverseTransformPoint(anchor->Position()) : anchor->Position();
    j.xMotion = j.yMotion = j.zMotion = ConfigurableJointMotion::Locked;
    j.angularZMotion = ConfigurableJointMotion::Locked;
    j.angularXMotion = j.angularYMotion = ConfigurableJointMotion::Limited;
  }
  // Enabled only after parenting, because the trailer's OnEnable searches its parents for the car.
  t.SetEnabled(true);
  t.OnConnected(this);
}

void TrailerConnection::Disconnect(engine::Transform* newParent) {
  if (!trailer_) return;
  StopAllRoutines();
  Trailer& t = *trailer_;
  t.transform().SetParent(newParent, true);
  StartRoutine(SlideBack(engine::Ref<engine::Transform>(&t.transform())));
  if (trailerJoint) {
    engine::ConfigurableJoint& j = *trailerJoint;
    j.connectedBody.Reset();
    j.connectedAnchor = engine::Vector3::zero;
    for (auto* m : {&j.xMotion, &j.yMotion, &j.zMotion, &j.angularXMotion, &j.angularYMotion, &j.angularZMotion})
      *m = ConfigurableJointMotion::Free;
  }
  // Must come before trailer_ is cleared, and with this hitch as argument, or the trailer would
  // not accept the release.
  t.OnDisconnected(this);
  t.SetEnabled(false);
  trailer_.Reset();
  trailerJoint.Reset();
}

engine::Routine TrailerConnection::SlideBack(engine::Ref<engine::Transform> target) {
  co_await engine::Wait::NextFrame();
  if (!target) co_return;
  const engine::Vector3 to = target->Position() - target->Forward() * 0.5f;
  float remaining = MOVE_TRAILER_TIME;
  while (remaining >= 0 && target) {
    const engine::Vector3 p = target->Position();
    // The growing fraction applies to the gap still left, not to the whole way. With frames of a
    // quarter of the time, the fractions 0, 0.25, 0.5, 0.75 and 1 shrink a gap of 0.5 to 0.5,
    // 0.375, 0.1875, about 0.047 and 0.
    target->SetPosition(p + (to - p) * engine::Mathf::Clamp01(1 - remaining / MOVE_TRAILER_TIME));
    remaining -= engine::Time::deltaTime();
    co_await engine::Wait::NextFrame();
  }
}
