#pragma once
// Lines on the show-room for the run log: its badge when the scene starts, what the player finds
// at the entrance, the car on the card, a purchase with the coins before and after, and the car
// the player drives off in. Not part of the game.
#include <string>

namespace drivo {

class ShowRoomReport {
 public:
  /// Logs the badge of every show-room and starts listening; call when the scene starts.
  void Start();
  /// Logs what changed since the last frame.
  void Update();
  /// Stops listening; call when the scene ends.
  void Stop();

 private:
  int enteredToken_ = 0;
  int unlockedToken_ = 0;
  std::string cardCar_;
  std::string bought_;
  int coins_ = 0;
};

}  // namespace drivo
