#pragma once
// Shows the fuel icon of the current car's engine type (a can or a plug).
#include "ui/image_switcher.h"

class FuelImageSwitcher final : public ImageSwitcher {
 protected:
  engine::Sprite* GetSprite() override;
};
