/*
 * Moves one frame's outside input between three forms: the queues of the engine's input feed, a
 * FrameInput value and a JSON array. Take drains the feed, and FeedTo queues the same events, axes
 * and tilt on a feed again. ToJson and FromJson translate through one table of event names, so
 * that what one writes the other can read. Widget actions, the sun's angle and the quit do not
 * pass through the feed: Take leaves them unset, and ApplyActions and ApplySunAngle carry out the
 * first two directly.
 */
#include "apps/drivo/frame_input.h"

#include "ui/environment_controller.h"

namespace drivo {
namespace {

using Kind = engine::InputFeed::Event::Kind;

struct KindName {
  Kind kind;
  const char* name;
  bool positioned;  // the feed call takes a position
};
// Both directions of the JSON depend on this table: ToJson leaves out an event whose kind has no
// row, and FromJson refuses a name that has none. A kind added to FeedTo therefore needs a row
// here too, or it is lost from a recording.
constexpr KindName kKinds[] = {
    {Kind::KeyDown, "KeyDown", false},       {Kind::KeyUp, "KeyUp", false},
    {Kind::TouchBegin, "TouchBegin", true},  {Kind::TouchMove, "TouchMove", true},
    {Kind::TouchEnd, "TouchEnd", false},     {Kind::TouchCancel, "TouchCancel", false},
    {Kind::MouseDown, "MouseDown", false},   {Kind::MouseUp, "MouseUp", false},
    {Kind::MouseMove, "MouseMove", true},
};

const KindName* Find(Kind kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

const KindName* Find(const std::string& name) {
  for (const auto& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

// Only a JSON number passes, so the string "1.5" fails just as a missing field does. On failure
// out keeps its old value.
bool ReadFloat(const engine::Json& entry, const char* field, float& out) {
  auto it = entry.find(field);
  if (it == entry.end() || !it->is_number()) return false;
  out = it->get<float>();
  return true;
}

}  // namespace

FrameInput FrameInput::Take(engine::InputFeed& feed) {
  FrameInput input;
  input.events = feed.TakeEvents();
  input.axes = feed.TakeAxes();
  engine::Vector3 tilt;
  // The optional stays empty when the feed gives no reading, and FeedTo then leaves the tilt alone
  // instead of setting a zero one.
  if (feed.TakeAcceleration(tilt)) input.acceleration = tilt;
  return input;
}

// Events go out in list order, so the begin, moves and end of one touch arrive in sequence. The
// meaning of code depends on the kind: a key, a touch or a mouse button; MouseMove uses the
// position alone.
void FrameInput::FeedTo(engine::InputFeed& feed) const {
  for (const auto& e : events) {
    switch (e.kind) {
      case Kind::KeyDown: feed.PressKey(static_cast<engine::KeyCode>(e.code)); break;
      case Kind::KeyUp: feed.ReleaseKey(static_cast<engine::KeyCode>(e.code)); break;
      case Kind::TouchBegin: feed.TouchBegin(e.code, e.position); break;
      case Kind::TouchMove: feed.TouchMove(e.code, e.position); break;
      case Kind::TouchEnd: feed.TouchEnd(e.code); break;
      case Kind::TouchCancel: feed.TouchCancel(e.code); break;
      case Kind::MouseDown: feed.PressMouseButton(e.code); break;
      case Kind::MouseUp: feed.ReleaseMouseButton(e.code); break;
      case Kind::MouseMove: feed.MoveMouse(e.position); break;
    }
  }
  for (const auto& [name, value] : axes) feed.SetAxis(name, value);
  if (acceleration) feed.SetAcceleration(*acceleration);
}

// The results line up with actions by index. An action that is not taken does not stop the ones
// after it.
std::vector<bool> FrameInput::ApplyActions() const {
  std::vector<bool> taken;
  taken.reserve(actions.size());
  for (const auto& a : actions) taken.push_back(a.Apply());
  return taken;
}

// No angle to set counts as success, so false means that an angle was given and no
// EnvironmentController exists to take it. The refresh comes after the set because it has to work
// from the new angle.
bool FrameInput::ApplySunAngle() const {
  if (!sunAngle) return true;
  EnvironmentController* environment = EnvironmentController::Instance();
  if (!environment) return false;
  environment->SetSunAngle(*sunAngle);
  environment->RefreshEnvironment(true);
  return true;
}

// Entries are grouped by type, in the order of the blocks below. One KeyDown with code 32 and a
// quit give [{"event": "KeyDown", "code": 32}, {"quit": true}].
engine::Json FrameInput::ToJson() const {
  engine::Json out = engine::Json::array();
  for (const auto& e : events) {
    const KindName* k = Find(e.kind);
    if (!k) continue;
    engine::Json entry = {{"event", k->name}, {"code", e.code}};
    if (k->positioned) {
      entry["x"] = engine::JsonFloat(e.position.x);
      entry["y"] = engine::JsonFloat(e.position.y);
    }
    out.push_back(std::move(entry));
  }
  for (const auto& [name, value] : axes) out.push_back({{"axis", name}, {"value", engine::JsonFloat(value)}});
  if (acceleration)
    out.push_back({{"tilt", {engine::JsonFloat(acceleration->x), engine::JsonFloat(acceleration->y),
                             engine::JsonFloat(acceleration->z)}}});
  for (const auto& a : actions) out.push_back(a.ToJson());
  if (sunAngle) out.push_back({{"sunAngle", engine::JsonFloat(*sunAngle)}});
  if (quit) out.push_back({{"quit", true}});
  return out;
}

// Stops at the first malformed entry and gives nothing, not a partial input. The first member
// found in the order event, axis, tilt, widget, sunAngle, quit decides what an entry is. Events,
// axes and actions add up, while a later tilt or sun angle replaces an earlier one.
std::optional<FrameInput> FrameInput::FromJson(const engine::Json& json, std::string& error) {
  if (!json.is_array()) return error = "the input is not a list", std::nullopt;
  FrameInput input;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const engine::Json& entry = json[i];
    // Entries count from 0 in the reason, so a fault in the second one reads "input 1: ...".
    auto bad = [&](const char* what) {
      error = "input " + std::to_string(i) + ": " + what;
      return std::nullopt;
    };
    if (!entry.is_object()) return bad("not a record");
    if (auto it = entry.find("event"); it != entry.end()) {
      const KindName* k = it->is_string() ? Find(it->get<std::string>()) : nullptr;
      if (!k) return bad("unknown event");
      auto code = entry.find("code");
      if (code == entry.end() || !code->is_number_integer()) return bad("no code");
      engine::InputFeed::Event e{k->kind, code->get<int>(), {}};
      if (k->positioned && !(ReadFloat(entry, "x", e.position.x) && ReadFloat(entry, "y", e.position.y)))
        return bad("no position");
      input.events.push_back(e);
    } else if (auto axis = entry.find("axis"); axis != entry.end()) {
      float value = 0;
      if (!axis->is_string() || !ReadFloat(entry, "value", value)) return bad("malformed axis");
      input.axes.emplace_back(axis->get<std::string>(), value);
    } else if (auto tilt = entry.find("tilt"); tilt != entry.end()) {
      if (!tilt->is_array() || tilt->size() != 3) return bad("malformed tilt");
      for (const auto& c : *tilt)
        if (!c.is_number()) return bad("malformed tilt");
      input.acceleration = engine::Vector3((*tilt)[0].get<float>(), (*tilt)[1].get<float>(), (*tilt)[2].get<float>());
    } else if (entry.contains("widget")) {
      std::string why;
      auto action = WidgetAction::FromJson(entry, why);
      if (!action) return bad(why.c_str());
      input.actions.push_back(std::move(*action));
    } else if (auto sun = entry.find("sunAngle"); sun != entry.end()) {
      float angle = 0;
      if (!ReadFloat(entry, "sunAngle", angle)) return bad("malformed sun angle");
      input.sunAngle = angle;
    } else if (auto quit = entry.find("quit"); quit != entry.end()) {
      // Only true is accepted: {"quit": false} is malformed, not an entry without effect.
      if (*quit != true) return bad("malformed quit");
      input.quit = true;
    } else {
      return bad("neither an event, an axis, a tilt, a widget action, a sun angle nor a quit");
    }
  }
  return input;
}

}  // namespace drivo
