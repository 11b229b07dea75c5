#pragma once
// A passenger seat, with the point beside its door where a person walking to the car stands to
// get in.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Component;
class Rigidbody;
}  // namespace engine

class ICarDoorHolder;

class SitPlace : public engine::Behaviour {
 public:
  /// Metres beside the door holder, across the car body, where the person stands.
  static constexpr float ENTER_OFFSET = 0.7f;

  /// The door this seat is entered by: a component that is (or sits beside) a car door holder.
  engine::Ref<engine::Component> enterDoor;
  /// The car's rigid body in the parents, found at creation.
  engine::Ref<engine::Rigidbody> selfRig;

  bool Occupied() const { return occupied_; }
  void SetOccupied(bool occupied) { occupied_ = occupied; }
  void Occupy() { occupied_ = true; }
  void Free() { occupied_ = false; }
  /// The door holder of enterDoor, or none.
  ICarDoorHolder* EnterDoor() const;
  /// Beside a right-hand door to its right, beside a left-hand one to its left, else at the door;
  /// the seat itself without a door.
  engine::Vector3 EnterPosition() const;

  void Awake() override;
  void Describe(engine::Fields& f) override;

 private:
  bool occupied_ = false;
};
