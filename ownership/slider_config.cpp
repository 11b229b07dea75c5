/*
 * Names the five widget references of a stats bar for the reflection system.
 */
#include "ownership/slider_config.h"

#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

void SliderConfig::Describe(engine::Fields& f) {
  f("slider", slider);
  f("sliderText", sliderText);
  f("diffSlider", diffSlider);
  f("diffImage", diffImage);
  f("diffText", diffText);
}
