#pragma once
// A camera reference that scenes hand around; no behaviour of its own.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/camera.h"

class Vexa_CameraHolder final : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> Camera;

  void Describe(engine::Fields& f) override;
};
