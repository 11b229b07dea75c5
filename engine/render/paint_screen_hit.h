#pragma once
// Turns the painting package's fingers into hits on paintable bodies: for every finger added or
// moved, the ray from the camera through it is cast against the target layers, and the point hit
// goes to every receiver once, with a rotation whose +z points into the surface, the finger's
// pressure and this component's priority. A lifted finger gives a preview hit.
//
// The render layer cannot see colliders: the physics module installs the ray cast at its
// registration. Without one nothing is hit.
#include <functional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/render/camera.h"

namespace engine {

class PaintHitReceiver;

class PaintScreenHit final : public Behaviour {
 public:
  /// What a cast reports: the point and the surface normal there.
  struct SurfaceHit {
    Vector3 point;
    Vector3 normal{0, 0, 1};
  };
  using RaycastFn = std::function<bool(const Ray& ray, float maxDistance, int layerMask, SurfaceHit& hit)>;

  /// The camera the fingers look through (the main camera when unset).
  Ref<Camera> camera;
  /// Layers a finger's ray may hit.
  int layers = -1;
  float maxDistance = 100;
  /// Goes with every hit reported; the editor sets it to the priority of the decal being placed.
  int priority = 0;

  void Describe(Fields& f) override;
  void Update() override { ProcessFingers(); }

  /// Replaces the receivers (not owned; they must outlive their place here).
  void SetReceivers(std::vector<PaintHitReceiver*> receivers) { receivers_ = std::move(receivers); }
  const std::vector<PaintHitReceiver*>& Receivers() const { return receivers_; }

  /// Casts every finger added or moved since the last look and reports what they hit; returns how
  /// many hits were reported.
  int ProcessFingers();
  /// Removes every finger, so that no further hits arrive.
  static void ClearFingers();

  /// Installed by the physics module.
  static void SetRaycaster(RaycastFn raycaster);
  static bool HasRaycaster();
  /// The rotation of a hit: +z along the inward normal, up kept as near the world's up as the
  /// normal allows.
  static Quaternion FacingSurface(const Vector3& normal);

 private:
  std::vector<PaintHitReceiver*> receivers_;
};

}  // namespace engine
