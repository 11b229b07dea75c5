#pragma once
// The one entry point through which the game saves its progress: the local record is written at
// once on every save, and the same record goes to the cloud slot (through CloudSaveHook) at most
// once a minute unless the caller ignores that period. At start-up it settles the local record
// against the cloud one, or raises a conflict for the player to settle.
#include <cstdint>
#include <functional>
#include <string>

#include "core/cloud_save_hook.h"
#include "core/game_data.h"
#include "engine/object/behaviour.h"
#include "engine/runtime/world_event.h"

class GameSaveManager final : public engine::Behaviour {
 public:
  /// The one live manager (null before the first one awakes).
  static GameSaveManager* Instance();
  /// Raised with (local, cloud) when the two records need the player's choice.
  static inline engine::WorldEvent<const GameData&, const GameData&> onConflictDetected;
  /// The same event under the name start-up's screens know it by.
  static inline engine::WorldEvent<const GameData&, const GameData&>& onConflictFound = onConflictDetected;
  /// Raised with the chosen record once it has been applied.
  static inline engine::WorldEvent<const GameData&> onConflictResolved;

  /// Saves the record locally at once, then hands it to the cloud unless a cloud request runs
  /// (then the save is repeated, period ignored, when that cloud save ends). `ignoreSavePeriod`
  /// is true after a finished mission, an unlocked car or garage, a sold car and the save
  /// converter's run. Any failure is logged as "Saving error: {0}" and nothing is retried.
  static void Save(bool ignoreSavePeriod = false);
  /// Applies the cloud record when there is no local one, or the later of the two when both share
  /// a first launch (true); otherwise raises onConflictDetected (false).
  static bool TryToResolveConflict(const GameData& local, const GameData& cloud);
  /// Applies the record (stored under "save.tz") and raises onConflictResolved.
  static void ResolveConflict(const GameData& record);
  /// A save was asked for while a cloud request ran (per world).
  static bool HasWaitingSaveRequest();
  /// A stored time as the log and the dialog show it: invariant "MM/dd/yyyy HH:mm:ss", UTC.
  static std::string DateText(std::int64_t ticks);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnCloudSaveEnded();
  CloudSaveHook::Unbind unbindSaveEnded;
};
