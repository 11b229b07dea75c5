#pragma once
// A trail left behind a moving object (skid marks, light streaks); headless its settings are kept
// and Clear forgets the trail. Its bounds are a point at the object.
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
 public:
  /// Forgets the points laid so far.
  void Clear() { ++clearCount_; }
  int ClearCount() const { return clearCount_; }

  void Describe(Fields& f) override;

  float time = 5.0f;  // seconds a point lives
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  bool emitting = true;

 private:
  int clearCount_ = 0;
};

}  // namespace engine
