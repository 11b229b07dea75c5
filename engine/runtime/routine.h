#pragma once
// Routines: C++20 coroutines that the world resumes frame by frame or after a wait.
//
//   engine::Routine Blink(Light* light) {
//     for (;;) { light->enabled = !light->enabled; co_await engine::Wait::Seconds(0.5f); }
//   }
//   StartRoutine(Blink(light));
//
// Parameters are copied into the routine; a routine made from a lambda must not capture
// anything that may die before the routine ends (prefer a member or free function).
//
// Our compiler (g++ 12) destroys a lambda temporary that stands inside a co_await expression
// twice. A lambda that captures something with a destructor (a Ref, a string, a shared_ptr) must
// therefore be named before the co_await:
//
//   auto done = [self] { return !self || self->finished; };
//   co_await engine::Wait::Until(done);
//
// Wait::Until and Wait::While refuse such a temporary at compile time.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Behaviour;

namespace detail {
struct RoutineState;
}

/// What a suspended routine waits for.
struct WaitRequest {
  enum class Kind { NextFrame, Seconds, Realtime, FixedStep, EndOfFrame, Until, While };
  Kind kind = Kind::NextFrame;
  double duration = 0;   // Seconds, Realtime: relative on request, absolute once scheduled
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct FinalAwaiter;
  struct promise_type {
    detail::RoutineState* root = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept;
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(h_); }
  Handle GetHandle() const { return h_; }

  // co_await of another routine: runs it inside this one until it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    h_.promise().root = parent.promise().root;
    h_.promise().continuation = parent;
    return h_;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

/// Identifies a started routine: its slot in the world's table and the slot's generation, so a
/// handle of an ended routine never reaches a newer one. Empty when the routine was refused or
/// has ended at once.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: empty
  explicit operator bool() const { return generation != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
/// Records the wait of the innermost routine of a running chain; the world schedules it.
void Suspend(Routine::Handle h, WaitRequest request);

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { Suspend(h, std::move(request)); }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// The waits a routine can co_await.
struct Wait {
  /// Game time: stands still while the time scale is 0. A wait of 0 resumes next frame.
  static detail::WaitAwaiter Seconds(float seconds) {
    return {{WaitRequest::Kind::Seconds, seconds, {}}};
  }
  /// Real time: runs on whatever the time scale.
  static detail::WaitAwaiter Realtime(float seconds) {
    return {{WaitRequest::Kind::Realtime, seconds, {}}};
  }
  static detail::WaitAwaiter NextFrame() { return {{WaitRequest::Kind::NextFrame, 0, {}}}; }
  /// After the next physics step and its contact callbacks.
  static detail::WaitAwaiter FixedStep() { return {{WaitRequest::Kind::FixedStep, 0, {}}}; }
  /// At the end of the current frame, after LateUpdate.
  static detail::WaitAwaiter EndOfFrame() { return {{WaitRequest::Kind::EndOfFrame, 0, {}}}; }
  /// Checked once per frame after Update. The predicate is a named callable, or a temporary
  /// that holds nothing with a destructor (see the note at the top).
  template <class F>
  static detail::WaitAwaiter Until(F&& predicate) {
    CheckPredicate<F>();
    return {{WaitRequest::Kind::Until, 0, std::function<bool()>(std::forward<F>(predicate))}};
  }
  template <class F>
  static detail::WaitAwaiter While(F&& predicate) {
    CheckPredicate<F>();
    return {{WaitRequest::Kind::While, 0, std::function<bool()>(std::forward<F>(predicate))}};
  }

 private:
  template <class F>
  static constexpr void CheckPredicate() {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "name this predicate before co_await: g++ 12 destroys a capturing lambda temporary "
                  "in a co_await expression twice");
  }
};

}  // namespace engine
