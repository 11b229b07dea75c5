#pragma once
// Lines on the service stations for the run log: each applied tuning with the balance before and
// after it. Not part of the game.

namespace drivo {

class ServiceStationReport {
 public:
  /// Starts listening; call when the scene starts.
  void Start();
  /// Keeps the balances the next purchase starts from.
  void Update();
  /// Stops listening; call when the scene ends.
  void Stop();

 private:
  int appliedToken_ = 0;
  int coins_ = 0;
  int blueprints_ = 0;
};

}  // namespace drivo
