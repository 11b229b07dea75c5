/*
 * Runs one countdown at a time per world as a routine that tells a list of listeners about its
 * start, each number and its end. The static calls look up the current world's controller, which
 * registers itself in Awake. Listeners gather in callbacks_ until a completion or cancel empties
 * the list. running_ refuses a second start, active_ marks the numbers, and generation_ lets a
 * walk or the routine notice that a listener cancelled it.
 */
#include "missions/countdown_controller.h"

#include <exception>

#include "core/global_audio_system.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"
#include "missions/count_down_camera.h"
#include "missions/count_down_ui.h"

namespace {
struct CurrentController {
  engine::Ref<CountdownController> controller;
};

// Takes a pointer to member so the clip is read from the config at the moment of playing; without
// a config nothing sounds.
void PlayClip(engine::AudioClip* (GlobalAudioSystemConfig::*clip)) {
  if (GlobalAudioSystemConfig* config = GlobalAudioSystem::Config()) GlobalAudioSystem::PlayGuiSound(config->*clip, 1);
}
}  // namespace

CountdownController* CountdownController::Instance() {
  if (!engine::World::TryCurrent()) return nullptr;
  return engine::WorldLocal<CurrentController>().controller.Get();
}

void CountdownController::Describe(engine::Fields& f) {
  f("camera", camera);
  f("countDownUI", countDownUI);
}

void CountdownController::Awake() {
  // Registers with the world of its own object, which need not be the current one; a later
  // controller in that world takes the place over.
  engine::WorldLocal<CurrentController>(gameObject().world()).controller.Reset(this);
  if (camera) camera->gameObject().SetActive(false);
}

void CountdownController::OnDisable() {
  // Deactivation ends the routine; a later start must not be refused for it.
  running_ = false;
  active_ = false;
}

void CountdownController::Add(ICountDownCallback* callback) {
  CountdownController* self = Instance();
  if (!self || !callback) return;
  Listener listener;
  listener.callback = callback;
  // A listener that is not an engine object leaves this reference empty, so its destruction goes
  // unnoticed: it must stay alive until the list is cleared.
  listener.object.Reset(dynamic_cast<engine::Object*>(callback));
  self->callbacks_.push_back(std::move(listener));
}

void CountdownController::StartCountDown(bool withSound, ICountDownCallback* callback) {
  CountdownController* self = Instance();
  if (!self) return;
  // Tested before anything is added, so a refused start leaves the listener list as it was.
  if (self->running_) {
    engine::Debug::LogWarning("Countdown is already running; the second start is ignored");
    return;
  }
  Add(self->countDownUI.Get());
  Add(callback);
  self->Begin(withSound);
}

void CountdownController::StartCountDownWithoutUI(bool withSound, ICountDownCallback* callback) {
  CountdownController* self = Instance();
  if (!self) return;
  if (self->running_) {
    engine::Debug::LogWarning("Countdown is already running; the second start is ignored");
    return;
  }
  Add(callback);
  self->Begin(withSound);
}

void CountdownController::AddCallback(ICountDownCallback* callback) { Add(callback); }

void CountdownController::Begin(bool withSound) {
  // Set before the routine exists, so a start made from within OnCountdownStarted is refused.
  running_ = true;
  routine_ = StartRoutine(CountdownRoutine(withSound));
  if (!routine_) running_ = false;
}

void CountdownController::Cancel() {
  CountdownController* self = Instance();
  if (!self) return;
  self->active_ = false;
  self->running_ = false;
  self->StopAllRoutines();
  // Raised before the listeners are told: an interrupted walk or routine sees the change and
  // stops, while the walk below records the new value and runs to its end.
  ++self->generation_;
  self->CallAll([](ICountDownCallback& c) { c.OnCountdownCancelled(); });
  self->callbacks_.clear();
}

void CountdownController::SetCameraActive(bool active, engine::Transform* target) {
  CountdownController* self = Instance();
  if (!self || !self->camera) return;
  self->camera->gameObject().SetActive(active);
  self->camera->SetTarget(target);
}

float CountdownController::cameraCycleTime() {
  CountdownController* self = Instance();
  return self && self->camera ? self->camera->cycleTime : 2;
}

bool CountdownController::isActive() {
  CountdownController* self = Instance();
  return self && self->active_;
}

template <class F>
void CountdownController::CallAll(F&& call) {
  // Remembers the countdown this walk belongs to.
  const unsigned generation = generation_;
  // A copy: listeners may add others or cancel while they are told.
  const std::vector<Listener> listeners = callbacks_;
  for (const Listener& listener : listeners) {
    // RawLife tells a reference that was once set from one that never was, so plain listeners are
    // still called.
    if (listener.object.RawLife() && !listener.object) continue;  // destroyed since it was added
    try {
      call(*listener.callback);
    } catch (const std::exception& e) {
      engine::Debug::LogError("Countdown listener failed: {0}", e.what());
    }
    if (generation != generation_) return;
  }
}

// The first number comes one frame after the start; the next ones follow at about 2 and 4 s, and
// completion at about 6 s.
engine::Routine CountdownController::CountdownRoutine(bool withSound) {
  const unsigned generation = generation_;
  CallAll([](ICountDownCallback& c) { c.OnCountdownStarted(); });
  // A cancel during the start call has already cleared the flags; going on would set active_
  // again.
  if (generation != generation_) co_return;
  active_ = true;
  co_await engine::Wait::NextFrame();
  for (int n = COUNT; n > 0; --n) {
    CallAll([n](ICountDownCallback& c) { c.OnCountdownUpdate(n); });
    if (generation != generation_) co_return;
    if (withSound) PlayClip(&GlobalAudioSystemConfig::countdownClip);
    co_await engine::Wait::Seconds(COUNTDOWN_PERIOD);
  }
  // Cleared before the completion calls, so listeners that ask isActive get false.
  active_ = false;
  running_ = false;
  CallAll([](ICountDownCallback& c) { c.OnCountdownCompleted(); });
  if (withSound) PlayClip(&GlobalAudioSystemConfig::raceStartClip);
  ++generation_;
  callbacks_.clear();
}
