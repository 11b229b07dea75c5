#pragma once
// The saved-game record mirrored to one cloud slot of the platform's game services, and read
// back at start-up. It never looks inside the record: it moves bytes, throttles uploads to one
// per SAVE_PERIOD of unscaled time, keeps a state with a change event, and reports results with
// the platform's status codes. Failures are logged and reported, never thrown to the caller.
#include <cstdint>
#include <vector>

#include "engine/platform/saved_games.h"
#include "engine/runtime/world_event.h"

class SocialCloud {
 public:
  enum class State : std::int32_t {
    NONE = 0,
    LOADING = 1,
    LOADED = 2,
    LOADING_ERROR = 3,
    SAVING = 4,
    SAVED = 5,
    SAVING_ERROR = 6,
  };
  /// The platform's request statuses, passed through unchanged.
  enum class Status : std::int32_t {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
  };

  static constexpr const char* SAVE_NAME = "save";
  /// Seconds between two throttled uploads.
  static constexpr float SAVE_PERIOD = 60;

  /// A save succeeded.
  static inline engine::WorldEvent<> onGameSaved;
  /// A save failed, with the status code.
  static inline engine::WorldEvent<int> onSavingFail;
  /// The record's bytes are available (the slot's, or the local record's while signed out).
  static inline engine::WorldEvent<std::vector<std::uint8_t>> onGameLoaded;
  /// A load failed.
  static inline engine::WorldEvent<Status> onLoadingFail;
  /// Raised by every state change.
  static inline engine::WorldEvent<State> onStateChanged;

  /// The last state set; NONE at start.
  static State CurrentState();
  /// Unscaled time at which the last save request finished; 0 until the first one.
  static float lastSaved();
  /// A slot request (the open of a load, the open and commit of a save) is running.
  static bool RequestInProgress();
  /// The platform's saved-game client.
  static engine::SavedGames& Client();

  /// Reads the slot; the result arrives as onGameLoaded or onLoadingFail. Signed out, the local
  /// record is loaded and its bytes raised at once.
  static void Load();
  /// Writes the bytes to the slot unless the player is signed out or, without
  /// `ignoreSavePeriod`, the last save finished less than SAVE_PERIOD ago; the result arrives as
  /// onGameSaved or onSavingFail. A dropped save raises nothing.
  static void Save(const std::vector<std::uint8_t>& bytes, bool ignoreSavePeriod);
  /// Sets CurrentState and raises onStateChanged.
  static void ChangeState(State state);
};
