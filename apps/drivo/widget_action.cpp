/*
 * Carries out a scripted widget action and converts it to and from JSON. Apply hands the action to
 * the Widgets call for its kind; ToJson writes the members that kind uses, and FromJson checks
 * them before it returns an action. The two conversions share kNames and must agree on member
 * names, or a recorded action will not read back.
 */
#include "apps/drivo/widget_action.h"

#include "engine/widgets/widgets.h"

namespace drivo {
namespace {

using Kind = WidgetAction::Kind;

// Read in both directions. A kind without an entry would be written as "Click", the fallback in
// ToJson, and could not be read by its own name.
constexpr std::pair<Kind, const char*> kNames[] = {
    {Kind::Click, "Click"}, {Kind::Tap, "Tap"}, {Kind::Drag, "Drag"}, {Kind::Press, "Press"}, {Kind::Move, "Move"},
    {Kind::Release, "Release"}, {Kind::Type, "Type"}, {Kind::Enter, "Enter"},
};

engine::Json Vector(engine::Vector2 v) { return {engine::JsonFloat(v.x), engine::JsonFloat(v.y)}; }

}  // namespace

bool ReadVector2(const engine::Json& json, engine::Vector2& out) {
  if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) return false;
  // x may already be stored when y is refused, so out is not to be used after false; FromJson
  // drops its half-filled action then.
  return engine::FloatFromJson(json[0].get<double>(), out.x) && engine::FloatFromJson(json[1].get<double>(), out.y);
}

bool WidgetAction::Apply() const {
  using engine::Widgets;
  switch (kind) {
    case Kind::Click: return Widgets::Click(path);
    case Kind::Tap: return Widgets::Tap(path, from);
    case Kind::Drag: return Widgets::Drag(path, from, to, steps);
    case Kind::Press: return Widgets::Press(path, from);
    case Kind::Move: return Widgets::Move(path, from);
    case Kind::Release: return Widgets::Release(path);
    case Kind::Type: return Widgets::EnterText(path, text);
    case Kind::Enter: return Widgets::Enter(path, text);
  }
  return false;
}

engine::Json WidgetAction::ToJson() const {
  const char* name = "Click";
  for (const auto& [k, n] : kNames)
    if (k == kind) name = n;
  engine::Json out = {{"widget", name}, {"path", path}};
  if (kind == Kind::Tap || kind == Kind::Drag || kind == Kind::Press || kind == Kind::Move) out["from"] = Vector(from);
  if (kind == Kind::Drag) {
    out["to"] = Vector(to);
    out["steps"] = steps;
  }
  if (kind == Kind::Type) out["text"] = text;
  // An Enter's text is a widget path, so it gets its own member name, which FromJson reads back
  // into text.
  if (kind == Kind::Enter) out["onto"] = text;
  return out;
}

std::optional<WidgetAction> WidgetAction::FromJson(const engine::Json& json, std::string& error) {
  WidgetAction a;
  auto kind = json.find("widget");
  const char* found = nullptr;
  if (kind != json.end() && kind->is_string())
    for (const auto& [k, n] : kNames)
      if (*kind == n) a.kind = k, found = n;
  // The comma sets error first, then yields the empty optional that is returned; the refusals
  // below work the same way.
  if (!found) return error = "unknown widget action", std::nullopt;
  auto path = json.find("path");
  if (path == json.end() || !path->is_string()) return error = "no widget path", std::nullopt;
  a.path = path->get<std::string>();
  // A missing "from" is accepted for any kind and leaves the default position; only one that is
  // present but malformed is refused.
  if (auto from = json.find("from"); from != json.end() && !ReadVector2(*from, a.from))
    return error = "malformed widget position", std::nullopt;
  if (a.kind == Kind::Drag) {
    auto to = json.find("to");
    auto steps = json.find("steps");
    if (to == json.end() || !ReadVector2(*to, a.to)) return error = "malformed drag end", std::nullopt;
    // The type is tested before the range, and the range before the conversion to int: 1 and 1000
    // pass, 0 and 1001 do not.
    if (steps == json.end() || !steps->is_number_integer() || *steps < 1 || *steps > 1000)
      return error = "malformed drag steps", std::nullopt;
    a.steps = steps->get<int>();
  }
  if (a.kind == Kind::Type) {
    auto text = json.find("text");
    // An empty string passes here, unlike the "onto" path below, which must name something.
    if (text == json.end() || !text->is_string()) return error = "no text to type", std::nullopt;
    a.text = text->get<std::string>();
  }
  if (a.kind == Kind::Enter) {
    auto onto = json.find("onto");
    if (onto == json.end() || !onto->is_string() || onto->get_ref<const std::string&>().empty())
      return error = "no widget crossed onto", std::nullopt;
    a.text = onto->get<std::string>();
  }
  return a;
}

}  // namespace drivo
