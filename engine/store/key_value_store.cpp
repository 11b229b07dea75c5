#include "engine/store/key_value_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "engine/log/debug.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.db";

// Stored type tags. NaN floats are kept as their 32-bit pattern in an INTEGER because SQLite
// turns a bound NaN into NULL; every other float is a REAL, which holds it exactly.
enum TypeTag : int { kIntTag = 1, kFloatTag = 2, kStringTag = 3 };

// Keys and values are BLOBs so that any bytes survive; `v` has no declared type, so SQLite
// applies no affinity and a REAL such as -0.0 is not folded into an integer.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(k BLOB PRIMARY KEY NOT NULL, t INTEGER NOT NULL, v) "
    "WITHOUT ROWID";

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

int BindBytes(sqlite3_stmt* s, int index, std::string_view bytes) {
  // A null pointer would bind NULL; an empty blob must stay an empty blob.
  if (bytes.empty()) return sqlite3_bind_zeroblob(s, index, 0);
  return sqlite3_bind_blob64(s, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

std::string ColumnBytes(sqlite3_stmt* s, int index) {
  const void* p = sqlite3_column_blob(s, index);
  int n = sqlite3_column_bytes(s, index);
  return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

std::filesystem::path DefaultFolder() {
  // Relative XDG paths are to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "drivo";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "drivo";
  return {};
}

struct Global {
  std::unique_ptr<KeyValueStore> store;
  std::optional<std::filesystem::path> folder;
};
Global& TheGlobal() {
  static Global g;
  return g;
}

struct OpenFailure {
  std::string message;
  bool damaged = false;  // the file is not a usable store (rather than unreachable)
};

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** out) {
  return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
}

// Reads one stored row; false when the row does not hold a value this store writes.
bool ReadValue(sqlite3_stmt* s, std::variant<int, float, std::string>& out) {
  int tag = sqlite3_column_int(s, 1);
  int type = sqlite3_column_type(s, 2);
  switch (tag) {
    case kIntTag: {
      if (type != SQLITE_INTEGER) return false;
      sqlite3_int64 v = sqlite3_column_int64(s, 2);
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
      out = static_cast<int>(v);
      return true;
    }
    case kFloatTag:
      if (type == SQLITE_FLOAT) {
        out = static_cast<float>(sqlite3_column_double(s, 2));
        return true;
      }
      if (type == SQLITE_INTEGER) {
        sqlite3_int64 bits = sqlite3_column_int64(s, 2);
        if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return false;
        out = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        return true;
      }
      return false;
    case kStringTag:
      if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) return false;
      out = ColumnBytes(s, 2);
      return true;
    default:
      return false;
  }
}

}  // namespace

// The open connection and its reused statements.
struct KeyValueStore::Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  std::string lastError;

  ~Db() {
    for (sqlite3_stmt* s : {upsert, erase, eraseAll, begin, commit, rollback}) sqlite3_finalize(s);
    sqlite3_close(db);
  }

  // Steps a statement that returns no rows; keeps the error text on failure.
  bool Run(sqlite3_stmt* s, int bindResult = SQLITE_OK) {
    int rc = bindResult == SQLITE_OK ? sqlite3_step(s) : bindResult;
    bool ok = rc == SQLITE_DONE;
    if (!ok) lastError = bindResult == SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(bindResult);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return ok;
  }

  bool Write(std::string_view key, const Value& value) {
    int rc = BindBytes(upsert, 1, key);
    if (rc == SQLITE_OK) {
      if (auto* i = std::get_if<int>(&value)) {
        rc = sqlite3_bind_int(upsert, 2, kIntTag);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert, 3, *i);
      } else if (auto* f = std::get_if<float>(&value)) {
        rc = sqlite3_bind_int(upsert, 2, kFloatTag);
        if (rc == SQLITE_OK)
          rc = std::isnan(*f) ? sqlite3_bind_int64(upsert, 3, std::bit_cast<std::uint32_t>(*f))
                              : sqlite3_bind_double(upsert, 3, *f);
      } else {
        rc = sqlite3_bind_int(upsert, 2, kStringTag);
        if (rc == SQLITE_OK) rc = BindBytes(upsert, 3, std::get<std::string>(value));
      }
    }
    return Run(upsert, rc);
  }

  bool Erase(std::string_view key) { return Run(erase, BindBytes(erase, 1, key)); }

  // Opens the file, sets the journal up, prepares the statements and reads every value.
  bool Open(const std::filesystem::path& path, std::map<std::string, Value, std::less<>>& values,
            OpenFailure& failure);

  // Ends a failed transaction, if one is still open.
  void RollbackIfOpen() {
    if (!sqlite3_get_autocommit(db)) {
      std::string keep = lastError;
      Run(rollback);
      lastError = keep;
    }
  }
};

// Reads every value first, so that a file which is not our store is rejected before
// anything in it changes; then sets the journal up and prepares the statements.
bool KeyValueStore::Db::Open(const std::filesystem::path& path,
                             std::map<std::string, Value, std::less<>>& values, OpenFailure& failure) {
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    failure = {db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), false};
    return false;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 1000);
  if (sqlite3_db_readonly(db, "main") == 1) {
    failure = {"the file is read-only", false};
    return false;
  }
  // `foreign`: an error here means the file holds something other than our table.
  auto fail = [&](int code, bool foreign) {
    failure = {sqlite3_errmsg(db), IsDamage(code) || (foreign && (code & 0xff) == SQLITE_ERROR)};
    return false;
  };

  sqlite3_stmt* s = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name = 'kv'", -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, false);
  int unreadable = 0;
  if (rc == SQLITE_ROW) {
    rc = sqlite3_prepare_v2(db, "SELECT k, t, v FROM kv", -1, &s, nullptr);
    if (rc != SQLITE_OK) return fail(rc, true);
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      Value value;
      if (ReadValue(s, value))
        values.insert_or_assign(ColumnBytes(s, 0), std::move(value));
      else
        ++unreadable;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) return fail(rc, false);
  }

  rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &s, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s);
  std::string mode = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
  sqlite3_finalize(s);
  if (rc != SQLITE_ROW) return fail(rc, false);
  if (mode != "wal")
    Debug::LogWarning("KeyValueStore: \"{0}\" runs without a write-ahead journal ({1})", path.string(), mode);
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return fail(rc, false);
  if ((rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc, true);

  const struct {
    const char* sql;
    sqlite3_stmt** out;
  } statements[] = {
      {"INSERT INTO kv(k, t, v) VALUES(?1, ?2, ?3) ON CONFLICT(k) DO UPDATE SET t = excluded.t, v = excluded.v",
       &upsert},
      {"DELETE FROM kv WHERE k = ?1", &erase},
      {"DELETE FROM kv", &eraseAll},
      {"BEGIN IMMEDIATE", &begin},
      {"COMMIT", &commit},
      {"ROLLBACK", &rollback},
  };
  for (auto& st : statements)
    if (!Prepare(db, st.sql, st.out)) return fail(sqlite3_errcode(db), true);

  if (unreadable > 0)
    Debug::LogError("KeyValueStore: ignored {0} unreadable entries in \"{1}\"", unreadable, path.string());
  return true;
}

namespace {

// Moves a damaged store (with its journal files) to the first free "prefs.db.corrupt-<n>".
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  auto with = [](const fs::path& p, const char* suffix) { return fs::path(p.string() + suffix); };
  std::error_code ec;
  for (int n = 1; n <= 10000; ++n) {
    fs::path target = with(path, (".corrupt-" + std::to_string(n)).c_str());
    if (fs::exists(target, ec) || fs::exists(with(target, "-wal"), ec) || fs::exists(with(target, "-shm"), ec))
      continue;
    fs::rename(path, target, ec);
    if (ec) return std::nullopt;
    // A journal left behind would be replayed into the new store: it goes with its file.
    for (const char* suffix : {"-wal", "-shm"}) {
      if (!fs::exists(with(path, suffix), ec)) continue;
      fs::rename(with(path, suffix), with(target, suffix), ec);
      if (ec) return std::nullopt;
    }
    return target;
  }
  return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<Db> db) : db_(std::move(db)) {}
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Debug::LogError("KeyValueStore: cannot create the folder \"{0}\": {1}", folder.string(), ec.message());
    return nullptr;
  }
  const std::filesystem::path path = folder / kFileName;
  std::map<std::string, Value, std::less<>> values;
  auto db = std::make_unique<Db>();
  OpenFailure failure;
  if (!db->Open(path, values, failure)) {
    db.reset();  // close before moving the file
    if (!failure.damaged) {
      Debug::LogError("KeyValueStore: cannot open \"{0}\": {1}", path.string(), failure.message);
      return nullptr;
    }
    auto moved = MoveAside(path);
    if (!moved) {
      Debug::LogError("KeyValueStore: \"{0}\" is damaged ({1}) and could not be moved aside", path.string(),
                      failure.message);
      return nullptr;
    }
    Debug::LogError("KeyValueStore: \"{0}\" is damaged ({1}); moved it to \"{2}\" and started a new store",
                    path.string(), failure.message, moved->string());
    values.clear();
    db = std::make_unique<Db>();
    if (!db->Open(path, values, failure)) {
      Debug::LogError("KeyValueStore: cannot open \"{0}\": {1}", path.string(), failure.message);
      return nullptr;
    }
  }
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(std::move(db)));
  store->values_ = std::move(values);
  return store;
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void KeyValueStore::Put(std::string_view key, Value value) {
  if (db_ && !db_->Write(key, value)) WriteFailed(fmt::format("write \"{}\"", key), db_->lastError);
  if (auto it = values_.find(key); it != values_.end())
    it->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
}

void KeyValueStore::WriteFailed(const std::string& what, const std::string& error) {
  unsynced_ = true;
  if (failureLogged_) return;  // one line per run of failures, not one per frame
  failureLogged_ = true;
  Debug::LogError("KeyValueStore: cannot {0}: {1}; keeping the change in memory and retrying on save", what,
                  error);
}

void KeyValueStore::SetInt(std::string_view key, int value) { Put(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const Value* v = Find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void KeyValueStore::DeleteKey(std::string_view key) {
  if (db_ && !db_->Erase(key)) WriteFailed(fmt::format("delete \"{}\"", key), db_->lastError);
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void KeyValueStore::DeleteAll() {
  if (db_ && !db_->Run(db_->eraseAll)) WriteFailed("delete all keys", db_->lastError);
  values_.clear();
}

void KeyValueStore::Save() {
  if (!db_) return;
  if (unsynced_) {
    // Some write failed earlier: make the file match memory again, in one change.
    bool ok = db_->Run(db_->begin) && db_->Run(db_->eraseAll);
    for (auto it = values_.begin(); ok && it != values_.end(); ++it) ok = db_->Write(it->first, it->second);
    ok = ok && db_->Run(db_->commit);
    if (!ok) {
      db_->RollbackIfOpen();
      Debug::LogError("KeyValueStore: save failed: {0}", db_->lastError);
      return;
    }
    unsynced_ = false;
    failureLogged_ = false;
  }
  // Copies the journal into the database file and syncs both: durable even on power loss.
  if (sqlite3_wal_checkpoint_v2(db_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
    Debug::LogError("KeyValueStore: save failed: {0}", sqlite3_errmsg(db_->db));
}

void KeyValueStore::Batch::SetInt(std::string_view key, int value) { ops_.push_back({std::string(key), value}); }
void KeyValueStore::Batch::SetFloat(std::string_view key, float value) {
  ops_.push_back({std::string(key), value});
}
void KeyValueStore::Batch::SetString(std::string_view key, std::string_view value) {
  ops_.push_back({std::string(key), Value(std::string(value))});
}
void KeyValueStore::Batch::DeleteKey(std::string_view key) { ops_.push_back({std::string(key), std::nullopt}); }

bool KeyValueStore::Apply(const std::function<void(Batch&)>& fill) {
  Batch batch;
  fill(batch);
  if (batch.ops_.empty()) return true;
  if (db_) {
    bool ok = db_->Run(db_->begin);
    for (auto it = batch.ops_.begin(); ok && it != batch.ops_.end(); ++it)
      ok = it->value ? db_->Write(it->key, *it->value) : db_->Erase(it->key);
    ok = ok && db_->Run(db_->commit);
    if (!ok) {
      db_->RollbackIfOpen();
      Debug::LogError("KeyValueStore: a change of {0} entries failed, nothing was stored: {1}", batch.ops_.size(),
                      db_->lastError);
      return false;
    }
  }
  for (auto& op : batch.ops_) {
    if (op.value)
      values_.insert_or_assign(std::move(op.key), std::move(*op.value));
    else if (auto it = values_.find(op.key); it != values_.end())
      values_.erase(it);
  }
  return true;
}

void KeyValueStore::SetDefaultFolder(const std::filesystem::path& folder) {
  TheGlobal().folder = folder.empty() ? std::nullopt : std::optional(folder);
}

KeyValueStore& KeyValueStore::Instance() {
  Global& g = TheGlobal();
  if (!g.store) {
    std::filesystem::path folder = g.folder ? *g.folder : DefaultFolder();
    if (!folder.empty()) g.store = Open(folder);
    if (!g.store) {
      Debug::LogError("KeyValueStore: no store in \"{0}\"; values are kept in memory only and are lost on exit",
                      folder.string());
      g.store.reset(new KeyValueStore(nullptr));
    }
  }
  return *g.store;
}

void KeyValueStore::CloseInstance() { TheGlobal().store.reset(); }

}  // namespace engine
