#pragma once
// The one entry point through which the game saves its progress: the local record is written at
// once on every save; the cloud copy (uploaded at most once a minute unless the caller ignores
// that period) joins here once the game has a cloud service.
#include "engine/object/behaviour.h"

class GameSaveManager final : public engine::Behaviour {
 public:
  /// Saves the record locally at once. `ignoreSavePeriod` is true after a finished mission, an
  /// unlocked car or garage, a sold car and the save converter's run; it governs only the cloud
  /// upload. Any failure is logged as "Saving error: {0}" and nothing is retried.
  static void Save(bool ignoreSavePeriod = false);
};
