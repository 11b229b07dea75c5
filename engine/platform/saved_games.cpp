/*
 * Plays the saved-game service on top of a local key-value store. Open, read and commit each go
 * through Start, which counts the call and may throw, and then pass their work to Answer, which
 * runs it later through PostPlatformAnswer. The store is looked up by Slots() when the work runs,
 * not when the call is made. StoredBytes, StoredMetadata and Store bypass this path and act at
 * once.
 */
#include "engine/platform/saved_games.h"

#include <chrono>
#include <stdexcept>

#include "engine/log/debug.h"
#include "engine/platform/platform_answer.h"
#include "engine/store/key_value_store.h"
#include "engine/text/invariant_date.h"

namespace engine {

namespace {
SavedGames* installed = nullptr;

// A slot's rows in the slots' store.
std::string BytesKey(std::string_view name) { return std::string(name) + ".bytes"; }
// A slot named "a" uses the rows a.bytes, a.description and a.modified; the lookups below take the
// bytes row as the sign that a slot exists.
std::string DescriptionKey(std::string_view name) { return std::string(name) + ".description"; }
std::string ModifiedKey(std::string_view name) { return std::string(name) + ".modified"; }

std::string Now() { return InvariantDateText(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())); }
}  // namespace

SavedGames& SavedGames::Current() { return installed ? *installed : LocalSavedGames::Instance(); }

void SavedGames::Install(SavedGames* client) { installed = client; }

LocalSavedGames& LocalSavedGames::Instance() {
  static LocalSavedGames client;
  return client;
}

LocalSavedGames::~LocalSavedGames() = default;

LocalSavedGames::Steering& LocalSavedGames::Start(Call call) {
  // A call that was never steered gets a default entry here.
  Steering& s = steering_[call];
  ++s.calls;
  // Thrown straight to the caller after counting; nothing has been posted, so done will not run.
  if (s.throws) throw std::runtime_error("saved-game request could not be started");
  return s;
}

KeyValueStore* LocalSavedGames::Slots() {
  const std::filesystem::path saveFolder = KeyValueStore::DefaultFolderPath();
  // Null means there is no store to use; the posted calls report it as InternalError.
  if (saveFolder.empty()) return nullptr;
  const std::filesystem::path folder = saveFolder / kFolderName;
  // Opens again when the save folder has changed, or when the previous attempt left no store.
  // Pointers from earlier calls must not be kept across that.
  if (!store_ || storeFolder_ != folder) {
    store_ = KeyValueStore::Open(folder);
    storeFolder_ = folder;
  }
  return store_.get();
}

void LocalSavedGames::Answer(std::function<void()> work) {
  // The delay is taken when posting; the epoch is compared when running, so work posted before a
  // Reset is dropped along with its callback.
  PostPlatformAnswer(delay_, [this, epoch = epoch_, work = std::move(work)] {
    if (epoch == epoch_) work();
  });
}

void LocalSavedGames::OpenWithAutomaticConflictResolution(std::string_view name, DataSource, ConflictResolutionStrategy,
                                                          OpenDone done) {
  const SavedGameStatus status = Start(Call::Open).status;
  // The name is copied because the caller's view may be gone when the work runs.
  Answer([this, name = std::string(name), status, done = std::move(done)] {
    SavedGameMetadata slot;
    slot.filename = name;
    if (status != SavedGameStatus::Success) {
      if (done) done(status, slot);
      return;
    }
    KeyValueStore* slots = Slots();
    if (!slots) {
      if (done) done(SavedGameStatus::InternalError, slot);
      return;
    }
    // Nothing checks that the slot exists: opening an unknown name succeeds too, which is how a
    // new slot gets its first commit.
    slot.description = slots->GetString(DescriptionKey(name));
    slot.lastModified = slots->GetString(ModifiedKey(name));
    slot.isOpen = true;
    if (done) done(SavedGameStatus::Success, slot);
  });
}

void LocalSavedGames::ReadBinaryData(const SavedGameMetadata& slot, ReadDone done) {
  SavedGameStatus status = Start(Call::Read).status;
  // A steered failure wins over this check, so a closed slot reports BadInputError only when the
  // status would have been Success.
  if (status == SavedGameStatus::Success && !slot.isOpen) status = SavedGameStatus::BadInputError;
  Answer([this, name = slot.filename, status, done = std::move(done)] {
    std::vector<std::uint8_t> bytes;
    SavedGameStatus result = status;
    if (result == SavedGameStatus::Success) {
      if (KeyValueStore* slots = Slots()) {
        // A slot without a bytes row reads as Success with an empty vector, so the reader must
        // expect empty data from a new slot.
        if (const std::string* stored = slots->FindString(BytesKey(name))) bytes.assign(stored->begin(), stored->end());
      } else {
        result = SavedGameStatus::InternalError;
      }
    }
    if (done) done(result, std::move(bytes));
  });
}

void LocalSavedGames::CommitUpdate(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update,
                                   std::vector<std::uint8_t> bytes, CommitDone done) {
  SavedGameStatus status = Start(Call::Commit).status;
  if (status == SavedGameStatus::Success && !slot.isOpen) status = SavedGameStatus::BadInputError;
  // Slot, update and bytes are held by the work itself, since the caller's references may end
  // before it runs.
  Answer([this, slot, update, bytes = std::move(bytes), status, done = std::move(done)] {
    SavedGameMetadata result = slot;
    SavedGameStatus outcome = status;
    if (outcome == SavedGameStatus::Success) {
      KeyValueStore* slots = Slots();
      const std::string modified = Now();
      // An update without a description keeps the one the slot was opened with.
      const std::string description = update.description.value_or(slot.description);
      // Without a store, stored is false and Apply is not called. The view over the bytes carries
      // an explicit length, so zero bytes in the data do not end it.
      const bool stored = slots && slots->Apply([&](KeyValueStore::Batch& b) {
        b.SetString(BytesKey(slot.filename), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        b.SetString(DescriptionKey(slot.filename), description);
        b.SetString(ModifiedKey(slot.filename), modified);
      });
      if (stored) {
        // The metadata changes only after the rows were stored; on failure the caller gets its
        // slot back as passed. Either way isOpen is carried over, so the result can be used for
        // another commit.
        result.description = description;
        result.lastModified = modified;
      } else {
        outcome = SavedGameStatus::InternalError;
      }
    }
    if (done) done(outcome, result);
  });
}

void LocalSavedGames::SetStatus(Call call, SavedGameStatus status) { steering_[call].status = status; }

void LocalSavedGames::SetThrows(Call call, bool throws) { steering_[call].throws = throws; }

int LocalSavedGames::Calls(Call call) const {
  auto it = steering_.find(call);
  // Looks up without inserting, as the method is const; a call never made or steered counts 0.
  return it == steering_.end() ? 0 : it->second.calls;
}

std::optional<std::vector<std::uint8_t>> LocalSavedGames::StoredBytes(std::string_view name) {
  KeyValueStore* slots = Slots();
  const std::string* stored = slots ? slots->FindString(BytesKey(name)) : nullptr;
  // None means no such row, whereas a slot stored with no data gives an empty vector.
  if (!stored) return std::nullopt;
  return std::vector<std::uint8_t>(stored->begin(), stored->end());
}

std::optional<SavedGameMetadata> LocalSavedGames::StoredMetadata(std::string_view name) {
  KeyValueStore* slots = Slots();
  if (!slots || !slots->HasKey(BytesKey(name))) return std::nullopt;
  return SavedGameMetadata{std::string(name), slots->GetString(DescriptionKey(name)), slots->GetString(ModifiedKey(name)),
                           false};
}

// Writes the same three rows as a commit, but immediately and without counting a call; with no
// save folder it does nothing.
void LocalSavedGames::Store(std::string_view name, const std::vector<std::uint8_t>& bytes, std::string_view description) {
  KeyValueStore* slots = Slots();
  if (!slots) return;
  const std::string modified = Now();
  slots->Apply([&](KeyValueStore::Batch& b) {
    b.SetString(BytesKey(name), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    b.SetString(DescriptionKey(name), description);
    b.SetString(ModifiedKey(name), modified);
  });
}

void LocalSavedGames::Reset() {
  steering_.clear();
  delay_ = 0;
  // Only ever moves on: setting it back to 0 could match the number held by work still waiting.
  ++epoch_;
  // Forgetting the store and its folder makes the next Slots() call open it afresh.
  store_.reset();
  storeFolder_.clear();
}

}  // namespace engine
