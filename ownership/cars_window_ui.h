#pragma once
// The window that shows a garage's cars from the map: one picture slot per place, the car's
// icon in it or the empty-car picture, and its panel shown.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class CarState;
class GUIGroup;

class CarsWindowUI final : public engine::Behaviour {
 public:
  /// The picture slots, in the order of the places.
  std::vector<engine::Ref<engine::Image>> slots;
  engine::Sprite* emptyCarSprite = nullptr;
  /// The window's panel; none: the window's own object.
  engine::Ref<GUIGroup> panel;

  /// Shows the cars (none for a free place) in the slots, the rest empty, and shows the panel.
  void ShowCarImages(const std::vector<const CarState*>& cars);
  /// The cars shown last.
  const std::vector<const CarState*>& ShownCars() const { return shown_; }

  void Describe(engine::Fields& f) override;

 private:
  std::vector<const CarState*> shown_;
};
