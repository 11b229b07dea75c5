/*
 * Gathers the event names as compile-time string constants, so that senders share one spelling and
 * a mistyped constant fails to compile, where a mistyped literal would go unnoticed. The class
 * holds no state and is never needed as an object. The constants are plain C strings: compare
 * their text, not their pointers.
 */
#pragma once
// The names of the analytics events the game sends: the analytics protocol, fixed exactly.
class AnalyticsEvent {
 public:
  static constexpr const char* MISSION_START = "mission_start";
  // The suffix "_firstly" marks a separate event name, not a parameter of the plain one; starting,
  // failing and exiting a mission have such a pair, finishing has none.
  static constexpr const char* MISSION_START_FIRSTLY = "mission_start_firstly";
  static constexpr const char* MISSION_EVENT_STARTED = "mission_event_started";
  static constexpr const char* CARSHARING_STARTED = "carsharing_started";
  // Distinct from "mission_completed" below; the two are separate events to whoever counts them,
  // so one cannot replace the other.
  static constexpr const char* MISSION_FINISHED = "mission_finished";
  static constexpr const char* MISSION_FAILED = "mission_failed";
  static constexpr const char* MISSION_FAILED_FIRSTLY = "mission_failed_firstly";
  static constexpr const char* MISSION_EXIT = "mission_exit";
  static constexpr const char* MISSION_EXIT_FIRSTLY = "mission_exit_firstly";
  static constexpr const char* MISSION_EVENT_FINISHED = "mission_event_finished";
  static constexpr const char* MISSION_EVENT_FAILED = "mission_event_failed";
  // Ends in "cancel", unlike the past forms around it; the string is what gets recorded, so
  // aligning it would split the event's data in two.
  static constexpr const char* MISSION_EVENT_CANCEL = "mission_event_cancel";
  static constexpr const char* CARSHARING_FINISHED = "carsharing_finished";
  static constexpr const char* MISSION_COMPLETED = "mission_completed";
  static constexpr const char* MISSION_RESTARTED = "mission_restarted";
  static constexpr const char* MISSION_EVENT_SHOWN = "mission_event_shown";
  static constexpr const char* TUTORIAL_STAGE_COMPLETED = "tutorial_stage_completed";
  static constexpr const char* ONLINE_FREE_RIDE_STARTED = "online_free_ride_started";
  static constexpr const char* ONLINE_RACE_JOINED = "online_race_joined";
  static constexpr const char* ONLINE_RACE_EXIT = "online_race_exit";
  static constexpr const char* ONLINE_RACE_FINISHED = "online_race_finished";
  static constexpr const char* CAR_REFUEL = "car_refuel";
  // The text differs from the constant's name: search recorded events for
  // "gas_station_hose_broken".
  static constexpr const char* HOSE_HAS_BEEN_BROKEN = "gas_station_hose_broken";
  static constexpr const char* CAR_BOUGHT = "car_bought";
  static constexpr const char* GARAGE_BOUGHT = "garage_bought";
  static constexpr const char* TUNING_CHANGED = "tuning_changed";
  static constexpr const char* ENTER_SERVICE = "enter_service";
  static constexpr const char* ENTER_SHOWROOM = "enter_showroom";
  // Here too the spelling differs, with "showroom" as one word in the text.
  static constexpr const char* SHOW_ROOM_GIRL_DEAD = "showroom_girl_dead";
  static constexpr const char* ENTER_SETTINGS = "enter_settings";
  static constexpr const char* APP_RATER_CLICK = "app_rater_click";
  // The shower tests compare this text with the recorded event line, so changing it breaks them.
  static constexpr const char* WATCH_REWARDED_AD = "watch_rewarded_ad";
  static constexpr const char* MUSIC_ON = "music_on";
  static constexpr const char* MUSIC_OFF = "music_off";
  static constexpr const char* WORLD_ITEM_PICKED_UP = "world_item_picked_up";
  static constexpr const char* OBJECT_DESTROYED = "object_destroyed";
  static constexpr const char* CITIZEN_DEAD = "citizen_dead";
  static constexpr const char* PLAYER_DROWNED = "player_drowned";
  static constexpr const char* SPEED_CAMERA_TRIGGERED = "speed_camera_triggered";
  // The first enabling and the one from the settings are two names, so a total for car damage has
  // to add both.
  static constexpr const char* CAR_DAMAGE_FIRST_ENABLE = "car_damage_first_enable";
  static constexpr const char* CAR_DAMAGE_SETTINGS_ENABLE = "car_damage_settings_enable";
};
