#pragma once
// Shows one of its pictures on the image element of its object, a different one at each enabling.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class RandomImage final : public engine::Behaviour {
 public:
  std::vector<engine::Sprite*> images;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  /// Picks a picture other than the current one (the only one when there is one) and shows it.
  void RefreshImage();
  int currentIndex() const { return currentIndex_; }

 private:
  engine::Ref<engine::Image> image_;
  int currentIndex_ = 0;
};
