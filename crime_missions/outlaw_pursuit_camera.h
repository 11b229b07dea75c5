#pragma once
// The busted scene's camera: a pursuit camera that also circles the wreck about the vertical axis
// and hides the car screen while shown.
#include "crime_missions/pursuit_camera.h"

class OutlawPursuitCamera final : public PursuitCamera {
 public:
  /// Degrees per second around the target.
  float speed = 0;

  bool IsShown() const { return isShown_; }

  void Describe(engine::Fields& f) override;
  void Update() override;
  void Show(engine::Camera* from, engine::Transform* target, float targetFov) override;
  void Hide() override;

 private:
  bool isShown_ = false;
};
