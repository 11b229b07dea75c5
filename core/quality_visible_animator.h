#pragma once
// Runs the animator on its object only while a renderer is seen and the graphics quality is at
// least minimalQuality.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Animator;
}

class RenderVisibility;

/// Graphics quality levels, as the quality settings number them.
enum class Quality { Low = 0, Middle = 1, High = 2 };

class QualityVisibleAnimator final : public engine::Behaviour {
 public:
  /// The watcher of the renderer whose visibility runs the animator.
  engine::Ref<RenderVisibility> renderVisibility;
  /// Lowest quality level at which the animator runs.
  Quality minimalQuality = Quality::Low;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnVisibilityChanged(bool visible);
  void OnQualityLevelChanged(int level);
  void Apply(bool visible, int level);

  engine::Ref<engine::Animator> animator_;
  engine::Ref<RenderVisibility> followed_;
};
