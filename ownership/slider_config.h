#pragma once
// One bar of the car stats panel: the bar with its number, and the difference bar with its image
// and label that show a previewed change.
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class SliderConfig {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> sliderText;
  engine::Ref<engine::Slider> diffSlider;
  engine::Ref<engine::Image> diffImage;
  engine::Ref<engine::Text> diffText;

  void Describe(engine::Fields& f);
};
