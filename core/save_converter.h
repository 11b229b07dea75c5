#pragma once
// Moves values that old versions of the game kept under other keys to their current keys, once
// per saved game, then marks the record with "save_version" (the mark travels with the record to
// the cloud, so a record converted on one device is not converted on another). Start-up runs it
// once the saved game is settled and before it reports loading as finished.
#include "engine/object/behaviour.h"

class SaveConverter final : public engine::Behaviour {
 public:
  /// The version a converted record carries.
  static constexpr int SAVE_VERSION = 1;
  /// The record's plain integer entry that holds the version.
  static constexpr const char* VERSION_KEY = "save_version";

  /// What Convert did. Start-up goes on to finish loading whatever the answer.
  enum class Result {
    /// The record already carried the mark: nothing changed and nothing was saved.
    AlreadyConverted,
    /// The old keys found were renamed, the mark set and the record saved (period ignored).
    Converted,
    /// The renaming failed (logged as "Cannot convert the saved game: {0}"); the mark stays
    /// unset so that the next start tries again. Never thrown.
    Failed,
  };

  /// Renames each old key of the "encoded_keys_map" list to the stable hash of its name (an old
  /// key the record lacks is skipped; a current key already present keeps its value), sets the
  /// mark and saves once with the save period ignored. Does nothing on a marked record.
  Result Convert();
};
