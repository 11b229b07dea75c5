/*
 * Makes a listed sprite on its first request and keeps it in made_, so later requests for the name
 * return the same object.
 */
#include "engine/widgets/sprite_atlas.h"

#include <algorithm>

#include "engine/log/debug.h"

namespace engine {

Sprite* SpriteAtlas::GetSprite(const std::string& name) {
  for (auto& s : made_)
    if (s->Name() == name) return s.get();
  if (std::find(sprites.begin(), sprites.end(), name) == sprites.end()) {
    Debug::LogWarning("Sprite atlas {0} has no sprite \"{1}\"", Name(), name);
    return nullptr;
  }
  auto s = std::make_unique<Sprite>();
  s->SetName(name);
  s->texture = Name();
  // Growth of the vector moves only the unique_ptrs; sprites handed out earlier stay where they
  // are.
  made_.push_back(std::move(s));
  return made_.back().get();
}

}  // namespace engine
