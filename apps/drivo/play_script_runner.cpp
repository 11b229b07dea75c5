/*
 * Walks through a script's steps with a cursor, turning each into device input, a widget action or
 * a wait. Once per frame the session calls Prepare, which plays steps until one must wait or has
 * asked for a widget action. It then runs that action and passes the result to Applied, which ends
 * the step, moves it to its next phase or fails it. Finish and Fail are where the cursor moves,
 * and both queue their lines until Report prints them. A log sink collects the game's timeline
 * lines meanwhile, for steps that wait for one.
 */
#include "apps/drivo/play_script_runner.h"

#include <algorithm>

#include "apps/drivo/timeline.h"
#include "engine/assets/scene_manager.h"
#include "engine/input/input_feed.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"

namespace drivo {

using Kind = PlayScript::Step::Kind;

namespace {
// The finger a touch step puts on the screen (the first one, as a single tap's).
constexpr int kTouchFinger = 0;
}  // namespace

// The opening line reads the members, since both parameters have been moved from by the time the
// body runs. It is queued here and printed by the first Report.
PlayScriptRunner::PlayScriptRunner(PlayScript script, std::string name)
    : script_(std::move(script)), name_(std::move(name)) {
  lines_.emplace_back(engine::LogType::Log,
                      TimelineLine(0, engine::Format("Script {0}: {1} steps", name_, static_cast<int>(script_.steps.size()))));
  // Timeline lines read "[12.50 s] text"; the script's own step lines are not waited for.
  sink_ = engine::Debug::AddSink([this](const engine::LogEntry& e) {
    // For "[12.50 s] Coin" the marker is found at index 6, so the text begins at 6 + 4 = 10. A
    // message without this shape is ignored.
    const std::size_t at = e.message.find(" s] ");
    if (!e.message.starts_with('[') || at == std::string::npos) return;
    const std::string_view text = std::string_view(e.message).substr(at + 4);
    // Report writes through the same log, so without this filter a wait could be satisfied by the
    // script's own description of a step.
    if (!text.starts_with("Step ") && !text.starts_with("Script ")) timeline_.push_back(e.message);
  });
}

// The sink's lambda holds this object's address, so it must be gone before the object is. That is
// also why copying is disabled.
PlayScriptRunner::~PlayScriptRunner() { engine::Debug::RemoveSink(sink_); }

// An object that exists but is inactive, or that the pointer cannot get to, counts the same as a
// missing one.
bool PlayScriptRunner::Reachable(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  return go && go->ActiveInHierarchy() && engine::CanvasGroup::PointerCanReach(*go);
}

std::string PlayScriptRunner::TextOf(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : std::string();
}

// Closes the current step, so it needs a valid cursor. Clearing started_ makes Prepare reset the
// time, the phase and the player steps for the next one.
void PlayScriptRunner::Finish(const std::string& outcome) {
  const Step& s = script_.steps[next_];
  lines_.emplace_back(engine::LogType::Log,
                      TimelineLine(now_, engine::Format("Step {0} ({1}) {2}", static_cast<int>(next_ + 1), s.Describe(), outcome)));
  // What the finished step caused belongs to the next step's wait, even in the same frame.
  lineMark_ = timeline_.size();
  ++next_;
  started_ = false;
  awaitingAction_ = false;
  if (Done())
    lines_.emplace_back(engine::LogType::Log, TimelineLine(now_, engine::Format("Script {0} done", name_)));
}

// An optional step is closed as skipped and the script goes on. A required one ends the script and
// asks the session to quit.
void PlayScriptRunner::Fail(const std::string& why, FrameInput& input) {
  const Step& s = script_.steps[next_];
  if (s.optional) {
    // The skip is cut to the steps that remain after this one. With 6 steps, the cursor at 4 and
    // elseSkip 3, it is min(3, 6 - 4 - 1) = 1, which leaves the cursor at 6, exactly the end.
    const std::size_t skip = std::min<std::size_t>(s.elseSkip, script_.steps.size() - next_ - 1);
    Finish(skip > 0 ? engine::Format("skipped: {0}; passing over {1} steps", why, static_cast<int>(skip)) : "skipped: " + why);
    next_ += skip;
    // Finish tested for the end before the skip was added, so a skip that reaches the end needs
    // its own closing line.
    if (skip > 0 && Done())
      lines_.emplace_back(engine::LogType::Log, TimelineLine(now_, engine::Format("Script {0} done", name_)));
    return;
  }
  lines_.emplace_back(engine::LogType::Error,
                      TimelineLine(now_, engine::Format("Script {0}, step {1} ({2}) failed: {3}", name_,
                                                        static_cast<int>(next_ + 1), s.Describe(), why)));
  failed_ = true;
  // Moving the cursor to the end makes Done true, which stops the loop in Prepare and keeps End
  // from adding a "stopped" line.
  next_ = script_.steps.size();
  input.quit = true;
}

// One call can play several steps, as steps that need no widget action or wait finish on the spot.
// At most one widget action is asked for per frame, because asking for one ends the loop.
void PlayScriptRunner::Prepare(const engine::World& world, engine::InputFeed& feed, FrameInput& input) {
  now_ = world.time().time;
  while (!Done() && !awaitingAction_) {
    const Step& s = script_.steps[next_];
    if (!started_) {
      started_ = true;
      startTime_ = now_;
      phase_ = 0;
      player_.Begin();
    }
    // Steps are timed in game time from the frame they started, so a wait stands still while game
    // time does. A length of 0 is up at once.
    const bool timeUp = now_ - startTime_ >= s.seconds;
    // Queues the action and leaves the step open; whether it worked is known when Applied gets the
    // result.
    auto act = [&](WidgetAction::Kind kind) {
      input.actions.push_back({kind, s.target, s.from, s.to, s.steps, s.text});
      awaitingAction_ = true;
    };
    switch (s.kind) {
      case Kind::Drag:
        // With a length the drag is spread over frames, with phase_ counting the actions taken so
        // far. Without one it falls through and goes out as a single Drag action.
        if (s.seconds > 0) {
          // A held drag: pressed at "from", held, then moved in its steps and let go.
          if (phase_ == 0) {
            if (!Reachable(s.target)) {
              Fail("no reachable object at " + s.target, input);
              break;
            }
            act(WidgetAction::Kind::Press);
          } else if (!timeUp) {
            return;
          } else if (phase_ <= s.steps) {
            // With 4 steps, phases 1 to 4 give t = 0.25, 0.5, 0.75 and 1, so the last move lands
            // exactly on "to". Phase 5 then releases.
            const float t = static_cast<float>(phase_) / static_cast<float>(s.steps);
            input.actions.push_back({WidgetAction::Kind::Move, s.target, s.from + (s.to - s.from) * t, s.to, s.steps, s.text});
            awaitingAction_ = true;
          } else {
            act(WidgetAction::Kind::Release);
          }
          break;
        }
        [[fallthrough]];
      case Kind::Click:
      case Kind::Tap:
      case Kind::Type:
        if (!Reachable(s.target)) {
          Fail("no reachable object at " + s.target, input);
          break;
        }
        act(s.kind == Kind::Click  ? WidgetAction::Kind::Click
            : s.kind == Kind::Tap  ? WidgetAction::Kind::Tap
            : s.kind == Kind::Type ? WidgetAction::Kind::Type
                                   : WidgetAction::Kind::Drag);
        break;
      case Kind::Touch:
        // A finger goes down on the screen point a frame before the widget there takes the tap,
        // so whoever reads the device's touches in the tap sees it; it lifts in the tap's frame.
        if (phase_ == 0) {
          if (!Reachable(s.target)) {
            Fail("no reachable object at " + s.target, input);
            break;
          }
          feed.TouchBegin(kTouchFinger, s.from);
          phase_ = 1;
          return;
        }
        // Second frame of the touch. The phase was set by hand above because no widget action ran
        // then, so Applied had nothing to advance.
        feed.TouchEnd(kTouchFinger);
        act(WidgetAction::Kind::Tap);
        break;
      case Kind::Hold:
        if (phase_ == 0) {
          if (!Reachable(s.target)) {
            Fail("no reachable object at " + s.target, input);
            break;
          }
          act(WidgetAction::Kind::Press);
        } else if (timeUp && phase_ == 1 && !s.text.empty()) {
          // a finger sliding from the held widget onto another one (a weapon of the fire button's menu)
          act(WidgetAction::Kind::Enter);
        } else if (timeUp) {
          act(WidgetAction::Kind::Release);
        } else {
          return;
        }
        break;
      case Kind::Key:
        // A key without a length is tapped and the loop goes straight on to the next step; one
        // with a length stays pressed across frames until its time is up.
        if (s.seconds <= 0) {
          feed.TapKey(s.key);
          Finish("done");
        } else if (phase_ == 0) {
          feed.PressKey(s.key);
          phase_ = 1;
          return;
        } else if (timeUp) {
          feed.ReleaseKey(s.key);
          Finish("done");
        } else {
          return;
        }
        break;
      case Kind::Axis:
        feed.SetAxis(s.target, s.value);
        Finish("done");
        break;
      case Kind::Tilt:
        feed.SetAcceleration(s.tilt);
        Finish("done");
        break;
      case Kind::Wait:
        if (!timeUp) return;
        Finish("done");
        break;
      case Kind::WaitScene: {
        const engine::SceneData* scene = engine::SceneManager::GetSceneByName(s.target);
        if (scene && scene->isLoaded) {
          Finish("done");
        } else if (timeUp) {
          Fail(engine::Format("scene {0} not loaded within {1} s", s.target, s.seconds), input);
        } else {
          return;
        }
        break;
      }
      case Kind::WaitLine: {
        // The search starts at the mark, so a matching line from before the previous step finished
        // does not count.
        const bool seen = std::any_of(timeline_.begin() + static_cast<std::ptrdiff_t>(lineMark_), timeline_.end(),
                                      [&s](const std::string& line) { return line.find(s.target) != std::string::npos; });
        if (seen) {
          Finish("done");
        } else if (timeUp) {
          Fail(engine::Format("no timeline line with \"{0}\" within {1} s", s.target, s.seconds), input);
        } else {
          return;
        }
        break;
      }
      case Kind::WaitWidget:
        // An empty expected text means that being reachable is enough. Success is tested before
        // the timeout, so a widget that is ready in the last frame still passes.
        if (Reachable(s.target) && (s.text.empty() || TextOf(s.target) == s.text)) {
          Finish("done");
        } else if (timeUp) {
          if (Reachable(s.target))
            Fail(engine::Format("{0} reads \"{1}\" after {2} s", s.target, TextOf(s.target), s.seconds), input);
          else
            Fail(engine::Format("no reachable object at {0} within {1} s", s.target, s.seconds), input);
        } else {
          return;
        }
        break;
      case Kind::WalkTo:
      case Kind::TapThumb:
      case Kind::DriveTo:
      case Kind::AimAt: {
        // The player steps choose the next action from the elapsed time. Their Act answer leaves
        // this step current, so they are asked again next frame unless Applied ends it.
        PlayerSteps::Result r = player_.Next(s, now_ - startTime_);
        switch (r.answer) {
          case PlayerSteps::Answer::Act:
            input.actions.push_back(r.action);
            awaitingAction_ = true;
            break;
          case PlayerSteps::Answer::Wait: return;
          case PlayerSteps::Answer::Done: Finish(r.detail.empty() ? "done" : "done " + r.detail); break;
          case PlayerSteps::Answer::Fail: Fail(r.detail, input); break;
        }
        break;
      }
      case Kind::SunAngle:
        input.sunAngle = s.value;
        Finish("done");
        break;
      case Kind::Quit:
        input.quit = true;
        Finish("done");
        break;
    }
  }
}

// Does nothing in a frame where no action was asked for. Otherwise it clears the flag first, so
// that the next Prepare can run.
void PlayScriptRunner::Applied(const std::vector<bool>& taken, FrameInput& input) {
  if (!awaitingAction_) return;
  awaitingAction_ = false;
  const Step& s = script_.steps[next_];
  if (taken.empty() || !taken.back()) return Fail("the widget did not take it", input);
  // A hold's press leads to phase 1, and with a target text the slide onto it leads to phase 2.
  // The release comes in the phase after those and falls through to Finish.
  if (s.kind == Kind::Hold && (phase_ == 0 || (phase_ == 1 && !s.text.empty()))) {
    ++phase_;
    return;
  }
  if (s.kind == Kind::Drag && s.seconds > 0 && phase_ <= s.steps) {
    ++phase_;
    return;
  }
  // A walk or a drive goes on over many actions; a thumb's tap ends its step.
  if (s.kind == Kind::WalkTo || s.kind == Kind::DriveTo || s.kind == Kind::AimAt) return;
  Finish("done");
}

void PlayScriptRunner::Report() {
  // The texts are moved out, so the list is cleared right after and a second call prints nothing
  // twice.
  for (auto& [type, text] : lines_) engine::Debug::Write(type, std::move(text));
  lines_.clear();
}

void PlayScriptRunner::End(const engine::World& world) {
  if (!Done())
    lines_.emplace_back(engine::LogType::Log,
                        TimelineLine(world.time().time, engine::Format("Script {0} stopped at step {1}: the session ended",
                                                                       name_, static_cast<int>(next_ + 1))));
  Report();
}

}  // namespace drivo
