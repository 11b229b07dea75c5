#pragma once
// A flat tinted quad (blob shadows); headless only its colour and switches are kept. Its bounds
// are a point at the object.
#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
 public:
  void Describe(Fields& f) override;

  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;
};

}  // namespace engine
