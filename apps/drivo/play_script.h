#pragma once
// A play script: the steps a player takes, read from a JSON file {"steps": [..]}. Each step is a
// record with one action and, on any step, "optional": true (a step that may fail without
// failing the script) and "elseSkip": N (an optional step that fails passes over the next N):
//   {"click": PATH}  {"tap": PATH}  {"hold": PATH, "seconds": S}
//   {"hold": PATH, "seconds": S, "onto": PATH}   (then slides onto the second widget and lets go)
//   {"drag": PATH, "from": [x, y], "to": [x, y], "steps": N}   (with "seconds": S, held S s at "from" first)
//   {"axis": NAME, "value": V}  {"tilt": [x, y, z]}  {"key": NAME, "seconds": S}
//   {"wait": S}  {"waitScene": NAME, "timeout": S}  {"waitWidget": PATH, "timeout": S}
//   {"waitWidget": PATH, "text": TEXT, "timeout": S}   (until its text reads TEXT)
//   {"waitLine": TEXT, "timeout": S}   (until a timeline line written since the step before ended holds TEXT)
//   {"walkTo": PATH, "within": M, "timeout": S}
//   {"walkTo": [x, z], "within": M, "timeout": S}
//   {"tapThumb": NAME, "timeout": S}
//   {"driveTo": [x, z], "speed": KMH, "within": M, "timeout": S}
//   {"driveTo": PATH, "speed": KMH, "within": M, "timeout": S}
//   {"aimAt": PATH, "within": DEGREES, "timeout": S}
//   {"sunAngle": DEGREES}
//   {"type": PATH, "text": TEXT}   (enters TEXT into the input field and ends its edit)
//   {"quit": true}
// Widgets are object paths ("Canvas/Shop/Panel/Coins/Buy"), keys engine::ParseKeyCode names,
// times game seconds. A key without "seconds" is tapped; a wait's timeout defaults to 10 s.
// The player's steps play through the same widgets a finger would, so a recorded run replays
// them as widget actions: walkTo holds the on-foot joystick (FPSCanvas/Joystick) toward the
// object (or the ground point) until the player stands within M metres (default 1); tapThumb taps the on-screen
// button of the car's thumb on an object called NAME ("EnterThumb" at the door, "Exit" in the
// cabin) once it shows, on the car the player drives or else the one nearest to the player; driveTo holds the in-car pedals and steering
// buttons (CarCanvas/MobileControls/Gas, Brake, Left, Right) to drive the player's car toward
// the ground point at KMH (negative: in reverse), until it is within M metres (default 3) or
// stops against something after reaching half that speed, then lets every control go; to a
// scene object's PATH it waits for the object to show, steers along the object's forward axis
// when it comes from behind it (else straight at it), slows down on the way and brakes the car to
// a stop with its centre within M metres of the object. aimAt drags the on-foot look area
// (FPSCanvas/DragArea) until the player's view points at the object within DEGREES (default 1). One
// widget action per frame, as always. sunAngle sets the time of day: the angle of the sun of the
// scene's day and night cycle (90 noon, about 5 dusk), as the next frame's input.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/reflect/json.h"

namespace drivo {

class PlayScript {
 public:
  struct Step {
    enum class Kind { Click, Tap, Hold, Drag, Axis, Tilt, Key, Wait, WaitScene, WaitWidget, WaitLine, WalkTo, TapThumb, DriveTo, AimAt, SunAngle, Quit, Type, Touch };
    Kind kind = Kind::Wait;
    /// The widget path, axis, key or scene name, the text of a timeline line waited for; the
    /// object a drive goes to (empty: to `to`).
    std::string target;
    /// A hold's or a held key's length, a wait's length or timeout; 0 for a tapped key.
    float seconds = 0;
    /// An axis value; a drive's speed in km/h; the sun's angle in degrees.
    float value = 0;
    /// How near a walk or a drive must come, in metres; how far off an aim may stay, in degrees.
    float within = 0;
    engine::Vector3 tilt;
    /// A drag's ends, a touch's screen point in `from`; a drive's or a walk's ground point (x, z) in `to`.
    engine::Vector2 from, to;
    int steps = 4;
    engine::KeyCode key = engine::KeyCode::None;
    bool optional = false;
    /// Steps passed over when this optional step fails (a branch of the script).
    int elseSkip = 0;
    /// The text a waited-for widget must read (empty: any), the text a type step enters, or the
    /// widget a hold slides onto before it lets go (empty: it lets go where it pressed).
    std::string text;

    /// How the timeline names the step: "click Canvas/Play", "wait 2 s".
    std::string Describe() const;
    bool operator==(const Step&) const = default;
  };

  std::vector<Step> steps;

  /// The script of a text; nothing, with the reason in error ("step 3: no path"), when the
  /// text is not a script.
  static std::optional<PlayScript> Parse(std::string_view text, std::string& error);
  /// Reads a script file, as Parse.
  static std::optional<PlayScript> Read(const std::filesystem::path& path, std::string& error);
  /// The script as JSON that parses back to the same steps (every field written).
  engine::Json ToJson() const;
};

}  // namespace drivo
