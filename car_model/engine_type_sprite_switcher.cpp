/*
 * Uses the current car's engine type as an index into the sprite list.
 */
#include "car_model/engine_type_sprite_switcher.h"

#include <algorithm>

#include "driving/car_record.h"
#include "driving/play_scene_services.h"

void EngineTypeSpriteSwitcher::Describe(engine::Fields& f) {
  ImageSwitcher::Describe(f);
  f("sprites", sprites);
}

engine::Sprite* EngineTypeSpriteSwitcher::GetSprite() {
  if (sprites.empty()) return nullptr;
  const CarRecord* car = PlaySceneServices::CurrentCar();
  const int type = car && *car ? static_cast<int>(car->engineType) : 0;
  // A type past the end takes the last picture, so a one-picture list serves every type.
  return sprites[static_cast<std::size_t>(std::clamp(type, 0, static_cast<int>(sprites.size()) - 1))];
}
