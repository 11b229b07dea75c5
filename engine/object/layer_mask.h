#pragma once
// The 32 named layers of objects and masks of them. Names come from the physics settings asset;
// the defaults are the engine's usual first layers.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

  /// -1 when no layer has the name.
  static int NameToLayer(std::string_view name);
  /// Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names are skipped.
  static int GetMask(std::initializer_list<std::string_view> names);
  /// Names a layer (0..31); an empty name clears it.
  static void SetLayerName(int layer, std::string name);
  static void ResetLayerNames();

  static constexpr int Everything = -1;
  static constexpr int Nothing = 0;
};

}  // namespace engine
