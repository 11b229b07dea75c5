#pragma once
// The map marker of a world object (a garage, a station, a mission start). So far the marker's
// life only: projected while enabled, made anew by Refresh so that changed looks take effect.
// The maps that draw it come later; derived markers override Refresh.
#include "engine/object/behaviour.h"

namespace engine {
class Sprite;
}

class MapProjectable : public engine::Behaviour {
 public:
  /// Kept inside the visible disc of a dynamic map, on top of the drawing order.
  bool holdInMap = false;
  engine::Sprite* icon = nullptr;
  float markerScale = 1;

  /// Whether the marker objects exist.
  bool IsProjeted() const { return isProjected_; }
  /// Makes the marker objects.
  void Project();
  /// Removes them.
  void StopProjection();
  /// When projected: removes and makes them anew.
  virtual void Refresh();

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isProjected_ = false;
};
