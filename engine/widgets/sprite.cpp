/*
 * Builds a sprite and moves it into the resources cache, giving the caller a pointer that does not
 * own it.
 */
#include "engine/widgets/sprite.h"

#include <memory>
#include <typeindex>

#include "engine/assets/resources.h"

namespace engine {

Sprite* Sprite::Create(const std::string& name, const Rect& rect, const Vector2& pivot, const std::string& texture) {
  auto s = std::make_unique<Sprite>();
  s->rect = rect;
  s->pivot = pivot;
  s->texture = texture;
  // Taken before the move empties s.
  Sprite* raw = s.get();
  Resources::Add(std::type_index(typeid(Sprite)), name, std::move(s));
  return raw;
}

}  // namespace engine
