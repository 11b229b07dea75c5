#pragma once
// A picture element: a sprite by name, tinted by its colour, optionally filled partially. With
// preserveAspect the sprite is drawn at its own aspect ratio, fitted inside the element's
// rectangle and placed by the element's pivot.
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace engine {

class Image final : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

  Sprite* sprite = nullptr;
  Type type = Type::Simple;
  bool preserveAspect = false;

  void Describe(Fields& f) override {
    Graphic::Describe(f);
    f("sprite", sprite);
    f("type", type);
    f("preserveAspect", preserveAspect);
    f("fillAmount", fillAmount_);
    if (f.IsReading()) SetFillAmount(fillAmount_);
  }

  /// The rectangle the sprite is drawn in (element space): the element's rectangle, or with
  /// preserveAspect and a sprite of some size, the largest part of it at the sprite's aspect.
  Rect DrawnRect() const;

  float FillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
  /// Scenes bind a level to the fill (the fuel gauge's).
  static void Handlers(HandlerTable& h) { h("SetFillAmount", &Image::SetFillAmount); }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
