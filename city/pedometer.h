#pragma once
// Measures the distance its object travels (the player walking), keeps the total in the saved
// game, and reports whole kilometres to the game services as achievements and a leaderboard.
#include <string>

#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"

class Pedometer final : public engine::Behaviour {
 public:
  /// Steps of the two incremental walking achievements.
  static constexpr int WALK_5_KM_STEPS = 5;
  static constexpr int WALK_20_KM_STEPS = 20;

  /// The key of the stored distance.
  std::string id = "pedometer";
  /// Log each step.
  bool logs = false;
  /// Metres.
  float mDistancePassed = 0;
  int passedKilometers = 0;

  /// The stored distance in metres (0 when absent).
  float PassedDistance() const;
  /// Stores the distance and takes it as the current one.
  void SetPassedDistance(float metres);

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  engine::Vector3 lastPosition_;
};
