/*
 * Carries the details of one contact. The fields are plain storage, while the accessors look
 * through collider when called, so their answers change if collider is reassigned.
 */
#pragma once
// What a CharacterController's move touched, passed to OnControllerColliderHit.
#include "engine/math/vector3.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

class ControllerColliderHit {
 public:
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  Vector3 moveDirection;
  float moveLength = 0;

  Rigidbody* rigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
