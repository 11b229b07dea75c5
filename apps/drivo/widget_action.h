#pragma once
// A play script's touch on an interface widget, named by object path: a click, a tap, a drag, the
// press, move and release of a held touch, or text typed into an input field. A frame's input carries them, so a recorded session
// replays them at the same frame as it replays keys and axes.
#include <optional>
#include <string>

#include "engine/math/vector2.h"
#include "engine/reflect/json.h"

namespace drivo {

struct WidgetAction {
  enum class Kind { Click, Tap, Drag, Press, Move, Release, Type, Enter };
  Kind kind = Kind::Click;
  std::string path;
  /// Where a tap or press lands, a held press moves to, or a drag starts.
  engine::Vector2 from;
  /// Where a drag ends, in `steps` equal moves.
  engine::Vector2 to;
  int steps = 4;
  /// What a Type action enters (the field's whole text, then the edit ends); the widget an
  /// Enter action's held press crosses onto.
  std::string text;

  /// Performs it through engine::Widgets; false (logged there) when the widget refused it.
  bool Apply() const;

  /// One record: {"widget":"Click","path":..} with "from", "to", "steps" and "text" where they
  /// count, and "onto" for an Enter.
  engine::Json ToJson() const;
  /// The action of a ToJson record (one with a "widget" member); nothing, with the reason in
  /// error, for a malformed one.
  static std::optional<WidgetAction> FromJson(const engine::Json& json, std::string& error);

  bool operator==(const WidgetAction&) const = default;
};

/// Reads [x, y] into out; false unless it is two finite floats.
bool ReadVector2(const engine::Json& json, engine::Vector2& out);

}  // namespace drivo
