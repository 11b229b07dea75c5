#pragma once
// Locator of the active camera, for distances and visibility: the first active camera of the
// world, looked up again whenever the remembered one is gone or inactive.
#include <limits>

#include "engine/math/vector3.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

class StaticCamera {
 public:
  /// The active camera, or none.
  static engine::Camera* Camera() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    engine::Ref<engine::Camera>& remembered = engine::WorldLocal<State>(*world).camera;
    if (!remembered || !remembered->IsActiveAndEnabled()) {
      remembered.Reset(nullptr);
      for (engine::Camera* c : world->FindObjectsOfType<engine::Camera>())
        if (c->IsActiveAndEnabled()) {
          remembered.Reset(c);
          break;
        }
    }
    return remembered.Get();
  }
  /// The active camera's transform, or none.
  static engine::Transform* Transform() {
    engine::Camera* c = Camera();
    return c ? &c->transform() : nullptr;
  }
  /// The active camera's world position; zero without one.
  static engine::Vector3 Position() {
    engine::Transform* t = Transform();
    return t ? t->Position() : engine::Vector3{};
  }
  /// The active camera's forward direction; (1, 1, 1) without one.
  static engine::Vector3 Direction() {
    engine::Transform* t = Transform();
    return t ? t->Forward() : engine::Vector3{1, 1, 1};
  }
  /// Distance from the active camera to point; the largest finite float without one.
  static float DistanceFromCamera(const engine::Vector3& point) {
    engine::Transform* t = Transform();
    return t ? engine::Vector3::Distance(t->Position(), point) : std::numeric_limits<float>::max();
  }

 private:
  struct State {
    engine::Ref<engine::Camera> camera;
  };
};
