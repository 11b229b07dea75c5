/*
 * Answers screen queries from a ScreenSize kept per world. Getters read through Current and fall
 * back to the defaults when no world is current, while setters need a world and log a warning
 * without one.
 */
#include "engine/render/screen.h"

#include "engine/log/debug.h"
#include "engine/runtime/world_local.h"

namespace engine {
namespace {

struct ScreenSize {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  int refreshRate = Screen::kDefaultRefreshRate;
  std::vector<Resolution> modes = DefaultModes();

  // Used both for a new world's modes and by resolutions() without a world, so the two give the
  // same list.
  static std::vector<Resolution> DefaultModes() {
    return {{1280, 720, 60}, {1600, 900, 60}, {Screen::kDefaultWidth, Screen::kDefaultHeight, 60}};
  }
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

Resolution Screen::currentResolution() {
  const ScreenSize* s = Current();
  return s ? Resolution{s->width, s->height, s->refreshRate} : Resolution{kDefaultWidth, kDefaultHeight, kDefaultRefreshRate};
}

std::vector<Resolution> Screen::resolutions() {
  const ScreenSize* s = Current();
  return s ? s->modes : ScreenSize::DefaultModes();
}

void Screen::SetResolutions(std::vector<Resolution> modes) {
  World* w = World::TryCurrent();
  if (!w) {
    Debug::LogWarning("Screen: no world to set resolutions in");
    return;
  }
  WorldLocal<ScreenSize>(*w).modes = std::move(modes);
}

void Screen::SetResolution(int width, int height, int refreshRate) {
  // Checked before any field is written, so a refused 0 x 600 leaves the size and refresh rate as
  // they were.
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
  // The size need not be one of the modes: 800 x 600 is applied although no default mode has it.
  s.width = width;
  s.height = height;
  s.refreshRate = refreshRate;
}

}  // namespace engine
