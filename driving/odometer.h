#pragma once
// Counts the distance the player drives, per car and in all cars, in kilometres: every physics
// step while the player sits in the car. Both sums live in the saved game; whole kilometres feed
// the four mileage achievements and the total goes to the mileage leaderboard every 10 seconds.
// The all-cars total belongs to the world: its first odometer loads it.
#include <string>
#include <string_view>

#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}  // namespace engine

class Vexa_EnterExitCar;

class Odometer : public engine::Behaviour {
 public:
  /// Stored key name (filled with the car id) of a car's distance; stored as its stable hash.
  static constexpr const char* PASSED_DISTANCE_FORMAT = "{0}_passed_distance";
  /// Stored plain key of the distance of all cars.
  static constexpr const char* TOTAL_DISTANCE_KEY = "total_distance_passed";

  /// The car's get-in component, found on the car at creation.
  engine::Ref<Vexa_EnterExitCar> enterExit;
  /// The car's catalogue id, set by whoever creates the car.
  std::string carId;
  /// This car's distance in km, counted live (stored when disabled).
  float mDistancePassed = 0;

  /// This car's stored distance in km (0 when never stored).
  float DistancePassed() const;
  void SetDistancePassed(float km);
  /// The stored distance of all cars in km (0 when never stored).
  static float TotalDistancePassed();
  static void SetTotalDistancePassed(float km);
  /// Deletes a car's stored distance.
  static void ClearDistance(std::string_view id);
  /// The live distance of all cars in km in the current world; -1 before an odometer loaded it.
  static float mTotalDistancePassed();
  /// Whole kilometres of the total already credited to the achievements.
  static int mTotalPassedKilometers();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Ref<engine::Transform> self_;
  engine::Vector3 prevPos_;
};
