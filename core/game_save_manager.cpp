/*
 * Writes the local record, passes it to the cloud hook, and settles a local record against a cloud
 * one. Save is static and works without a manager; the manager object loads the data in Awake and,
 * while enabled, listens for the end of a cloud save. The two sides meet in a per-world flag: Save
 * sets it when a request is already running, and OnCloudSaveEnded clears it and saves again.
 */
#include "core/game_save_manager.h"

#include <chrono>
#include <exception>

#include "core/game_data.h"
#include "core/game_timer.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "engine/text/invariant_date.h"

namespace {
struct ManagerState {
  GameSaveManager* instance = nullptr;
  bool hasWaitingSaveRequest = false;
};
ManagerState& State() { return engine::WorldLocal<ManagerState>(); }

void LogTimes(const char* pattern, const GameData& record) {
  engine::Debug::Log(pattern, GameSaveManager::DateText(record.lastSave), GameSaveManager::DateText(record.firstLaunch));
}
}  // namespace

GameSaveManager* GameSaveManager::Instance() {
  engine::World* world = engine::World::TryCurrent();
  return world ? engine::WorldLocal<ManagerState>(*world).instance : nullptr;
}

bool GameSaveManager::HasWaitingSaveRequest() {
  engine::World* world = engine::World::TryCurrent();
  return world && engine::WorldLocal<ManagerState>(*world).hasWaitingSaveRequest;
}

void GameSaveManager::Save(bool ignoreSavePeriod) {
  try {
    // Comes before every cloud check, so the early returns below skip only the upload.
    GameData::Save();
    if (!CloudSaveHook::Installed()) return;
    // A record that was started without a store is an empty stand-in: it must not replace the
    // cloud copy either.
    if (!GameData::IsStoreAvailable()) return;
    if (CloudSaveHook::RequestInProgress()) {
      // The flag lives in a world, so it is set only when one is current. Being a flag and not a
      // queue, it folds three saves during one request into a single later upload.
      if (engine::World::TryCurrent()) State().hasWaitingSaveRequest = true;
      return;
    }
    CloudSaveHook::Save(GameData::Serialize(), ignoreSavePeriod);
  } catch (const std::exception& e) {
    engine::Debug::LogError("Saving error: {0}", e.what());
  }
}

bool GameSaveManager::TryToResolveConflict(const GameData& local, const GameData& cloud) {
  LogTimes("Local data: last save {0} first launch {1}", local);
  LogTimes("Cloud data: last save {0} first launch {1}", cloud);
  if (!GameData::HasLocalSave()) {
    engine::Debug::Log("Local data is empty. Apply cloud data");
    ResolveConflict(cloud);
    return true;
  }
  // A first launch of 0 on both sides is no proof of a shared origin, so such records go to the
  // player.
  if (local.firstLaunch == cloud.firstLaunch && local.firstLaunch > 0) {
    // Equal save times fall to the cloud side.
    if (local.lastSave > cloud.lastSave) {
      engine::Debug::Log("Apply local data");
      ResolveConflict(local);
    } else {
      engine::Debug::Log("Apply cloud data");
      ResolveConflict(cloud);
    }
    return true;
  }
  onConflictDetected.Raise(local, cloud);
  return false;
}

void GameSaveManager::ResolveConflict(const GameData& record) {
  engine::Debug::Log("Conflict resolved");
  LogTimes("Applying data: last save {0} first launch {1}", record);
  // Loads before raising, so listeners already find the chosen record in GameData.
  GameData::Load(record);
  onConflictResolved.Raise(record);
}

// Ten million ticks make a second and fractions are dropped: UNIX_EPOCH_TICKS + 15,000,000 shows
// as 01/01/1970 00:00:01.
std::string GameSaveManager::DateText(std::int64_t ticks) {
  // Whole seconds first: a record's ticks may be anything, and the difference must not overflow.
  const std::int64_t unixSeconds = ticks / 10'000'000 - GameTimer::UNIX_EPOCH_TICKS / 10'000'000;
  return engine::InvariantDateText(std::chrono::sys_seconds{std::chrono::seconds{unixSeconds}});
}

void GameSaveManager::Awake() {
  ManagerState& state = State();
  // A second manager destroys its object and returns before loading, so the data in use is not
  // loaded again.
  if (state.instance && state.instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  state.instance = this;
  engine::DontDestroyOnLoad(gameObject());
  try {
    GameData::Load();
  } catch (const std::exception& e) {
    engine::Debug::LogError("Game data loading failed! {0}", e.what());
  }
}

void GameSaveManager::OnEnable() {
  // A duplicate must not listen too, or one finished cloud save would be handled twice.
  if (Instance() != this) return;
  unbindSaveEnded = CloudSaveHook::ListenSaveEnded([this] { OnCloudSaveEnded(); });
}

void GameSaveManager::OnDisable() {
  // Empty for a duplicate that never subscribed.
  if (unbindSaveEnded) unbindSaveEnded();
  unbindSaveEnded = nullptr;
}

void GameSaveManager::OnDestroy() {
  if (Instance() == this) State().instance = nullptr;
}

void GameSaveManager::OnCloudSaveEnded() {
  ManagerState& state = State();
  if (!state.hasWaitingSaveRequest) return;
  // Cleared before saving, because Save may set the flag again if another request is running;
  // clearing it afterwards would lose that request.
  state.hasWaitingSaveRequest = false;
  Save(true);
}
