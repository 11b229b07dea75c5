#include "engine/render/screen.h"

#include "engine/log/debug.h"
#include "engine/runtime/world_local.h"

namespace engine {
namespace {

struct ScreenSize {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};

const ScreenSize* Current() {
  World* w = World::TryCurrent();
  return w ? &WorldLocal<ScreenSize>(*w) : nullptr;
}

}  // namespace

int Screen::width() {
  const ScreenSize* s = Current();
  return s ? s->width : kDefaultWidth;
}

int Screen::height() {
  const ScreenSize* s = Current();
  return s ? s->height : kDefaultHeight;
}

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Debug::LogError("Screen: a resolution of {0} x {1} is refused", width, height);
    return;
  }
  World* w = World::TryCurrent();
  if (!w) {
    Debug::LogWarning("Screen: no world to set a resolution in");
    return;
  }
  auto& s = WorldLocal<ScreenSize>(*w);
  s.width = width;
  s.height = height;
}

}  // namespace engine
