/*
 * Merges the renderers' boxes one by one, skipping null entries; a zero centre with zero extents
 * is the mark for not started.
 */
#include "city/city_life_utility.h"

#include "engine/render/renderer.h"

engine::Bounds CityLifeUtility::CalculateBounds(std::span<engine::Renderer* const> renderers) {
  engine::Bounds box;
  for (engine::Renderer* r : renderers) {
    if (!r) continue;
    const engine::Bounds b = r->bounds();
    if (box.center == engine::Vector3::zero && box.extents == engine::Vector3::zero)
      box = b;
    else
      box.Encapsulate(b);
  }
  return box;
}
