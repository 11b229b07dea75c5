/*
 * Holds a list of fingers for each world and hands out the ones that changed. Adding or moving a
 * finger sets its changed flag; TakeChanged copies the flagged ones out and clears the flag, so a
 * second taker gets nothing until a finger is set again. With no current world, writes are dropped
 * and reads come back empty.
 */
#include "engine/render/paint_finger_input.h"

#include <algorithm>

#include "engine/runtime/world_local.h"

namespace engine {

namespace {
struct Fingers {
  std::vector<PaintFingerInput::Finger> list;
};
std::vector<PaintFingerInput::Finger>* List() {
  World* w = World::TryCurrent();
  return w ? &WorldLocal<Fingers>(*w).list : nullptr;
}
}  // namespace

void PaintFingerInput::AddOrMoveFinger(int id, Vector2 screenPosition, float pressure, bool up) {
  auto* list = List();
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [id](const Finger& f) { return f.id == id; });
  if (it == list->end()) {
    list->push_back({id, screenPosition, pressure, up, true});
    return;
  }
  it->position = screenPosition;
  it->pressure = pressure;
  it->up = up;
  it->changed = true;
}

void PaintFingerInput::ClearFingers() {
  if (auto* list = List()) list->clear();
}

const std::vector<PaintFingerInput::Finger>& PaintFingerInput::Fingers() {
  // Outlives the call, so the returned reference stays valid without a world.
  static const std::vector<Finger> none;
  auto* list = List();
  return list ? *list : none;
}

std::vector<PaintFingerInput::Finger> PaintFingerInput::TakeChanged() {
  std::vector<Finger> changed;
  auto* list = List();
  if (!list) return changed;
  for (Finger& f : *list)
    if (f.changed) {
      changed.push_back(f);
      f.changed = false;
    }
  return changed;
}

}  // namespace engine
