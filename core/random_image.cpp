/*
 * Picks a random index different from the last and puts that picture on the image element, at each
 * enabling or on request.
 */
#include "core/random_image.h"

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/image.h"

void RandomImage::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("images", images);
}

void RandomImage::OnEnable() {
  image_ = GetComponent<engine::Image>();
  RefreshImage();
}

void RandomImage::RefreshImage() {
  if (images.empty()) return;
  int index = 0;
  if (images.size() > 1) {
    // Draws again until the index differs; with a single picture this would never end, hence the
    // size check.
    do {
      index = engine::Random::Cosmetic().Range(0, static_cast<int>(images.size()));
    } while (index == currentIndex_);
  }
  currentIndex_ = index;
  if (image_) image_->sprite = images[static_cast<std::size_t>(index)];
}
