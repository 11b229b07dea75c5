#pragma once
// Scrolling water: after each frame's ordinary work the texture offset of one shared material
// slides to and fro (ping-pong over 15 units) and its drawing order is fixed.
#include <string>

#include "engine/math/vector2.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Renderer;
}

class WaterScript final : public engine::Behaviour {
 public:
  /// The shared material slot of the renderer.
  int materialIndex = 0;
  /// The texture property that scrolls.
  std::string texture = "_MainTex";
  float speed = 3;
  int renderQueue = 3000;

  /// Length of the ping-pong of the offset.
  static constexpr float PING_PONG_LENGTH = 15;

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void LateUpdate() override;

  float moveWater() const { return moveWater_; }
  const engine::Vector2& offset() const { return offset_; }

 private:
  engine::Ref<engine::Renderer> selfRenderer_;
  float moveWater_ = 0;
  engine::Vector2 offset_;
  bool missingLogged_ = false;
};
