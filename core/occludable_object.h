#pragma once
// Keeps its own object active only while a renderer elsewhere (never on the switched object,
// which would then never be seen again) is seen by a camera.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Renderer;
}

class RenderVisibility;

class OccludableObject final : public engine::Behaviour {
 public:
  /// The renderer whose visibility switches this object.
  engine::Ref<engine::Renderer> renderer;

  void Describe(engine::Fields& f) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnVisibilityChanged(bool visible);

  engine::Ref<RenderVisibility> visibility_;
};
