/*
 * Answers questions about the active camera from a record kept per world. Most queries first make
 * sure that the holder object exists, while Instance and Initialized only read the record. Refresh
 * chooses the camera, once when the holder is made and then on each Update, so queries in between
 * return the cached references.
 */
#include "core/static_camera.h"

#include <limits>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace {
// What a world's locator tracks.
struct Tracked {
  engine::Ref<StaticCamera> instance;
  // Refresh sets cam and camObject together, and tests both because either may be gone by the next
  // frame.
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> camObject;
};

// The current world's record once the locator is made; null without a world.
Tracked* Ensured() {
  StaticCamera::UpdateCamera();
  engine::World* world = engine::World::TryCurrent();
  return world ? &engine::WorldLocal<Tracked>(*world) : nullptr;
}

engine::Transform* TrackedTransform(const Tracked* t) {
  return t && t->camObject ? &t->camObject->transform() : nullptr;
}
}  // namespace

StaticCamera* StaticCamera::Instance() {
  engine::World* world = engine::World::TryCurrent();
  return world ? engine::WorldLocal<Tracked>(*world).instance.Get() : nullptr;
}

void StaticCamera::UpdateCamera() {
  engine::World* world = engine::World::TryCurrent();
  if (!world) return;
  Tracked& t = engine::WorldLocal<Tracked>(*world);
  // A living locator ends the call here, so repeated queries neither add a second holder nor
  // search for a camera again.
  if (t.instance) return;
  engine::GameObject* holder = engine::GameObject::Create(HOLDER_NAME);
  engine::DontDestroyOnLoad(*holder);
  t.instance.Reset(&holder->AddComponent<StaticCamera>());
  Refresh(*world);  // the first caller already gets a camera
}

void StaticCamera::Refresh(engine::World& world) {
  Tracked& t = engine::WorldLocal<Tracked>(world);
  // The camera's own enabled flag is not tested, so disabling just the component does not trigger
  // a search. ActiveInHierarchy also catches an inactive parent.
  if (t.cam && t.camObject && t.camObject->ActiveSelf() && t.camObject->ActiveInHierarchy()) return;
  engine::Camera* found = world.FindObjectOfType<engine::Camera>();
  // When nothing is found both references are cleared, so queries give their fallbacks and the
  // next frame searches again.
  t.cam.Reset(found);
  t.camObject.Reset(found ? &found->gameObject() : nullptr);
}

void StaticCamera::Update() { Refresh(gameObject().world()); }

engine::GameObject* StaticCamera::Object() {
  Tracked* t = Ensured();
  return t ? t->camObject.Get() : nullptr;
}

engine::Camera* StaticCamera::Camera() {
  Tracked* t = Ensured();
  return t ? t->cam.Get() : nullptr;
}

engine::Transform* StaticCamera::Transform() { return TrackedTransform(Ensured()); }

engine::Vector3 StaticCamera::Position() {
  engine::Transform* tr = Transform();
  return tr ? tr->Position() : engine::Vector3{};
}

engine::Quaternion StaticCamera::Rotation() {
  engine::Transform* tr = Transform();
  return tr ? tr->Rotation() : engine::Quaternion::identity;
}

engine::Vector3 StaticCamera::Direction() {
  engine::Transform* tr = Transform();
  // The fallback is not of unit length (about 1.73), so code that needs a unit vector cannot rely
  // on it without a camera.
  return tr ? tr->Forward() : engine::Vector3{1, 1, 1};
}

bool StaticCamera::Initialized() {
  engine::World* world = engine::World::TryCurrent();
  return world && engine::WorldLocal<Tracked>(*world).camObject;
}

float StaticCamera::DistanceFromCamera(const engine::Vector3& point) {
  engine::Transform* tr = Transform();
  // With the largest float, a test such as "closer than 50" fails when there is no camera.
  return tr ? engine::Vector3::Distance(point, tr->Position()) : std::numeric_limits<float>::max();
}
