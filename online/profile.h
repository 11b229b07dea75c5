#pragma once
// The anchor of a car's name plate: it makes the plate from its template on first demand (from
// the object pool) and keeps it at a fixed world offset above the car, not turning with it.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Prefab;
}

class ProfileHolder;

class Profile final : public engine::Behaviour {
 public:
  /// The plate, carrying a ProfileHolder.
  engine::Prefab* holderTemplate = nullptr;
  /// The plate in use; none until first asked for.
  engine::Ref<ProfileHolder> holder;
  /// The anchor's local position when it was created.
  engine::Vector3 positionOffset;
  engine::Ref<engine::Transform> self;

  /// The plate (made once), showing the health bar and the name and avatar as asked; the caller
  /// fills the name and avatar. Null (logged) without a template that carries a ProfileHolder.
  ProfileHolder* GetHolder(bool enableHealthbar, bool enableProfileInfo);

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
};
