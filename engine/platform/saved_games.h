#pragma once
// The platform's saved-game slots as the game uses them: open a slot by name with the
// platform's own conflict resolution, read its bytes, commit new bytes with a description.
// Callbacks run on the main thread. One client per process, like the platform itself. Unless
// another is installed it is the in-process stand-in, LocalSavedGames, which keeps the slots in
// a store file of their own in the save folder and lets the program or a test delay its answers,
// make a call fail with a chosen status or make it throw.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyValueStore;

/// The status of a slot request, as the platform reports it.
enum class SavedGameStatus : std::int32_t {
  Success = 1,
  TimeoutError = -1,
  InternalError = -2,
  AuthenticationError = -3,
  BadInputError = -4,
};

/// Where an open reads the slot from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
/// Which copy an open keeps when the platform holds two.
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseOriginal, UseUnmerged, UseMostRecentlySaved };

/// What the platform knows of a slot.
struct SavedGameMetadata {
  std::string filename;
  std::string description;
  /// The last commit's time, as "MM/dd/yyyy HH:mm:ss" in UTC; empty for a new slot.
  std::string lastModified;
  /// Set by a successful open; reads and commits need an open slot.
  bool isOpen = false;
};

/// The changes a commit makes to a slot's metadata.
struct SavedGameMetadataUpdate {
  std::optional<std::string> description;
};

class SavedGames {
 public:
  using OpenDone = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
  using ReadDone = std::function<void(SavedGameStatus, std::vector<std::uint8_t>)>;
  using CommitDone = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;

  virtual ~SavedGames() = default;

  /// The client the game talks to: the installed one, else the process's LocalSavedGames.
  static SavedGames& Current();
  /// Makes `client` current (not owned; it must outlive its use); null restores the stand-in.
  static void Install(SavedGames* client);

  /// Opens (creating) the slot `name`. May throw when the request cannot be started.
  virtual void OpenWithAutomaticConflictResolution(std::string_view name, DataSource source,
                                                   ConflictResolutionStrategy strategy, OpenDone done) = 0;
  /// Reads an open slot's bytes. May throw when the request cannot be started.
  virtual void ReadBinaryData(const SavedGameMetadata& slot, ReadDone done) = 0;
  /// Replaces an open slot's bytes and applies the metadata update. May throw when the request
  /// cannot be started.
  virtual void CommitUpdate(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update,
                            std::vector<std::uint8_t> bytes, CommitDone done) = 0;
};

/// The in-process saved games: slots in "saved_games/prefs.db" under the save folder (the
/// key-value store's folder), answered on the main thread after a settable delay.
class LocalSavedGames final : public SavedGames {
 public:
  /// The three requests, for steering one of them.
  enum class Call { Open, Read, Commit };
  /// The slots' folder inside the save folder.
  static constexpr const char* kFolderName = "saved_games";

  /// The process's stand-in (what Current() gives when nothing else is installed).
  static LocalSavedGames& Instance();
  ~LocalSavedGames() override;

  void OpenWithAutomaticConflictResolution(std::string_view name, DataSource source,
                                           ConflictResolutionStrategy strategy, OpenDone done) override;
  void ReadBinaryData(const SavedGameMetadata& slot, ReadDone done) override;
  void CommitUpdate(const SavedGameMetadata& slot, const SavedGameMetadataUpdate& update,
                    std::vector<std::uint8_t> bytes, CommitDone done) override;

  /// Real seconds every answer takes (default 0: the next frame).
  void SetDelay(float seconds) { delay_ = seconds; }
  /// The status a call answers with from now on (Success: the call works).
  void SetStatus(Call call, SavedGameStatus status);
  /// Whether a call throws std::runtime_error instead of starting its request.
  void SetThrows(Call call, bool throws);
  /// Requests of a kind started so far (thrown ones included).
  int Calls(Call call) const;

  /// A slot's stored bytes and metadata, if it was ever committed (what the platform holds).
  std::optional<std::vector<std::uint8_t>> StoredBytes(std::string_view name);
  std::optional<SavedGameMetadata> StoredMetadata(std::string_view name);
  /// Puts a slot in place, as another device's save would.
  void Store(std::string_view name, const std::vector<std::uint8_t>& bytes, std::string_view description);

  /// Every call working at once, counts cleared, answers on their way dropped, the store closed
  /// (the next use opens it in the current save folder).
  void Reset();

 private:
  struct Steering {
    SavedGameStatus status = SavedGameStatus::Success;
    bool throws = false;
    int calls = 0;
  };
  Steering& Start(Call call);
  KeyValueStore* Slots();
  void Answer(std::function<void()> work);
  std::map<Call, Steering> steering_;
  float delay_ = 0;
  unsigned epoch_ = 0;
  std::unique_ptr<KeyValueStore> store_;
  std::filesystem::path storeFolder_;
};

}  // namespace engine
