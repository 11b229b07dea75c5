#pragma once
// The ids of achievements and leaderboards in the game's registration at the game services.
// The values are the registration's; the game names them only through these constants.
class SocialConstants {
 public:
  // Driven distance, in whole kilometres.
  static constexpr const char* achievement_ar_mileage_10_km = "drivo.achievement.mileage_10_km";
  static constexpr const char* achievement_ar_mileage_50_km = "drivo.achievement.mileage_50_km";
  static constexpr const char* achievement_ar_mileage_200_km = "drivo.achievement.mileage_200_km";
  static constexpr const char* achievement_ar_mileage_1000_km = "drivo.achievement.mileage_1000_km";
  static constexpr const char* leaderboard_ax_car_mileage = "drivo.leaderboard.car_mileage";
  // Distance walked: the first kilometre, then whole kilometres towards two goals.
  static constexpr const char* achievement_walk_first_km = "drivo.achievement.walk_first_km";
  static constexpr const char* achievement_walk_10_km = "drivo.achievement.walk_10_km";
  static constexpr const char* achievement_walk_42_km = "drivo.achievement.walk_42_km";
  static constexpr const char* leaderboard_walked_distance = "drivo.leaderboard.walked_distance";
  // Highest speed reached, in km/h.
  static constexpr const char* achievement_speed_200 = "drivo.achievement.speed_200_kmh";
  static constexpr const char* achievement_speed_300 = "drivo.achievement.speed_300_kmh";
  static constexpr const char* achievement_speed_400 = "drivo.achievement.speed_400_kmh";
  static constexpr const char* leaderboard_top_speed = "drivo.leaderboard.top_speed";
};
