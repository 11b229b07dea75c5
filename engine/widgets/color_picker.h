#pragma once
// A colour picker: one current colour and an event when the player changes it. Scene controls
// (swatches, a play script) set it through the handlers, by "#RRGGBB" text or by r, g, b.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/event.h"

namespace engine {

class ColorPicker final : public Behaviour {
 public:
  /// Raised with the new colour when it changes through the player (not by SetColorWithoutNotify).
  Event<Color> onValueChanged;

  void Describe(Fields& f) override { f("color", color_); }
  /// "SetColorHex" ("#RRGGBB" or "#RRGGBBAA") and "SetColorRgb" (r, g, b in 0..1) for scene events.
  static void Handlers(HandlerTable& h);

  const Color& CurrentColor() const { return color_; }
  /// Sets the colour and raises onValueChanged when it differs.
  void SetColor(const Color& color);
  /// Sets the colour silently (a panel showing the stored colour).
  void SetColorWithoutNotify(const Color& color) { color_ = color; }
  /// Parses "#RRGGBB" / "#RRGGBBAA"; false (and the colour untouched) for anything else.
  static bool ParseHex(const std::string& text, Color& out);

 private:
  void SetColorHex(const std::string& text);
  void SetColorRgb(const Vector3& rgb) { SetColor(Color(rgb.x, rgb.y, rgb.z, 1)); }
  Color color_ = Color::white;
};

}  // namespace engine
