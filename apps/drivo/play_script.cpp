/*
 * Turns play script JSON into Step values and back. Read loads a file and hands its text to Parse,
 * which checks the outer record and gives each entry to ReadStep. ReadStep finds the action in the
 * kActions table and fills the step in two passes by kind: first the action's own argument, then
 * the members beside it. ToJson writes with the names of the same table, so its output parses
 * back, and Describe words a step for people. A new kind needs a table row and a place in the
 * switches of all three.
 */
#include "apps/drivo/play_script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "apps/drivo/widget_action.h"
#include "engine/log/format.h"

namespace drivo {
namespace {

using Kind = PlayScript::Step::Kind;

// One row per step kind. ReadStep refuses a member that is neither listed here nor common to all
// steps, so a misspelt "timeuot" is an error and does not quietly leave the default in force.
struct Action {
  Kind kind;
  const char* name;
  /// The members the step may have besides its action and "optional".
  std::vector<std::string_view> extras;
};
const Action kActions[] = {
    {Kind::Click, "click", {}},
    {Kind::Tap, "tap", {}},
    {Kind::Hold, "hold", {"seconds", "onto"}},
    {Kind::Drag, "drag", {"from", "to", "steps", "seconds"}},
    {Kind::Axis, "axis", {"value"}},
    {Kind::Tilt, "tilt", {}},
    {Kind::Key, "key", {"seconds"}},
    {Kind::Wait, "wait", {}},
    {Kind::WaitScene, "waitScene", {"timeout"}},
    {Kind::WaitWidget, "waitWidget", {"timeout", "text"}},
    {Kind::WaitLine, "waitLine", {"timeout"}},
    {Kind::WalkTo, "walkTo", {"within", "timeout"}},
    {Kind::TapThumb, "tapThumb", {"timeout"}},
    {Kind::DriveTo, "driveTo", {"speed", "within", "timeout"}},
    {Kind::AimAt, "aimAt", {"within", "timeout"}},
    {Kind::SunAngle, "sunAngle", {}},
    {Kind::Quit, "quit", {}},
    {Kind::Type, "type", {"text"}},
    {Kind::Touch, "touch", {"at"}},
};
constexpr float kDefaultTimeout = 10;
constexpr float kDefaultWalkWithin = 1;
constexpr float kDefaultDriveWithin = 3;
// In degrees, while the two distances above are in metres.
constexpr float kDefaultAimWithin = 1;
// Faster than any car of the catalogue, either way.
constexpr float kMaxDriveSpeed = 500;
// Longer than any run may last (--seconds stays below 1e7).
constexpr float kMaxSeconds = 1e7f;
// More than any field of the game takes.
constexpr std::size_t kMaxTypedText = 1000;

// Every kind has a row today. The last return is reached only by a kind added without one, which
// would then be written as a click.
const Action& ActionOf(Kind kind) {
  for (const auto& a : kActions)
    if (a.kind == kind) return a;
  return kActions[0];
}

// The finite test matters to the range checks of the callers: NaN compares false with any bound,
// so a test like "within <= 0 or within > 1000" would let it through.
bool ReadFloat(const engine::Json& json, float& out) {
  return json.is_number() && engine::FloatFromJson(json.get<double>(), out) && std::isfinite(out);
}

// Both bounds are inclusive, so 0 passes. A refused value may already be in out; callers give up
// the step in that case.
bool ReadSeconds(const engine::Json& json, float& out) { return ReadFloat(json, out) && out >= 0 && out <= kMaxSeconds; }

// Reads one step; the reason when it is malformed.
std::optional<PlayScript::Step> ReadStep(const engine::Json& json, std::string& why) {
  if (!json.is_object()) return why = "not a record", std::nullopt;
  const Action* action = nullptr;
  // The scan goes on after a match to catch a second action: {"click": "A", "wait": 1} fails with
  // "both click and wait". For the same reason no extra member may share its name with an action.
  for (const auto& a : kActions)
    if (json.contains(a.name)) {
      if (action) return why = std::string("both ") + action->name + " and " + a.name, std::nullopt;
      action = &a;
    }
  if (!action) return why = "no action", std::nullopt;
  for (const auto& [name, value] : json.items()) {
    if (name == action->name) continue;
    if (name == "optional") {
      if (!value.is_boolean()) return why = "\"optional\" is not true or false", std::nullopt;
      continue;
    }
    if (name == "elseSkip") {
      if (!value.is_number_integer() || value < 0 || value > 100000) return why = "\"elseSkip\" is not a count of steps", std::nullopt;
      continue;
    }
    // Members are checked against this action alone, so "speed" is fine on driveTo and unknown on
    // walkTo.
    bool allowed = false;
    for (auto extra : action->extras) allowed |= name == extra;
    if (!allowed) return why = "unknown member \"" + name + "\" of " + action->name, std::nullopt;
  }

  PlayScript::Step step;
  step.kind = action->kind;
  // The loop above has already checked the types of both members and the range of elseSkip.
  // Without that, value() would throw on a member of the wrong type.
  step.optional = json.value("optional", false);
  step.elseSkip = json.value("elseSkip", 0);
  const engine::Json& arg = json[action->name];
  auto bad = [&](const char* what) {
    why = std::string(action->name) + ": " + what;
    return std::nullopt;
  };
  // First pass, the action's own argument. The first group takes a non-empty string and keeps it
  // in target, whether it names a widget, an axis, a key or a scene.
  switch (step.kind) {
    case Kind::Click:
    case Kind::Tap:
    case Kind::Hold:
    case Kind::Drag:
    case Kind::Axis:
    case Kind::Key:
    case Kind::WaitScene:
    case Kind::WaitWidget:
    case Kind::WaitLine:
    case Kind::TapThumb:
    case Kind::Type:
    case Kind::Touch:
    case Kind::AimAt:
      if (!arg.is_string() || arg.get_ref<const std::string&>().empty()) return bad("not a name");
      step.target = arg.get<std::string>();
      // A type step reads its text here, as the second switch has no case for it. The limit counts
      // bytes, not characters: 600 two-byte letters make 1200 bytes and are refused. An empty text
      // passes.
      if (step.kind == Kind::Type) {
        if (!json.contains("text") || !json["text"].is_string() || json["text"].get_ref<const std::string&>().size() > kMaxTypedText)
          return bad("no text of at most 1000 bytes");
        step.text = json["text"].get<std::string>();
      }
      break;
    case Kind::Tilt:
      if (!arg.is_array() || arg.size() != 3 || !ReadFloat(arg[0], step.tilt.x) || !ReadFloat(arg[1], step.tilt.y) ||
          !ReadFloat(arg[2], step.tilt.z))
        return bad("not three numbers");
      break;
    case Kind::Wait:
      if (!ReadSeconds(arg, step.seconds)) return bad("not a time in seconds");
      break;
    case Kind::Quit:
      if (arg != true) return bad("not true");
      break;
    case Kind::DriveTo:
    case Kind::WalkTo:
      // A scene object's path, or a ground point.
      if (arg.is_string()) {
        // An empty target marks a ground point for Describe and ToJson, so an empty path must not
        // get through: it would turn into a trip to the point left in step.to.
        if (arg.get_ref<const std::string&>().empty()) return bad("not a point [x, z] or an object's path");
        step.target = arg.get<std::string>();
      } else if (!ReadVector2(arg, step.to)) {
        return bad("not a point [x, z] or an object's path");
      }
      break;
    case Kind::SunAngle:
      if (!ReadFloat(arg, step.value)) return bad("not an angle in degrees");
      break;
  }
  // Second pass, the members beside the action. The later cases run into one another so that
  // shared members are read in one place: a drive reads speed, within and timeout, a walk joins at
  // within, and the waits join at timeout.
  switch (step.kind) {
    case Kind::Hold:
      if (!json.contains("seconds") || !ReadSeconds(json["seconds"], step.seconds)) return bad("no time in seconds");
      if (json.contains("onto")) {
        const auto& onto = json["onto"];
        if (!onto.is_string() || onto.get_ref<const std::string&>().empty()) return bad("onto not a widget's path");
        // For a hold, text carries the path of the second widget; ToJson writes it back as "onto".
        step.text = onto.get<std::string>();
      }
      break;
    case Kind::Drag:
      if (!json.contains("from") || !ReadVector2(json["from"], step.from) || !json.contains("to") ||
          !ReadVector2(json["to"], step.to))
        return bad("no \"from\" and \"to\" points");
      // Without these members the step keeps the defaults of Step: 4 steps and no time held at the
      // start.
      if (json.contains("steps")) {
        const auto& n = json["steps"];
        if (!n.is_number_integer() || n < 1 || n > 1000) return bad("steps not 1 to 1000");
        step.steps = n.get<int>();
      }
      if (json.contains("seconds") && !ReadSeconds(json["seconds"], step.seconds)) return bad("not a time in seconds");
      break;
    case Kind::Axis:
      if (!json.contains("value") || !ReadFloat(json["value"], step.value)) return bad("no value");
      break;
    case Kind::Touch:
      if (!json.contains("at") || !ReadVector2(json["at"], step.from)) return bad("no screen point \"at\"");
      break;
    case Kind::Key: {
      // The name stays in target, from which Describe and ToJson write it; key holds the parsed
      // code.
      auto key = engine::ParseKeyCode(step.target);
      if (!key) return bad("unknown key");
      step.key = *key;
      if (json.contains("seconds") && !ReadSeconds(json["seconds"], step.seconds)) return bad("not a time in seconds");
      break;
    }
    case Kind::DriveTo:
      // The limit applies to the size of the speed and the sign is kept, so -20 is accepted and
      // -600 is not. Zero is refused, as a drive at no speed would never arrive.
      if (!json.contains("speed") || !ReadFloat(json["speed"], step.value) || step.value == 0 ||
          std::fabs(step.value) > kMaxDriveSpeed)
        return bad("no speed in km/h");
      [[fallthrough]];
    case Kind::WalkTo:
      // Drives arrive here by falling through, hence the choice between 1 m and 3 m. The default
      // goes in first and stays when the step has no "within".
      step.within = step.kind == Kind::WalkTo ? kDefaultWalkWithin : kDefaultDriveWithin;
      if (json.contains("within") && (!ReadFloat(json["within"], step.within) || step.within <= 0 || step.within > 1000))
        return bad("within not a distance in metres");
      [[fallthrough]];
    case Kind::AimAt:
      // Walks and drives pass through this case too. The test keeps the default in degrees from
      // overwriting the metres they have just read.
      if (step.kind == Kind::AimAt) {
        step.within = kDefaultAimWithin;
        if (json.contains("within") && (!ReadFloat(json["within"], step.within) || step.within <= 0 || step.within > 180))
          return bad("within not an angle in degrees");
      }
      [[fallthrough]];
    case Kind::TapThumb:
    case Kind::WaitScene:
    case Kind::WaitWidget:
    case Kind::WaitLine:
      // Only waitWidget lists "text" among its extras, so the member check has already turned it
      // away for the other kinds that reach this point.
      if (json.contains("text")) {
        if (step.kind != Kind::WaitWidget || !json["text"].is_string()) return bad("text not a string");
        step.text = json["text"].get<std::string>();
      }
      // These kinds keep their timeout in seconds, the field that holds the length of a hold or a
      // plain wait.
      step.seconds = kDefaultTimeout;
      if (json.contains("timeout") && !ReadSeconds(json["timeout"], step.seconds)) return bad("timeout not in seconds");
      break;
    default: break;
  }
  return step;
}

std::string Seconds(float s) { return engine::Format("{0} s", s); }

}  // namespace

// Kinds not named below, such as click, tap and drag, get the JSON name and the target, as in
// "click Canvas/Play". Walks and drives choose their wording by whether target is set.
std::string PlayScript::Step::Describe() const {
  const std::string name = ActionOf(kind).name;
  switch (kind) {
    case Kind::Hold: return "hold " + target + " " + Seconds(seconds) + (text.empty() ? "" : " onto " + text);
    case Kind::Axis: return engine::Format("axis {0} {1}", target, value);
    case Kind::Tilt: return engine::Format("tilt ({0}, {1}, {2})", tilt.x, tilt.y, tilt.z);
    case Kind::Key: return seconds > 0 ? "key " + target + " " + Seconds(seconds) : "key " + target;
    case Kind::Wait: return "wait " + Seconds(seconds);
    case Kind::WaitScene: return "wait for scene " + target;
    case Kind::WaitLine: return "wait for a timeline line with \"" + target + "\"";
    case Kind::WaitWidget:
      return text.empty() ? "wait for widget " + target : "wait for widget " + target + " to read \"" + text + "\"";
    case Kind::WalkTo:
      if (!target.empty()) return engine::Format("walk to {0} within {1} m", target, within);
      return engine::Format("walk to ({0}, {1}) within {2} m", to.x, to.y, within);
    case Kind::TapThumb: return "tap the car's thumb " + target;
    case Kind::AimAt: return engine::Format("aim at {0} within {1} degrees", target, within);
    case Kind::DriveTo:
      if (!target.empty()) return engine::Format("drive to {0} at {1} km/h within {2} m and stop", target, value, within);
      return engine::Format("drive to ({0}, {1}) at {2} km/h within {3} m", to.x, to.y, value, within);
    case Kind::SunAngle: return engine::Format("set the sun's angle to {0}", value);
    case Kind::Quit: return "quit";
    case Kind::Type: return "type \"" + text + "\" into " + target;
    case Kind::Touch: return engine::Format("touch {0} at ({1}, {2})", target, from.x, from.y);
    default: return name + " " + target;
  }
}

// One bad step refuses the whole script, so the caller never receives the steps before it. An
// empty list is accepted and gives a script without steps.
std::optional<PlayScript> PlayScript::Parse(std::string_view text, std::string& error) {
  engine::JsonFault fault = engine::JsonFault::None;
  engine::Json json = engine::ParseJson(text, fault);
  if (json.is_discarded()) {
    error = fault == engine::JsonFault::TooDeep ? "nested too deep" : "not JSON";
    return std::nullopt;
  }
  // "steps" must be the only member, so a note or setting beside it also fails the parse.
  if (!json.is_object() || json.size() != 1 || !json.contains("steps") || !json["steps"].is_array()) {
    error = "not a record {\"steps\": [..]}";
    return std::nullopt;
  }
  PlayScript script;
  const auto& steps = json["steps"];
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::string why;
    auto step = ReadStep(steps[i], why);
    if (!step) {
      // Steps count from 1 in the reason: a fault in steps[2] reads "step 3: ...".
      error = "step " + std::to_string(i + 1) + ": " + why;
      return std::nullopt;
    }
    script.steps.push_back(std::move(*step));
  }
  return script;
}

// Binary mode passes the bytes on as stored. The reason in error is either the failed open or
// whatever Parse found.
std::optional<PlayScript> PlayScript::Read(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

// Defaults are written out, so a waitScene read without a timeout comes back with "timeout": 10
// and keeps that value should the default change. A member is left out only where its absence
// parses to the same step, such as a false "optional" or an elseSkip of 0.
engine::Json PlayScript::ToJson() const {
  auto vec2 = [](engine::Vector2 v) { return engine::Json{engine::JsonFloat(v.x), engine::JsonFloat(v.y)}; };
  engine::Json list = engine::Json::array();
  for (const Step& s : steps) {
    const char* name = ActionOf(s.kind).name;
    engine::Json out = engine::Json::object();
    switch (s.kind) {
      case Kind::Tilt:
        out[name] = {engine::JsonFloat(s.tilt.x), engine::JsonFloat(s.tilt.y), engine::JsonFloat(s.tilt.z)};
        break;
      case Kind::Wait: out[name] = engine::JsonFloat(s.seconds); break;
      case Kind::Quit: out[name] = true; break;
      case Kind::SunAngle: out[name] = engine::JsonFloat(s.value); break;
      case Kind::DriveTo:
      case Kind::WalkTo:
        if (s.target.empty())
          out[name] = vec2(s.to);
        else
          out[name] = s.target;
        break;
      default: out[name] = s.target; break;
    }
    // Follows the fallthrough of ReadStep: a drive writes speed, within and timeout, a walk or an
    // aim starts at within. The field seconds goes out as "timeout" for these and as "seconds" for
    // holds, keys and drags.
    switch (s.kind) {
      case Kind::Hold:
      case Kind::Key: out["seconds"] = engine::JsonFloat(s.seconds); break;
      case Kind::Drag:
        out["from"] = vec2(s.from);
        out["to"] = vec2(s.to);
        out["steps"] = s.steps;
        if (s.seconds > 0) out["seconds"] = engine::JsonFloat(s.seconds);
        break;
      case Kind::Axis: out["value"] = engine::JsonFloat(s.value); break;
      case Kind::Touch: out["at"] = vec2(s.from); break;
      case Kind::DriveTo: out["speed"] = engine::JsonFloat(s.value); [[fallthrough]];
      case Kind::WalkTo:
      case Kind::AimAt: out["within"] = engine::JsonFloat(s.within); [[fallthrough]];
      case Kind::TapThumb:
      case Kind::WaitScene:
      case Kind::WaitWidget:
      case Kind::WaitLine: out["timeout"] = engine::JsonFloat(s.seconds); break;
      default: break;
    }
    // ReadStep demands "text" on a type step, so it is written there even when empty. On a
    // waitWidget an empty text stands for no condition on what it reads, and leaving it out says
    // the same.
    if ((s.kind == Kind::WaitWidget && !s.text.empty()) || s.kind == Kind::Type) out["text"] = s.text;
    if (s.kind == Kind::Hold && !s.text.empty()) out["onto"] = s.text;
    if (s.optional) out["optional"] = true;
    if (s.elseSkip > 0) out["elseSkip"] = s.elseSkip;
    list.push_back(std::move(out));
  }
  return engine::Json{{"steps", std::move(list)}};
}

}  // namespace drivo
