#pragma once
// A shader as materials know it: a name and its default render queue. Shaders are found by
// name and live for the whole run; nothing is compiled.
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

class Shader final : public Asset {
 public:
  /// The shader of that name, made on first use (every name is valid headless).
  static Shader* Find(std::string_view name);

  /// The queue of materials that set none ("Geometry").
  int renderQueue = 2000;

 private:
  Shader() = default;
};

}  // namespace engine
