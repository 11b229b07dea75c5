#pragma once
// The player's traffic density setting: a stored 0..1 value that gives how many pedestrians and
// traffic cars the city may keep at most.
class TrafficSettings {
 public:
  static constexpr const char* KEY = "traffic_dencity";
  static constexpr int MIN_DENCITY = 0;
  static constexpr int MAX_DENCITY = 20;
  static constexpr int DEFAULT_DENCITY = 2;

  /// The stored density, 0.1 (two of twenty) when unset.
  static float TrafficDencity();
  static void SetTrafficDencity(float value);
  /// The density mapped onto 0..20 and truncated; a value that is not a number counts as 0.
  static int Count();
};
