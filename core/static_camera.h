#pragma once
// Locator of the active camera, for distances, ranges and visibility. Nothing in the game holds
// a camera: everything asks here. The locator is a behaviour on an object of its own ("Static
// Camera Holder", kept across scene loads) made on first use; once a frame it checks that the
// camera it tracks still sits on an active object and otherwise takes the first camera found on
// an active object. What it tracks belongs to the world, so the answers are the same wherever
// they are asked.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class StaticCamera final : public engine::Behaviour {
 public:
  /// Name of the object the locator lives on.
  static constexpr const char* HOLDER_NAME = "Static Camera Holder";

  /// The locator of the current world, or null before the first question.
  static StaticCamera* Instance();
  /// Makes the locator (and looks for a camera at once) unless it is alive.
  static void UpdateCamera();
  /// The object of the tracked camera, or null.
  static engine::GameObject* Object();
  /// The tracked camera, or null.
  static engine::Camera* Camera();
  /// The tracked camera's transform, or null.
  static engine::Transform* Transform();
  /// The tracked camera's world position; zero without one.
  static engine::Vector3 Position();
  /// The tracked camera's world rotation; the identity without one.
  static engine::Quaternion Rotation();
  /// The tracked camera's forward direction; (1, 1, 1) without one.
  static engine::Vector3 Direction();
  /// Whether a camera is tracked; never makes the locator.
  static bool Initialized();
  /// Distance from point to the tracked camera; the largest finite float without one.
  static float DistanceFromCamera(const engine::Vector3& point);

  void Update() override;

 private:
  static void Refresh(engine::World& world);
};
