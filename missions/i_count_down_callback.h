#pragma once
// A listener of the pre-start countdown: told when it starts, at each number shown (3, 2, 1),
// and when it completes or is cancelled.
class ICountDownCallback {
 public:
  virtual ~ICountDownCallback() = default;
  virtual void OnCountdownStarted() = 0;
  /// `time`: the number now shown.
  virtual void OnCountdownUpdate(int time) = 0;
  virtual void OnCountdownCompleted() = 0;
  virtual void OnCountdownCancelled() = 0;
};
