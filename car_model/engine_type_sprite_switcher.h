#pragma once
// Shows the picture of its list at the current car's engine type (the first without a car).
#include <vector>

#include "ui/image_switcher.h"

class EngineTypeSpriteSwitcher final : public ImageSwitcher {
 public:
  /// One picture per engine type, in the type's order.
  std::vector<engine::Sprite*> sprites;

  void Describe(engine::Fields& f) override;

 protected:
  engine::Sprite* GetSprite() override;
};
