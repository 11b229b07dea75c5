#pragma once
// The window of a list of cars, opened from a garage's or a show-room's map marker: a picture
// and name per slot (the empty-car picture, dimmed, for a free place), its panel shown, and its
// content scrolling once the list no longer fits.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine
class CarState;
class GarageCarImage;
class GUIGroup;

class CarsWindowUI final : public engine::Behaviour {
 public:
  /// Content height while the list scrolls (9 cars or more) and while it fits.
  static constexpr engine::Vector2 ScrollSize{0, 720};
  static constexpr engine::Vector2 NoScrollSize{0, 300};
  /// Lists shorter than this fit without scrolling.
  static constexpr std::size_t SCROLL_FROM = 9;
  /// Colour factor of an empty slot's picture.
  static constexpr float EMPTY_DIM = 0.75f;

  /// The slots, in order.
  std::vector<engine::Ref<GarageCarImage>> images;
  /// Picture of an empty slot.
  engine::Sprite* emptyCarImage = nullptr;
  /// The window's panel; none: the window's own object.
  engine::Ref<GUIGroup> guiGroup;
  /// The rectangle that holds the slots.
  engine::Ref<engine::RectTransform> content;

  /// Fills the slots with the cars (none for a free place), hides the slots past them, shows the
  /// window and sizes its content.
  void ShowCarImages(const std::vector<const CarState*>& cars);
  void Hide();
  /// The cars shown last.
  const std::vector<const CarState*>& ShownCars() const { return shown_; }

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

 private:
  std::vector<const CarState*> shown_;
};
