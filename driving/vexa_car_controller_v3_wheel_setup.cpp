// The set-up tool that builds a car's wheel physics from its wheel models.
#include <algorithm>

#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/log/debug.h"
#include "engine/object/transform.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"

using engine::Transform;

namespace {
// The largest half-size of the model's renderers, or -1 when it has none.
float LargestExtent(const Transform& model) {
  // A negative start value tells a model without renderers apart from one that was measured.
  // Taking the largest of the three axes gives the wheel's radius whichever way the model's axle
  // points, as long as the wheel is wider across than it is thick.
  float extent = -1;
  for (engine::Renderer* r : model.GetComponentsInChildren<engine::Renderer>(true)) {
    const engine::Vector3 e = r->bounds().extents;
    extent = std::max({extent, e.x, e.y, e.z});
  }
  return extent;
}

// Runs for reused wheels too, so each refresh overwrites hand tuning of these values. The radius
// is left out because it depends on the model.
void Configure(engine::WheelCollider& w) {
  w.suspensionSpring = {40000, 1500, 0.5f};
  w.suspensionDistance = 0.2f;
  w.forceAppPointDistance = 0.1f;
  w.mass = 40;
  w.wheelDampingRate = 1;
  w.forwardFriction = {0.3f, 1, 0.8f, 0.6f, 1.5f};
  w.sidewaysFriction = {0.3f, 1, 0.5f, 0.8f, 1.5f};
}
}  // namespace

// Models are listed in the fixed order front left, front right, rear left, rear right, then
// extras, and the results are read back by the same positions.
void Vexa_CarControllerV3::RefreshWheelColliders() {
  std::vector<Transform*> models = {FrontLeftWheelTransform.Get(), FrontRightWheelTransform.Get(),
                                    RearLeftWheelTransform.Get(), RearRightWheelTransform.Get()};
  // This return comes before the car is turned or any object is created, so a refused call leaves
  // the car as it was.
  if (!models[0]) {
    engine::Debug::LogError(
        "You haven't choose your Wheel Models. Please select all of your Wheel Models before creating Wheel Colliders. "
        "Script needs to know their sizes and positions, aye?");
    return;
  }
  for (auto& extra : ExtraRearWheelsTransform) models.push_back(extra.Get());

  const engine::Quaternion carRotation = transform().Rotation();
  // Squares the car to the world axes so that sizes measured along x, y and z do not change with
  // its heading. Any exit added below must still reach the restoring call at the end.
  transform().SetRotation(engine::Quaternion::identity);
  Transform* folder = transform().Find("Wheel Colliders");
  if (!folder) {
    engine::GameObject* go = engine::GameObject::Create("Wheel Colliders");
    folder = &go->transform();
    folder->SetParent(&transform(), false);
  }
  folder->SetLocalRotation(engine::Quaternion::identity);
  folder->SetLocalPosition(engine::Vector3::zero);
  folder->SetLocalScale({1, 1, 1});

  std::vector<Vexa_WheelCollider*> made;
  for (std::size_t i = 0; i < models.size(); ++i) {
    Transform* model = models[i];
    // The null entry holds the empty slot, so later wheels keep their positions in the list.
    if (!model) {
      made.push_back(nullptr);
      continue;
    }
    // Reuses the folder's child at the model's index, so running again with the same full set adds
    // no duplicates.
    Transform* wheel = static_cast<int>(i) < folder->ChildCount() ? folder->GetChild(static_cast<int>(i)) : nullptr;
    if (!wheel) {
      wheel = &engine::GameObject::Create(model->gameObject().Name())->transform();
      wheel->SetParent(folder, false);
    }
    wheel->gameObject().SetName(model->gameObject().Name());
    // Position comes from the model but rotation from the car, so a model that is tilted or spun
    // does not turn the physics wheel.
    wheel->SetPositionAndRotation(model->Position(), transform().Rotation());
    auto* physics = wheel->gameObject().GetComponent<engine::WheelCollider>();
    if (!physics) physics = &wheel->gameObject().AddComponent<engine::WheelCollider>();
    const float extent = LargestExtent(*model);
    const float scale = transform().LocalScale().y;
    // Converts the measured size to the car's own scale: an extent of 0.7 with a y scale of 2
    // gives 0.35. With no renderer or a zero scale the present radius stays.
    if (extent > 0 && scale != 0) physics->radius = extent / scale;
    Configure(*physics);
    auto* vexa = wheel->gameObject().GetComponent<Vexa_WheelCollider>();
    if (!vexa) vexa = &wheel->gameObject().AddComponent<Vexa_WheelCollider>();
    vexa->wheelModel = model;
    vexa->wheelCollider = physics;
    made.push_back(vexa);
  }
  FrontLeftWheelCollider = made[0];
  FrontRightWheelCollider = made[1];
  RearLeftWheelCollider = made[2];
  RearRightWheelCollider = made[3];
  // Emptied first, or each refresh would append the extra wheels again.
  ExtraRearWheelsCollider.clear();
  for (std::size_t i = 4; i < made.size(); ++i) ExtraRearWheelsCollider.push_back(made[i]);
  transform().SetRotation(carRotation);
}
