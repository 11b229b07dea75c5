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
  // The boards of the offline races, each a race's best time in milliseconds.
  static constexpr const char* leaderboard_quiet_ride = "drivo.leaderboard.quiet_ride";
  static constexpr const char* leaderboard_downtown_park = "drivo.leaderboard.downtown_park";
  static constexpr const char* leaderboard_victory_lap = "drivo.leaderboard.victory_lap";
  static constexpr const char* leaderboard_mountain_range = "drivo.leaderboard.mountain_range";
  static constexpr const char* leaderboard_coastal_cruise = "drivo.leaderboard.coastal_cruise";
  static constexpr const char* leaderboard_city_rally = "drivo.leaderboard.city_rally";
  static constexpr const char* leaderboard_beach_circuit = "drivo.leaderboard.beach_circuit";
  static constexpr const char* leaderboard_tourist_route = "drivo.leaderboard.tourist_route";
  static constexpr const char* leaderboard_step_on_it = "drivo.leaderboard.step_on_it";
  static constexpr const char* leaderboard_daredevil = "drivo.leaderboard.daredevil";
  static constexpr const char* leaderboard_night_driving = "drivo.leaderboard.night_driving";
  static constexpr const char* leaderboard_downtown_drag_race = "drivo.leaderboard.downtown_drag_race";
  static constexpr const char* leaderboard_solo = "drivo.leaderboard.solo";
  static constexpr const char* leaderboard_hardcore_challenge = "drivo.leaderboard.hardcore_challenge";
  static constexpr const char* leaderboard_on_the_outskirts = "drivo.leaderboard.on_the_outskirts";
};
