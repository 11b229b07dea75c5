/*
 * Moves the saved record to and from one cloud slot in asynchronous steps: a save opens the slot
 * and then commits, a load opens it and then reads. Every save that reaches the platform ends in
 * SaveFinished, which starts the throttle period, clears the request flag and raises the result.
 * Failed loads end in LoadFailed. State, flag and period live in a Cloud kept per world, so a new
 * world starts afresh.
 */
#include "services/social_cloud.h"

#include <chrono>
#include <exception>

#include "core/game_data.h"
#include "core/game_timer.h"
#include "engine/log/debug.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "engine/text/invariant_date.h"
#include "services/social_instance.h"

namespace {

using State = SocialCloud::State;
using Status = SocialCloud::Status;

// A world's cloud slot: the state and the save period's start.
struct Cloud {
  State state = State::NONE;
  // A save holds it from open to commit; a load holds it only for the open.
  bool requestInProgress = false;
  // Needed beside lastSaved, whose 0 would otherwise count as a save at time zero: a first save at
  // 10 seconds would be held back for another 50.
  bool saved = false;      // a save request has finished this run
  double lastSaved = 0;    // unscaled time when it did
};

Cloud& CloudOf() { return engine::WorldLocal<Cloud>(); }

double UnscaledNow() { return engine::World::Current().time().unscaledTime; }

const char* StatusName(engine::SavedGameStatus status) {
  switch (status) {
    case engine::SavedGameStatus::Success: return "Success";
    case engine::SavedGameStatus::TimeoutError: return "TimeoutError";
    case engine::SavedGameStatus::InternalError: return "InternalError";
    case engine::SavedGameStatus::AuthenticationError: return "AuthenticationError";
    case engine::SavedGameStatus::BadInputError: return "BadInputError";
  }
  return "Unknown";
}

// A plain cast, so the numbers of Status must stay equal to the platform's.
Status ToStatus(engine::SavedGameStatus status) { return static_cast<Status>(static_cast<std::int32_t>(status)); }

void OpenSlot(engine::SavedGames::OpenDone done) {
  SocialCloud::Client().OpenWithAutomaticConflictResolution(SocialCloud::SAVE_NAME, engine::DataSource::ReadNetworkOnly,
                                                            engine::ConflictResolutionStrategy::UseMostRecentlySaved,
                                                            std::move(done));
}

void LoadFailed(Status status) {
  SocialCloud::ChangeState(State::LOADING_ERROR);
  SocialCloud::onLoadingFail.Raise(status);
}

// Covers both ways a read can fail: a bad status in the answer, and an exception before there is
// one, which is reported as InternalError.
void ReadSlot(const engine::SavedGameMetadata& slot) {
  try {
    SocialCloud::Client().ReadBinaryData(slot, [](engine::SavedGameStatus status, std::vector<std::uint8_t> bytes) {
      engine::Debug::Log("OnCloudDataRead {0}", StatusName(status));
      if (status != engine::SavedGameStatus::Success) return LoadFailed(ToStatus(status));
      SocialCloud::ChangeState(State::LOADED);
      SocialCloud::onGameLoaded.Raise(std::move(bytes));
    });
  } catch (const std::exception& e) {
    engine::Debug::LogError("Cannot load cloud data: {0}", e.what());
    LoadFailed(Status::InternalError);
  }
}

// The end of every save request that got as far as the platform: the period starts either way.
void SaveFinished(Status status) {
  Cloud& cloud = CloudOf();
  cloud.saved = true;
  cloud.lastSaved = UnscaledNow();
  // Cleared before the events are raised, so a listener can start the next save from its handler.
  // That save must ignore the period, which has just begun.
  cloud.requestInProgress = false;
  if (status == Status::Success) {
    SocialCloud::ChangeState(State::SAVED);
    SocialCloud::onGameSaved.Raise();
  } else {
    SocialCloud::ChangeState(State::SAVING_ERROR);
    SocialCloud::onSavingFail.Raise(static_cast<int>(status));
  }
}

// A request that could not even be started: no waiting save may hang on it.
void SaveThrew(const std::exception& e) {
  engine::Debug::LogError("Cannot save cloud data: {0}", e.what());
  SaveFinished(Status::InternalError);
}

std::string SaveDescription() {
  // Ticks are 100 nanoseconds long, so ten million make a second; the division drops the fraction.
  const std::int64_t seconds = (GameTimer::Now() - GameTimer::UNIX_EPOCH_TICKS) / 10000000;
  return engine::InvariantDateText(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
}

void Commit(const engine::SavedGameMetadata& slot, std::vector<std::uint8_t> bytes) {
  engine::SavedGameMetadataUpdate update;
  update.description = SaveDescription();
  // The state turns to SAVING only here, once the slot is open; while it is being opened the
  // earlier state stands.
  SocialCloud::ChangeState(State::SAVING);
  try {
    SocialCloud::Client().CommitUpdate(slot, update, std::move(bytes),
                                       [](engine::SavedGameStatus status, const engine::SavedGameMetadata&) {
                                         engine::Debug::Log("OnGameSaved {0}", StatusName(status));
                                         SaveFinished(ToStatus(status));
                                       });
  } catch (const std::exception& e) {
    SaveThrew(e);
  }
}

}  // namespace

SocialCloud::State SocialCloud::CurrentState() { return CloudOf().state; }

float SocialCloud::lastSaved() { return static_cast<float>(CloudOf().lastSaved); }

bool SocialCloud::RequestInProgress() { return CloudOf().requestInProgress; }

engine::SavedGames& SocialCloud::Client() { return engine::SavedGames::Current(); }

// The state is stored first, so a listener that asks CurrentState sees the new one.
void SocialCloud::ChangeState(State state) {
  CloudOf().state = state;
  onStateChanged.Raise(state);
}

void SocialCloud::Load() {
  engine::Debug::Log("Loading save started");
  ChangeState(State::LOADING);
  if (!SocialInstance::Authentificated()) {
    GameData::Load();
    ChangeState(State::LOADED);
    onGameLoaded.Raise(GameData::Serialize());
    engine::Debug::Log("User not authentificated. Abort loading.");
    return;
  }
  // Raised before the open, so that the answer, however soon it comes, is what lowers it.
  CloudOf().requestInProgress = true;
  try {
    OpenSlot([](engine::SavedGameStatus status, const engine::SavedGameMetadata& slot) {
      engine::Debug::Log("Automatic conflict resolution result {0}", StatusName(status));
      CloudOf().requestInProgress = false;
      if (status != engine::SavedGameStatus::Success) return LoadFailed(ToStatus(status));
      // Announces the opened slot, not the bytes. A good load therefore goes LOADING, LOADED,
      // LOADED, and only onGameLoaded says that the record is there.
      ChangeState(State::LOADED);
      engine::Debug::Log("Loaded data: last modified {0}", slot.lastModified);
      ReadSlot(slot);
    });
  } catch (const std::exception& e) {
    engine::Debug::LogError("Cannot load cloud data: {0}", e.what());
    CloudOf().requestInProgress = false;
    LoadFailed(Status::InternalError);
  }
}

void SocialCloud::Save(const std::vector<std::uint8_t>& bytes, bool ignoreSavePeriod) {
  engine::Debug::Log("Saving started");
  if (!SocialInstance::Authentificated()) {
    engine::Debug::Log("User not authentificated. Abort saving.");
    return;
  }
  Cloud& cloud = CloudOf();
  if (!ignoreSavePeriod && cloud.saved) {
    // With the last save finished at 100 and the time now 130, 100 + 60 - 130 leaves 30 seconds
    // and the save is dropped; from 160 on it goes through.
    const double left = cloud.lastSaved + SAVE_PERIOD - UnscaledNow();
    if (left > 0) {
      engine::Debug::Log("Pass autosave. Too much requests. Next save in {0} seconds", static_cast<float>(left));
      return;
    }
  }
  cloud.requestInProgress = true;
  try {
    // The bytes are copied into the callback, since the caller's vector may be gone when the slot
    // opens.
    OpenSlot([bytes](engine::SavedGameStatus status, const engine::SavedGameMetadata& slot) {
      engine::Debug::Log("Automatic conflict resolution result {0}", StatusName(status));
      if (status != engine::SavedGameStatus::Success) {
        engine::Debug::Log("OnGameSaved {0}", StatusName(status));
        return SaveFinished(ToStatus(status));
      }
      Commit(slot, bytes);
    });
  } catch (const std::exception& e) {
    SaveThrew(e);
  }
}
