#pragma once
// Plays a script's steps into a session, one frame at a time: keys, axes and tilt go into the
// device feed, widget actions and the quit into the frame's input, so that a recorded session
// holds them like any other input. Each finished step gives one timeline line; a step that
// fails ends the script, and the session, unless the step is optional.
#include <string>
#include <vector>

#include "apps/drivo/frame_input.h"
#include "apps/drivo/play_script.h"
#include "apps/drivo/player_steps.h"
#include "engine/log/debug.h"

namespace engine {
class InputFeed;
class World;
}  // namespace engine

namespace drivo {

class PlayScriptRunner {
 public:
  /// name: how the lines call the script (its file name).
  PlayScriptRunner(PlayScript script, std::string name);
  ~PlayScriptRunner();
  PlayScriptRunner(const PlayScriptRunner&) = delete;
  PlayScriptRunner& operator=(const PlayScriptRunner&) = delete;

  /// Before a frame: plays the steps that are due into the feed and the frame's input.
  void Prepare(const engine::World& world, engine::InputFeed& feed, FrameInput& input);
  /// After the frame's widget actions ran (taken: one entry per action, in order), before the
  /// frame steps: the result of the step that asked for them; a failure may set input.quit.
  void Applied(const std::vector<bool>& taken, FrameInput& input);
  /// Prints the lines of the steps that ended since the last call. The session calls it outside
  /// the frame's hashed log, since a replay plays the recorded input without its script.
  void Report();
  /// After the session: a line when steps were left undone.
  void End(const engine::World& world);

  /// A required step failed.
  bool Failed() const { return failed_; }
  bool Done() const { return next_ >= script_.steps.size(); }

 private:
  using Step = PlayScript::Step;
  void Finish(const std::string& outcome);
  void Fail(const std::string& why, FrameInput& input);
  /// The widget path is active and the pointer can reach it; quiet, unlike engine::Widgets.
  static bool Reachable(const std::string& path);
  /// The text of the widget at the path (empty without one).
  static std::string TextOf(const std::string& path);

  PlayScript script_;
  std::string name_;
  /// Timeline lines written so far (what waitLine looks through) and the count when the step
  /// before the current one finished.
  std::vector<std::string> timeline_;
  std::size_t lineMark_ = 0;
  int sink_ = 0;
  std::size_t next_ = 0;
  bool started_ = false;
  double startTime_ = 0;
  double now_ = 0;
  /// Progress inside a step that spans frames (a hold pressed, a key held).
  int phase_ = 0;
  bool awaitingAction_ = false;
  bool failed_ = false;
  PlayerSteps player_;
  std::vector<std::pair<engine::LogType, std::string>> lines_;
};

}  // namespace drivo
