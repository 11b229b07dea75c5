/*
 * Keeps one process-wide table of 32 layer names and translates between names, layer numbers and
 * bit masks. Lookups and changes go through the same table, so a rename shows in the next lookup.
 */
#include "engine/object/layer_mask.h"

#include <array>

namespace engine {
namespace {
// Built on first use, so it is ready even for callers that run during static initialisation.
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this test an empty name would match the first of
  // them, slot 3 by default.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (Names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return Names()[static_cast<size_t>(layer)];
}

// "Water" and "UI" are layers 4 and 5 by default, giving 16 | 32 = 48.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
  // Clearing all slots first drops custom names outside the five defaults.
  for (auto& n : Names()) n.clear();
  Names()[0] = "Default";
  Names()[1] = "TransparentFX";
  Names()[2] = "Ignore Raycast";
  Names()[4] = "Water";
  Names()[5] = "UI";
}

}  // namespace engine
