#pragma once
// The player's traffic density setting: a stored 0..1 value that gives how many pedestrians and
// traffic cars the city may keep at most. Kept in the saved game, so it travels with the cloud.
#include <functional>

#include "engine/object/ref.h"
#include "ui/settings_behaviour.h"

namespace engine {
class Slider;
}

class TrafficSettings : public SettingsBehaviour {
 public:
  engine::Ref<engine::Slider> slider;

  static constexpr const char* KEY = "traffic_dencity";
  static constexpr int MIN_DENCITY = 0;
  static constexpr int MAX_DENCITY = 20;
  static constexpr int DEFAULT_DENCITY = 2;

  /// The stored density, 0.1 (two of twenty) when unset.
  static float TrafficDencity();
  static void SetTrafficDencity(float value);
  /// The density mapped onto 0..20 and truncated; a value that is not a number counts as 0.
  static int Count();

  /// Sets the city's most traffic cars and pedestrians; city installs it (unset: no city, the
  /// counts stay until a scene that has one applies them).
  static inline std::function<void(int trafficMaxCount, int citizenMaxCount)> applyToCity;

  void Describe(engine::Fields& f) override;
  /// Hands Count() to the city as both limits.
  void ApplySettings() override;
  /// Shows the stored density on the slider (0..100), then listens to it.
  void AwakeInitialize() override;
  void OnEnableInitialize() override;
};
