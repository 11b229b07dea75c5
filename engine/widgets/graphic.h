#pragma once
// Base of visible elements (texts, images): a colour, whether it takes the pointer, and the
// cross-fades of its drawn colour that buttons and toggles use. The drawn colour is `color`
// times the fade multiplier.
#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/widgets/vertex_helper.h"

namespace engine {

class Graphic : public Behaviour {
 public:
  Color color = Color::white;
  bool raycastTarget = true;
  /// The material it is drawn with (shared, not copied); null draws with the default one.
  Material* material = nullptr;

  void Describe(Fields& f) override {
    f("color", color);
    f("raycastTarget", raycastTarget);
    f("material", material);
  }

  /// Fades the multiplier's colour (and alpha when useAlpha) toward target over duration
  /// seconds; a duration of 0 or less sets it at once.
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  /// Fades the multiplier's alpha only.
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  /// The fade multiplier as it stands.
  const Color& FadeColor() const { return fade_; }
  /// What is drawn: color × fade multiplier.
  Color DrawnColor() const { return color * fade_; }
  bool IsFading() const { return fading_; }

  /// Advances the fade; derived graphics that override Update must call this.
  void Update() override;

  /// Marks the mesh for a rebuild at its next read.
  void SetVerticesDirty() { verticesDirty_ = true; }
  bool VerticesDirty() const { return verticesDirty_; }
  /// The mesh as drawn: rebuilt through OnPopulateMesh first when marked dirty.
  const VertexHelper& Mesh();
  /// How often the mesh was rebuilt.
  int RebuildCount() const { return rebuilds_; }

 protected:
  /// Fills the mesh; the base makes one quad of the element's rectangle in the drawn colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  /// The quad of a rectangle (element space) in a colour, uv 0..1.
  static void AddQuad(VertexHelper& vh, float xMin, float yMin, float xMax, float yMax, const Color& color);

 private:
  VertexHelper mesh_;
  bool verticesDirty_ = true;
  int rebuilds_ = 0;
  Color fade_ = Color::white;
  Color from_ = Color::white;
  Color to_ = Color::white;
  float elapsed_ = 0;
  float duration_ = 0;
  bool ignoreTimeScale_ = true;
  bool fading_ = false;
};

}  // namespace engine
