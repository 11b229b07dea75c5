#pragma once
// The play scene's pre-start countdown: "3", "2", "1" two seconds apart with a tick at each and a
// start sound at the end, told to every listener in the order they were added. It also owns the
// preview camera that missions switch on and off. Every operation is static and acts on the
// current world's controller; without one they do nothing.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/object.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "missions/i_count_down_callback.h"

namespace engine {
class Transform;
}
class CountDownCamera;
class CountDownUI;

class CountdownController : public engine::Behaviour {
 public:
  /// Seconds between two numbers.
  static constexpr float COUNTDOWN_PERIOD = 2.0f;
  /// The first number shown.
  static constexpr int COUNT = 3;

  /// The preview camera and the standard countdown panel.
  engine::Ref<CountDownCamera> camera;
  engine::Ref<CountDownUI> countDownUI;

  /// The current world's controller, or null.
  static CountdownController* Instance();

  /// Adds the countdown panel, then `callback`, and runs the countdown. A start while one runs
  /// is ignored (logged), so nobody is told twice.
  static void StartCountDown(bool withSound, ICountDownCallback* callback);
  /// The same without the standard panel.
  static void StartCountDownWithoutUI(bool withSound, ICountDownCallback* callback);
  /// Appends a listener for the next or the running countdown; null is ignored.
  static void AddCallback(ICountDownCallback* callback);
  /// Stops the countdown and tells every listener added since the last one ended.
  static void Cancel();
  /// Switches the preview camera's object on or off and points it at `target`.
  static void SetCameraActive(bool active, engine::Transform* target);
  /// Seconds of one preview camera shot (2 without a camera).
  static float cameraCycleTime();
  /// True while the numbers run.
  static bool isActive();

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDisable() override;

 private:
  // A listener, and when it is a scene object, a reference that notices its destruction.
  struct Listener {
    ICountDownCallback* callback = nullptr;
    engine::Ref<engine::Object> object;
  };
  static void Add(ICountDownCallback* callback);
  void Begin(bool withSound);
  engine::Routine CountdownRoutine(bool withSound);
  // Calls one operation on every listener, skipping destroyed ones; a failing listener is logged
  // and the walk goes on. It stops when the countdown is cancelled from inside a call.
  template <class F>
  void CallAll(F&& call);

  std::vector<Listener> callbacks_;
  bool active_ = false;
  bool running_ = false;
  // Changes on every cancel and completion, so a walk notices it was overtaken.
  unsigned generation_ = 0;
  engine::RoutineHandle routine_;
};
