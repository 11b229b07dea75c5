#pragma once
// The policeman of a road post: his pose (the animator's "stage") and his reaction to a weapon's
// hit, which alerts his post.
#include "core/hittable.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
}

class PolicePost;

class Policeman final : public engine::Behaviour, public Hittable {
 public:
  /// The animator's "stage" for the normal pose and the pose after a catch.
  int defaultStage = 0;
  int caughtStage = 1;

  engine::Ref<engine::Animator> animator;
  engine::Ref<PolicePost> post;

  /// The post caught a car (or he was hit): the caught pose.
  void OnCaughtCriminal();
  /// The car was let go: the normal pose.
  void OnReleased();
  void Hit(engine::Component* weapon, engine::GameObject* hitter) override;

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  void SetStage(int stage);
};
