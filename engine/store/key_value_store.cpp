#include "engine/store/key_value_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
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
enum TypeTag : int { kIntTag = 1, kFloatTag = 2, kStringTag = 3, kChunkedStringTag = 4 };

// Long strings (the saved record) are stored in pieces: the kv row lists the pieces' numbers
// (64-bit little-endian each) and kv_chunk holds their bytes. A change rewrites only the pieces
// it touches, so a save that changes one value writes a few pages, not the whole text.
constexpr std::size_t kChunkedFrom = 32 * 1024;
constexpr std::size_t kChunkSize = 16 * 1024;

// Keys and values are BLOBs so that any bytes survive; `v` has no declared type, so SQLite
// applies no affinity and a REAL such as -0.0 is not folded into an integer.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(k BLOB PRIMARY KEY NOT NULL, t INTEGER NOT NULL, v) "
    "WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS kv_chunk(k BLOB NOT NULL, n INTEGER NOT NULL, v BLOB NOT NULL, "
    "PRIMARY KEY(k, n)) WITHOUT ROWID";

// Where the pieces of a long string lie in it.
struct Chunk {
  std::int64_t id;
  std::size_t offset;
  std::size_t length;
};
struct Layout {
  std::vector<Chunk> chunks;
  std::int64_t nextId = 1;
};

std::string Manifest(const Layout& layout) {
  std::string out;
  out.reserve(layout.chunks.size() * 8);
  for (const Chunk& c : layout.chunks)
    for (int b = 0; b < 8; ++b) out += static_cast<char>((static_cast<std::uint64_t>(c.id) >> (8 * b)) & 0xff);
  return out;
}

// Splits [from, to) into pieces of about kChunkSize with new numbers.
void AddPieces(Layout& layout, std::size_t from, std::size_t to) {
  std::size_t length = to - from;
  std::size_t n = (length + kChunkSize - 1) / kChunkSize;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t a = from + length * k / n, b = from + length * (k + 1) / n;
    layout.chunks.push_back({layout.nextId++, a, b - a});
  }
}

// The layout of `after` that keeps every piece of `before` found unchanged in it (where it was,
// or moved by the change of length before it); what lies between them becomes new pieces.
// `removed` gets the pieces that go. Returns false when the texts are equal (nothing to write).
bool Relayout(const Layout& old, std::string_view before, std::string_view after, Layout& next,
              std::vector<Chunk>& removed) {
  if (before == after) return false;
  constexpr std::size_t kSearch = 32 * 1024;  // how far a piece is looked for around where it was
  constexpr std::size_t kNeedle = 64;
  auto same = [&](const Chunk& c, std::size_t at) {
    return at + c.length <= after.size() && std::memcmp(after.data() + at, before.data() + c.offset, c.length) == 0;
  };
  // Where piece c now starts, at or after `from`; npos when it is not found near its old place.
  auto find = [&](const Chunk& c, std::size_t expected, std::size_t from) {
    if (expected >= from && same(c, expected)) return expected;
    std::size_t lo = std::max(from, expected > kSearch ? expected - kSearch : 0);
    std::size_t hi = std::min(after.size(), expected + kSearch + c.length);
    std::size_t needle = std::min(kNeedle, c.length);
    while (lo + c.length <= hi) {
      const void* hit = memmem(after.data() + lo, hi - lo, before.data() + c.offset, needle);
      if (!hit) break;
      std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - after.data());
      if (same(c, at)) return at;
      lo = at + 1;
    }
    return std::string_view::npos;
  };
  next.nextId = old.nextId;
  std::size_t tiled = 0;  // after[0, tiled) is covered by next's pieces
  std::ptrdiff_t shift = 0;
  for (const Chunk& c : old.chunks) {
    std::size_t expected = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(c.offset) + shift));
    std::size_t at = c.length > 0 ? find(c, expected, tiled) : std::string_view::npos;
    // Pieces stay at least half the usual size: a short gap takes the found piece with it.
    if (at == std::string_view::npos || (at > tiled && at - tiled < kChunkSize / 2)) {
      removed.push_back(c);
      if (at != std::string_view::npos) shift = static_cast<std::ptrdiff_t>(at) - static_cast<std::ptrdiff_t>(c.offset);
      continue;
    }
    AddPieces(next, tiled, at);
    next.chunks.push_back({c.id, at, c.length});
    tiled = at + c.length;
    shift = static_cast<std::ptrdiff_t>(at) - static_cast<std::ptrdiff_t>(c.offset);
  }
  if (tiled < after.size()) {
    if (after.size() - tiled < kChunkSize / 2 && !next.chunks.empty() && next.chunks.back().id < old.nextId) {
      const Chunk last = next.chunks.back();
      next.chunks.pop_back();
      auto it = std::find_if(old.chunks.begin(), old.chunks.end(), [&](const Chunk& c) { return c.id == last.id; });
      removed.push_back(*it);
      tiled = last.offset;
    }
    AddPieces(next, tiled, after.size());
  }
  return true;
}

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
  sqlite3_stmt* putChunk = nullptr;
  sqlite3_stmt* eraseChunk = nullptr;
  sqlite3_stmt* eraseChunks = nullptr;
  sqlite3_stmt* eraseAllChunks = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  std::string lastError;
  // The pieces the file holds for each long string, and the changes the open transaction makes
  // to them (empty: the key is no longer in pieces), with the text each describes.
  std::map<std::string, Layout, std::less<>> layouts;
  std::map<std::string, std::pair<std::optional<Layout>, const std::string*>, std::less<>> pending;
  bool pendingClearAll = false;

  ~Db() {
    for (sqlite3_stmt* s : {upsert, erase, eraseAll, putChunk, eraseChunk, eraseChunks, eraseAllChunks, begin, commit,
                            rollback})
      sqlite3_finalize(s);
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

  bool Row(std::string_view key, int tag, const std::function<int()>& bindValue) {
    int rc = BindBytes(upsert, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 2, tag);
    if (rc == SQLITE_OK) rc = bindValue();
    return Run(upsert, rc);
  }

  // The layout the file holds for key as the open transaction leaves it; null when none.
  const Layout* CurrentLayout(std::string_view key, const std::string*& text) const {
    if (auto it = pending.find(key); it != pending.end()) {
      text = it->second.second;
      return it->second.first ? &*it->second.first : nullptr;
    }
    if (pendingClearAll) return nullptr;
    auto it = layouts.find(key);
    return it == layouts.end() ? nullptr : &it->second;
  }

  bool DropPieces(std::string_view key) {
    return Run(eraseChunks, BindBytes(eraseChunks, 1, key));
  }

  // `stored`: the text the file holds for key, when known (else long strings are written whole).
  bool Write(std::string_view key, const Value& value, const std::string* stored) {
    const std::string* text = std::get_if<std::string>(&value);
    const std::string* base = stored;
    const Layout* old = CurrentLayout(key, base);
    if (!text || text->size() < kChunkedFrom) {
      if (old) {
        if (!DropPieces(key)) return false;
        pending[std::string(key)] = {std::nullopt, nullptr};
      }
      if (auto* i = std::get_if<int>(&value))
        return Row(key, kIntTag, [&] { return sqlite3_bind_int64(upsert, 3, *i); });
      if (auto* f = std::get_if<float>(&value))
        return Row(key, kFloatTag, [&] {
          return std::isnan(*f) ? sqlite3_bind_int64(upsert, 3, std::bit_cast<std::uint32_t>(*f))
                                : sqlite3_bind_double(upsert, 3, *f);
        });
      return Row(key, kStringTag, [&] { return BindBytes(upsert, 3, *text); });
    }
    Layout next;
    std::vector<Chunk> removed;
    if (old && base) {
      if (!Relayout(*old, *base, *text, next, removed)) return true;  // the same text
    } else {
      if (!DropPieces(key)) return false;
      next.nextId = old ? old->nextId : 1;
      AddPieces(next, 0, text->size());
    }
    std::int64_t firstNew = old && base ? old->nextId : 0;
    for (const Chunk& c : next.chunks) {
      if (c.id < firstNew) continue;
      int rc = BindBytes(putChunk, 1, key);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(putChunk, 2, c.id);
      if (rc == SQLITE_OK) rc = BindBytes(putChunk, 3, std::string_view(*text).substr(c.offset, c.length));
      if (!Run(putChunk, rc)) return false;
    }
    for (const Chunk& c : removed) {
      int rc = BindBytes(eraseChunk, 1, key);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(eraseChunk, 2, c.id);
      if (!Run(eraseChunk, rc)) return false;
    }
    std::string manifest = Manifest(next);
    if (!Row(key, kChunkedStringTag, [&] { return BindBytes(upsert, 3, manifest); })) return false;
    pending[std::string(key)] = {std::move(next), text};
    return true;
  }

  bool Erase(std::string_view key) {
    const std::string* unused = nullptr;
    if (CurrentLayout(key, unused)) {
      if (!DropPieces(key)) return false;
      pending[std::string(key)] = {std::nullopt, nullptr};
    }
    return Run(erase, BindBytes(erase, 1, key));
  }

  bool EraseAll() {
    if (!Run(eraseAll) || !Run(eraseAllChunks)) return false;
    pending.clear();
    pendingClearAll = true;
    return true;
  }

  // Opens the file, sets the journal up, prepares the statements and reads every value.
  bool Open(const std::filesystem::path& path, std::map<std::string, Value, std::less<>>& values,
            std::set<std::string, std::less<>>& unreadableKeys, OpenFailure& failure);
  // A long string from its pieces; false when a piece is missing.
  bool ReadPieces(std::string_view key, std::string_view manifest, std::string& text, Layout& layout);

  // Several writes and deletes as one transaction; rolled back when any fails. `stored` gives
  // the text the file holds for a key when it is known.
  bool Transaction(const std::vector<KeyValueStore::Batch::Op>& ops,
                   const std::function<const std::string*(std::string_view)>& stored) {
    bool ok = Run(begin);
    for (auto it = ops.begin(); ok && it != ops.end(); ++it)
      ok = it->value ? Write(it->key, *it->value, stored(it->key)) : Erase(it->key);
    ok = ok && Run(commit);
    if (!ok) {
      RollbackIfOpen();
    } else {
      if (pendingClearAll) layouts.clear();
      for (auto& [key, change] : pending) {
        if (change.first)
          layouts.insert_or_assign(key, std::move(*change.first));
        else
          layouts.erase(key);
      }
    }
    pending.clear();
    pendingClearAll = false;
    return ok;
  }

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
                             std::map<std::string, Value, std::less<>>& values,
                             std::set<std::string, std::less<>>& unreadableKeys, OpenFailure& failure) {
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
    bool pieces = false;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      Value value;
      if (sqlite3_column_int(s, 1) == kChunkedStringTag && sqlite3_column_type(s, 2) == SQLITE_BLOB)
        pieces = true;  // read below, once the table is known to be there
      else if (ReadValue(s, value))
        values.insert_or_assign(ColumnBytes(s, 0), std::move(value));
      else
        unreadableKeys.insert(ColumnBytes(s, 0)), ++unreadable;
    }
    sqlite3_finalize(s);
    s = nullptr;
    if (rc != SQLITE_DONE) return fail(rc, false);
    if (pieces) {
      rc = sqlite3_prepare_v2(db, "SELECT k, v FROM kv WHERE t = 4", -1, &s, nullptr);
      if (rc != SQLITE_OK) return fail(rc, true);
      while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = ColumnBytes(s, 0), text;
        Layout layout;
        if (ReadPieces(key, ColumnBytes(s, 1), text, layout)) {
          values.insert_or_assign(key, std::move(text));
          layouts.insert_or_assign(std::move(key), std::move(layout));
        } else {
          unreadableKeys.insert(std::move(key)), ++unreadable;
        }
      }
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
  // The pragma may answer "wal" for a new file before the switch has happened; after the
  // first write a journal in WAL mode exists as its own file while the store is open.
  if (mode == "wal" && !std::filesystem::exists(sqlite3_filename_wal(sqlite3_db_filename(db, "main"))))
    Debug::LogWarning("KeyValueStore: \"{0}\" runs without a write-ahead journal ({1})", path.string(),
                      "the switch did not happen");
  // Commits stay cheap: the journal is copied into the file by Save, not every few commits.
  sqlite3_wal_autocheckpoint(db, kJournalPagesBeforeCheckpoint);

  const struct {
    const char* sql;
    sqlite3_stmt** out;
  } statements[] = {
      {"INSERT INTO kv(k, t, v) VALUES(?1, ?2, ?3) ON CONFLICT(k) DO UPDATE SET t = excluded.t, v = excluded.v",
       &upsert},
      {"DELETE FROM kv WHERE k = ?1", &erase},
      {"DELETE FROM kv", &eraseAll},
      {"INSERT OR REPLACE INTO kv_chunk(k, n, v) VALUES(?1, ?2, ?3)", &putChunk},
      {"DELETE FROM kv_chunk WHERE k = ?1 AND n = ?2", &eraseChunk},
      {"DELETE FROM kv_chunk WHERE k = ?1", &eraseChunks},
      {"DELETE FROM kv_chunk", &eraseAllChunks},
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

bool KeyValueStore::Db::ReadPieces(std::string_view key, std::string_view manifest, std::string& text,
                                   Layout& layout) {
  if (manifest.size() % 8 != 0) return false;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT n, v FROM kv_chunk WHERE k = ?1", -1, &s, nullptr) != SQLITE_OK) return false;
  std::map<std::int64_t, std::string> pieces;
  bool ok = BindBytes(s, 1, key) == SQLITE_OK;
  int rc;
  while (ok && (rc = sqlite3_step(s)) == SQLITE_ROW) pieces[sqlite3_column_int64(s, 0)] = ColumnBytes(s, 1);
  ok = ok && rc == SQLITE_DONE;
  sqlite3_finalize(s);
  for (std::size_t at = 0; ok && at < manifest.size(); at += 8) {
    std::uint64_t id = 0;
    for (int b = 0; b < 8; ++b) id |= static_cast<std::uint64_t>(static_cast<unsigned char>(manifest[at + b])) << (8 * b);
    auto it = pieces.find(static_cast<std::int64_t>(id));
    if (it == pieces.end()) return false;
    layout.chunks.push_back({it->first, text.size(), it->second.size()});
    layout.nextId = std::max(layout.nextId, it->first + 1);
    text += it->second;
  }
  return ok;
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
  std::set<std::string, std::less<>> unreadableKeys;
  auto db = std::make_unique<Db>();
  OpenFailure failure;
  if (!db->Open(path, values, unreadableKeys, failure)) {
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
    unreadableKeys.clear();
    db = std::make_unique<Db>();
    if (!db->Open(path, values, unreadableKeys, failure)) {
      Debug::LogError("KeyValueStore: cannot open \"{0}\": {1}", path.string(), failure.message);
      return nullptr;
    }
  }
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(std::move(db)));
  store->values_ = std::move(values);
  store->unreadableRows_ = std::move(unreadableKeys);
  return store;
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

namespace {
// "<key>.unreadable" or "<key>.unreadable.<n>": the store's own backups, which DeleteAll keeps.
bool IsBackupKey(std::string_view key) {
  constexpr std::string_view kMark = ".unreadable";
  std::size_t end = key.size();
  while (end > 0 && key[end - 1] >= '0' && key[end - 1] <= '9') --end;
  if (end < key.size()) {
    if (end == 0 || key[end - 1] != '.') return false;
    --end;
  }
  return key.substr(0, end).ends_with(kMark) && end > kMark.size();
}
}  // namespace

std::string KeyValueStore::UnreadableKey(std::string_view key, int n) {
  std::string k(key);
  k += ".unreadable";
  if (n > 0) k += "." + std::to_string(n);
  return k;
}

void KeyValueStore::AddBackups(Ops& ops) const {
  if (kept_.empty()) return;
  Ops backups;
  for (const auto& op : ops) {
    if (!kept_.contains(op.key)) continue;
    const Value* value = Find(op.key);
    if (!value) continue;
    bool held = false;
    std::string slot;
    for (int n = 0; n < kUnreadableBackups && !held; ++n) {
      std::string backup = UnreadableKey(op.key, n);
      const Value* b = Find(backup);
      bool stored = !dirty_.contains(backup);
      held = b && stored && *b == *value;
      if (slot.empty() && !b && stored && !unreadableRows_.contains(backup)) slot = backup;
    }
    if (held) continue;
    if (slot.empty()) slot = UnreadableKey(op.key, kUnreadableBackups - 1);  // full: the newest gives way
    if (std::none_of(backups.begin(), backups.end(), [&](const auto& b) { return b.key == slot; }))
      backups.push_back({slot, *value});
  }
  ops.insert(ops.begin(), std::make_move_iterator(backups.begin()), std::make_move_iterator(backups.end()));
}

bool KeyValueStore::Store(const Ops& ops) {
  if (!db_ || ops.empty()) return true;
  return db_->Transaction(ops, [this](std::string_view key) -> const std::string* {
    // What memory holds is what the file holds, unless an earlier write of the key failed.
    if (dirty_.contains(key)) return nullptr;
    const Value* v = Find(key);
    return v ? std::get_if<std::string>(v) : nullptr;
  });
}

void KeyValueStore::Remember(Ops& ops, bool stored) {
  for (auto& op : ops) {
    kept_.erase(op.key);
    unreadableRows_.erase(op.key);  // written or deleted by the game: the row is no longer foreign
    if (stored)
      dirty_.erase(op.key);
    else
      dirty_.insert(op.key);
    if (op.value)
      values_.insert_or_assign(std::move(op.key), std::move(*op.value));
    else if (auto it = values_.find(op.key); it != values_.end())
      values_.erase(it);
  }
}

void KeyValueStore::Change(Ops ops, std::string_view verb) {
  AddBackups(ops);
  bool stored = Store(ops);
  // The key asked for is the last op (backups go in front); the line is made only on failure.
  if (!stored) WriteFailed(fmt::format("{} \"{}\"", verb, ops.back().key), db_->lastError);
  Remember(ops, stored);
}

void KeyValueStore::WriteFailed(const std::string& what, const std::string& error) {
  if (failureLogged_) return;  // one line per run of failures, not one per frame
  failureLogged_ = true;
  Debug::LogError("KeyValueStore: cannot {0}: {1}; keeping the change in memory and retrying on save", what,
                  error);
}

void KeyValueStore::SetInt(std::string_view key, int value) { Change({{std::string(key), value}}, "write"); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Change({{std::string(key), value}}, "write"); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Change({{std::string(key), Value(std::string(value))}}, "write");
}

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
  const std::string* s = FindString(key);
  return s ? *s : std::string(defaultValue);
}

const std::string* KeyValueStore::FindString(std::string_view key) const {
  const Value* v = Find(key);
  return v ? std::get_if<std::string>(v) : nullptr;
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void KeyValueStore::DeleteKey(std::string_view key) {
  Change({{std::string(key), std::nullopt}}, "delete");
}

void KeyValueStore::DeleteAll() {
  Ops ops;
  bool keepsRows = !unreadableRows_.empty();
  for (const auto& entry : values_) {
    if (IsBackupKey(entry.first))
      keepsRows = true;
    else
      ops.push_back({entry.first, std::nullopt});
  }
  AddBackups(ops);
  // With nothing to keep, one statement clears the file, rows whose delete failed earlier too.
  bool stored = true;
  if (db_) {
    if (keepsRows || ops.size() != values_.size()) {
      stored = Store(ops);
    } else {
      stored = db_->Run(db_->begin) && db_->EraseAll() && db_->Run(db_->commit);
      if (stored) db_->layouts.clear();
      db_->RollbackIfOpen();
      db_->pending.clear();
      db_->pendingClearAll = false;
    }
  }
  if (!stored) WriteFailed("delete all keys", db_->lastError);
  Remember(ops, stored);
}

void KeyValueStore::KeepUnreadable(std::string_view key) {
  if (!Find(key)) return;
  kept_.emplace(key);
  // Copied now when possible; otherwise the first change that replaces the value carries it.
  Ops ops{{std::string(key), std::nullopt}};
  AddBackups(ops);
  ops.pop_back();
  if (ops.empty() || !Store(ops)) return;
  Debug::LogWarning("KeyValueStore: the unreadable value of \"{0}\" is kept under \"{1}\"", key, ops[0].key);
  for (auto& op : ops) values_.insert_or_assign(std::move(op.key), std::move(*op.value));
}

void KeyValueStore::Save() {
  if (!db_) return;
  if (!dirty_.empty()) {
    // Some writes failed earlier: store what memory holds for those keys, in one change.
    Ops ops;
    for (const auto& key : dirty_) {
      auto it = values_.find(key);
      ops.push_back({key, it == values_.end() ? std::nullopt : std::optional<Value>(it->second)});
    }
    if (!db_->Transaction(ops, [](std::string_view) -> const std::string* { return nullptr; })) {
      Debug::LogError("KeyValueStore: save failed: {0}", db_->lastError);
      return;
    }
    dirty_.clear();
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
  Ops ops = std::move(batch.ops_);
  std::size_t asked = ops.size();
  AddBackups(ops);
  if (!Store(ops)) {
    Debug::LogError("KeyValueStore: a change of {0} entries failed, nothing was stored: {1}", asked,
                    db_->lastError);
    return false;
  }
  Remember(ops, true);
  return true;
}

void KeyValueStore::SetDefaultFolder(const std::filesystem::path& folder) {
  TheGlobal().folder = folder.empty() ? std::nullopt : std::optional(folder);
}

std::filesystem::path KeyValueStore::DefaultFolderPath() {
  const Global& g = TheGlobal();
  return g.folder ? *g.folder : DefaultFolder();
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
