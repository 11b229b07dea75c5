#pragma once
// The game's persistent store of integers, floats and strings by key: one SQLite file
// ("prefs.db") in the application's data folder, read into memory when opened.
//
// Durability: every Set, Delete and Apply commits at once (WAL journal,
// synchronous=NORMAL), so a crash of the game never loses or half-writes a committed
// value. Save() checkpoints the journal into the database file with a sync, after which
// the values also survive a power loss. NORMAL keeps single Sets cheap on phones (no sync
// per call) while Save() gives the hard guarantee where the game asks for it; commits
// themselves never checkpoint until the journal is large (kJournalPagesBeforeCheckpoint).
//
// Nothing stored is lost by the store's own doing: rows it cannot read (a newer type, a number
// beyond 32 bits) stay untouched, and a value its owner could not read (KeepUnreadable) is
// copied to a backup key in the same change as whatever first replaces it.
//
// Main thread only, like the rest of the game logic. One open store per file: a second
// store opened on the same folder does not see the first one's later changes.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
  using Value = std::variant<int, float, std::string>;

 public:
  /// Opens (creating) the store file "prefs.db" in `folder` (created if missing). A file
  /// that is damaged or not a store is moved aside to "prefs.db.corrupt-<n>" and a new store
  /// starts. Returns nullptr and logs when the folder or file cannot be used.
  [[nodiscard]] static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& folder);

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  /// Typed values. Setting a key replaces whatever it held, of any type. A Get of a key that
  /// is missing or holds another type returns the default.
  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  /// Strings are byte strings: any bytes, including NUL and invalid UTF-8, come back unchanged.
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  /// The stored string itself, without a copy; null when key holds no string. Valid until the
  /// next change of the store.
  const std::string* FindString(std::string_view key) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  /// Deletes every key but the backups of unreadable values and the rows the store cannot read.
  void DeleteAll();
  /// Calls visit(key, value) for every stored value in key order; the value is a
  /// std::variant<int, float, std::string>. A recorded run snapshots and hashes the store with it.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& [key, value] : values_) visit(key, value);
  }

  /// How many backups of unreadable values one key keeps: "<key>.unreadable", then
  /// "<key>.unreadable.1" up to ".4". When all are taken the last one is overwritten, so the
  /// oldest is never dropped.
  static constexpr int kUnreadableBackups = 5;
  /// Called by the owner of key when the value under it cannot be read: the value is copied now
  /// to the first free backup key (unless a backup already holds it), and, should that copy
  /// fail, again in the same change as the first write or delete that replaces it.
  void KeepUnreadable(std::string_view key);
  /// The backup key number n (0 = "<key>.unreadable").
  static std::string UnreadableKey(std::string_view key, int n);

  /// False for the in-memory stand-in that Instance() makes when no file can be opened.
  bool IsPersistent() const { return db_ != nullptr; }

  /// Journal size, in pages, at which a commit copies the journal into the database file.
  static constexpr int kJournalPagesBeforeCheckpoint = 16384;

  /// Everything set so far is durable once Save returns. Also rewrites values whose
  /// earlier write failed.
  void Save();

  /// Sets and deletes collected by Apply and committed as one change.
  class Batch {
   public:
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

   private:
    friend class KeyValueStore;
    Batch() = default;
    struct Op {
      std::string key;
      std::optional<Value> value;  // empty: delete
    };
    std::vector<Op> ops_;
  };
  /// Several sets and deletes as one atomic change (all or nothing), e.g. a record and its
  /// backup. Returns false (and logs, changing nothing) when the change cannot be stored.
  bool Apply(const std::function<void(Batch&)>& fill);

  /// Where Instance() opens its store, from its next open on. Default (also after an empty
  /// path): $XDG_DATA_HOME/drivo, else ~/.local/share/drivo.
  static void SetDefaultFolder(const std::filesystem::path& folder);
  /// The folder Instance() opens its store in (the save folder); empty when there is none.
  static std::filesystem::path DefaultFolderPath();
  /// The process-wide store that game code uses; opened on first use in the default folder.
  /// When that fails the store lives in memory (with a logged error) so the game keeps running.
  static KeyValueStore& Instance();
  /// Closes the process-wide store (tests, scene tear-down); the next Instance() reopens it.
  static void CloseInstance();

 private:
  struct Db;
  explicit KeyValueStore(std::unique_ptr<Db> db);

  using Ops = std::vector<Batch::Op>;
  const Value* Find(std::string_view key) const;
  /// Adds, in front of ops, the backup of each kept unreadable value that ops replace.
  void AddBackups(Ops& ops) const;
  /// Stores ops as one change (nothing without a file); false when it failed.
  bool Store(const Ops& ops);
  /// Applies ops to memory; `stored`: whether the file holds them too.
  void Remember(Ops& ops, bool stored);
  /// A change that stays in memory when the file refuses it, to be written again on Save.
  void Change(Ops ops, std::string_view verb);
  void WriteFailed(const std::string& what, const std::string& error);

  std::unique_ptr<Db> db_;  // null: in memory only
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;           // keys whose file row lags behind values_
  std::set<std::string, std::less<>> unreadableRows_;  // rows skipped at open: never touched
  std::set<std::string, std::less<>> kept_;            // unreadable values to back up before replacing
  bool failureLogged_ = false;
};

}  // namespace engine
