/*
 * Exercises the store through its public interface on real files in temporary folders, usually
 * writing, closing and reopening, so that both the in-memory copy and the file are checked.
 * Failures are produced underneath the store: a second SQLite connection plants aborting triggers
 * or rows, file bytes are overwritten, or a writing child process is killed. Log output is
 * captured where a test also has to prove that an error was reported, or that nothing was. Tests
 * that use the process-wide instance must close it after changing the default folder, because the
 * new folder counts only from the next open, and they put the folder and environment back at the
 * end.
 */
#include "engine/store/key_value_store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/log/debug.h"
#include "engine/testing/test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempDir;
using namespace std::string_literals;

// Uses EXPECT because gtest's ASSERT macros need a function returning void. A failed open is
// recorded but the null pointer still reaches the caller.
std::unique_ptr<KeyValueStore> OpenOrDie(const fs::path& folder) {
  auto store = KeyValueStore::Open(folder);
  EXPECT_NE(store, nullptr);
  return store;
}

// Reads in binary mode so that database bytes can be compared exactly. A file that is missing or
// empty gives an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs SQL on the store's file through a second connection: how tests put a real
// failure (a trigger that aborts) under the store without any hook in it.
void ExecOnFile(const fs::path& folder, const char* sql) {
  sqlite3* db = nullptr;
  // An ASSERT that fails here leaves only this helper; the calling test goes on.
  ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
  // The store under test often has the same file open, so wait up to one second for a lock instead
  // of failing at once with a busy error.
  sqlite3_busy_timeout(db, 1000);
  char* error = nullptr;
  // SQLite sets the message only on failure, hence the check for null before it is streamed.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Keys are stored as blobs, and SQLite never treats a text value as equal to a blob, so without
// the CAST the trigger would never fire. ABORT undoes the failing statement but leaves an open
// transaction open, so earlier writes of a batch disappear only if the store rolls back.
constexpr const char* kFailOnBoom =
    "CREATE TRIGGER fail_boom BEFORE INSERT ON kv WHEN NEW.k = CAST('boom' AS BLOB) "
    "BEGIN SELECT RAISE(ABORT, 'disk says no'); END";

TEST(KeyValueStore, ValuesRoundTripExactlyAndSurviveReopen) {
  const float floats[] = {0.1f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          std::bit_cast<float>(0xffc01234u)};  // NaN with a payload
  const int ints[] = {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // The s suffix keeps the embedded NULs; a plain literal converted to std::string would end at
  // the first one and test just "a".
  const std::string strings[] = {"", "plain", "a\0b\0"s, "\xff\xfe\x80 not utf-8", std::string(100000, 'z'),
                                 "{\"json\":[1,2]}"};
  const std::string binaryKey = "key\0with nul \xff"s;

  TempDir dir;
  auto check = [&](const KeyValueStore& s) {
    // Compared as bits, because NaN is unequal even to itself and -0.0f equals 0.0f, so a float
    // comparison would reject a correct NaN and miss a lost sign. The default 7 is not among the
    // stored floats, so a missing key fails too.
    for (size_t i = 0; i < std::size(floats); ++i)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(s.GetFloat("f" + std::to_string(i), 7.f)),
                std::bit_cast<std::uint32_t>(floats[i]))
          << "float " << i;
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(s.GetInt("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i)
      EXPECT_EQ(s.GetString("s" + std::to_string(i), "default"), strings[i]) << "string " << i;
    EXPECT_EQ(s.GetInt(binaryKey), 5);
    EXPECT_EQ(s.GetInt("key"), 0);  // the NUL is part of the key, not its end
  };
  {
    auto store = OpenOrDie(dir.Path());
    for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) store->SetString("s" + std::to_string(i), strings[i]);
    store->SetInt(binaryKey, 5);
    check(*store);
  }
  // The same check again, now on values that can only have come from the file.
  check(*OpenOrDie(dir.Path()));
}

TEST(KeyValueStore, AKeyHoldsOneTypeAndOtherTypesReadAsDefault) {
  TempDir dir;
  LogCapture log;
  auto store = OpenOrDie(dir.Path());
  store->SetInt("k", 5);
  EXPECT_EQ(store->GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("k", "d"), "d");
  store->SetFloat("k", 1.5f);
  EXPECT_EQ(store->GetInt("k", 9), 9);
  EXPECT_EQ(store->GetFloat("k"), 1.5f);
  store->SetString("k", "text");
  EXPECT_EQ(store->GetInt("k", 9), 9);
  EXPECT_EQ(store->GetFloat("k", 3.f), 3.f);
  EXPECT_EQ(store->GetInt("missing", -4), -4);
  // After reopening, only the last type written may remain: a leftover int or float row would show
  // up here.
  store.reset();
  store = OpenOrDie(dir.Path());
  EXPECT_EQ(store->GetString("k"), "text");
  EXPECT_EQ(store->GetInt("k", 9), 9);
  // Reading a key as the wrong type is ordinary use and must not log anything.
  EXPECT_TRUE(log.Entries().empty());
}

TEST(KeyValueStore, DeletesReachTheFile) {
  TempDir dir;
  {
    auto store = OpenOrDie(dir.Path());
    store->SetInt("a", 1);
    store->SetString("b", "");
    store->SetFloat("c", 2.f);
    EXPECT_TRUE(store->HasKey("b"));  // an empty string is still a value
    store->DeleteKey("a");
    // Deleting a key that does not exist is allowed and has no effect on the others.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
  }
  {
    auto store = OpenOrDie(dir.Path());
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("c"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    // Written after DeleteAll in the same session: the final reopen must find this value while "b"
    // and "c" stay gone.
    store->SetInt("after", 3);
  }
  auto store = OpenOrDie(dir.Path());
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("after"), 3);
}

TEST(KeyValueStore, ApplyStoresAllOrNothing) {
  TempDir dir;
  auto store = OpenOrDie(dir.Path());
  store->SetString("record", "v1");
  store->SetInt("old", 1);
  // Planted after the first two writes, so "record" and "old" are already committed when the batch
  // fails.
  ExecOnFile(dir.Path(), kFailOnBoom);

  LogCapture log;
  bool ok = store->Apply([](KeyValueStore::Batch& b) {
    b.SetString("record", "v2");
    b.SetString("backup", "v1");
    b.DeleteKey("old");
    b.SetInt("boom", 1);  // fails inside the transaction, after the others were written
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(log.Count(LogType::Error, "disk says no"), 1);
  auto unchanged = [](const KeyValueStore& s) {
    EXPECT_EQ(s.GetString("record"), "v1");
    EXPECT_FALSE(s.HasKey("backup"));
    EXPECT_EQ(s.GetInt("old"), 1);
    EXPECT_FALSE(s.HasKey("boom"));
  };
  // Checked twice: the open store shows that memory was not changed ahead of the file, and a fresh
  // store shows that the file was rolled back.
  unchanged(*store);
  unchanged(*OpenOrDie(dir.Path()));

  // The store stays usable; a later op on the same key wins.
  EXPECT_TRUE(store->Apply([](KeyValueStore::Batch& b) {
    b.SetString("record", "v2");
    b.SetString("backup", "v1");
    b.DeleteKey("old");
    // The same key set twice in one batch, first as an int and then as a float; 2.f must be what
    // the reopened store returns.
    b.SetInt("record2", 1);
    b.SetFloat("record2", 2.f);
  }));
  store.reset();
  store = OpenOrDie(dir.Path());
  EXPECT_EQ(store->GetString("record"), "v2");
  EXPECT_EQ(store->GetString("backup"), "v1");
  EXPECT_FALSE(store->HasKey("old"));
  EXPECT_EQ(store->GetFloat("record2"), 2.f);
}

TEST(KeyValueStore, AFailedWriteKeepsTheValueAndSaveWritesItLater) {
  TempDir dir;
  auto store = OpenOrDie(dir.Path());
  ExecOnFile(dir.Path(), kFailOnBoom);
  LogCapture log;
  store->SetInt("boom", 1);
  store->SetInt("boom", 2);
  // A key the trigger ignores. It must be committed on its own although "boom" is still waiting to
  // be written, which the second store below confirms.
  store->SetInt("fine", 3);
  EXPECT_EQ(log.Count(LogType::Error, "cannot write \"boom\""), 1);  // once, not per call
  EXPECT_EQ(store->GetInt("boom"), 2);

  store->Save();  // still failing: logged, memory kept
  EXPECT_EQ(log.Count(LogType::Error, "save failed"), 1);
  EXPECT_EQ(OpenOrDie(dir.Path())->GetInt("fine"), 3);

  ExecOnFile(dir.Path(), "DROP TRIGGER fail_boom");
  store->Save();
  // The capture keeps counting, so a total still at 1 means this second Save succeeded without
  // logging.
  EXPECT_EQ(log.Count(LogType::Error, "save failed"), 1);
  store.reset();
  store = OpenOrDie(dir.Path());
  EXPECT_EQ(store->GetInt("boom"), 2);
  EXPECT_EQ(store->GetInt("fine"), 3);
}

TEST(KeyValueStore, AfterSaveTheDatabaseFileAloneHoldsEverything) {
  TempDir dir, copy;
  auto store = OpenOrDie(dir.Path());
  store->SetInt("coins", 1200);
  store->SetString("save.tz", "{\"ints\":[]}");
  store->Save();
  // Copied while the store is open: the file must not need its journal.
  fs::copy_file(dir.Path() / "prefs.db", copy.Path() / "prefs.db");
  auto copied = OpenOrDie(copy.Path());
  EXPECT_EQ(copied->GetInt("coins"), 1200);
  EXPECT_EQ(copied->GetString("save.tz"), "{\"ints\":[]}");
}

// A value its owner cannot read is copied to a backup key before anything replaces it: when
// the copy fails at first, the replacing write carries it in the same change.
TEST(KeyValueStore, AnUnreadableValueIsBackedUpInTheChangeThatReplacesIt) {
  TempDir dir;
  auto store = OpenOrDie(dir.Path());
  store->SetString("save.tz", "broken");
  ExecOnFile(dir.Path(),
             "CREATE TRIGGER no_backup BEFORE INSERT ON kv WHEN NEW.k = CAST('save.tz.unreadable' AS BLOB) "
             "BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
  // The immediate copy is refused by the trigger, so the store has to remember that the backup is
  // still owed.
  store->KeepUnreadable("save.tz");
  EXPECT_FALSE(store->HasKey("save.tz.unreadable"));
  // Still refused: the replacing write fails as a whole, and the text stays where it was.
  {
    LogCapture log;
    // The batch names only "save.tz". It fails because the owed backup is added to the same
    // change, and the trigger aborts that insert.
    EXPECT_FALSE(store->Apply([](KeyValueStore::Batch& b) { b.SetString("save.tz", "good"); }));
  }
  EXPECT_EQ(OpenOrDie(dir.Path())->GetString("save.tz"), "broken");
  ExecOnFile(dir.Path(), "DROP TRIGGER no_backup");
  // With the trigger gone, this write stores "broken" under the backup key and "good" under the
  // real one. The debt is then settled, so the next write must not back up "good" as
  // ".unreadable.1".
  store->SetString("save.tz", "good");
  store->SetString("save.tz", "better");  // replaced once: no second copy
  store.reset();
  store = OpenOrDie(dir.Path());
  EXPECT_EQ(store->GetString("save.tz"), "better");
  EXPECT_EQ(store->GetString("save.tz.unreadable"), "broken");
  EXPECT_FALSE(store->HasKey("save.tz.unreadable.1"));
}

// Rows this store cannot read (a newer type, an integer beyond 32 bits) are never touched: not
// by the rewrite after a failed write, not by DeleteAll.
TEST(KeyValueStore, RowsItCannotReadAreKeptUntouched) {
  TempDir dir;
  OpenOrDie(dir.Path())->SetInt("mine", 1);
  // Two kinds of unreadable row: a type number the store does not know, and an integer row holding
  // 1099511627776, which is 2 to the power 40 and does not fit an int.
  ExecOnFile(dir.Path(), "INSERT INTO kv VALUES(CAST('future' AS BLOB), 9, 'from a newer game'); "
                         "INSERT INTO kv VALUES(CAST('wide' AS BLOB), 1, 1099511627776)");
  // Counts through its own connection because the store does not expose these rows. A failed query
  // gives -1, which cannot be confused with the expected 2 or with 0 for deleted rows.
  auto foreignRows = [&] {
    sqlite3* db = nullptr;
    sqlite3_open((dir.Path() / "prefs.db").c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM kv WHERE k IN (CAST('future' AS BLOB), CAST('wide' AS BLOB))", -1,
                       &s, nullptr);
    int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
  };
  LogCapture log;
  auto store = OpenOrDie(dir.Path());
  EXPECT_EQ(log.Count(LogType::Error, "ignored 2 unreadable entries"), 1);
  EXPECT_FALSE(store->HasKey("future"));
  ExecOnFile(dir.Path(), kFailOnBoom);
  store->SetInt("boom", 1);  // fails: kept in memory
  ExecOnFile(dir.Path(), "DROP TRIGGER fail_boom");
  store->Save();  // writes what failed, and only that
  EXPECT_EQ(foreignRows(), 2);
  store->DeleteAll();
  EXPECT_EQ(foreignRows(), 2);
  store.reset();
  store = OpenOrDie(dir.Path());
  EXPECT_FALSE(store->HasKey("mine"));
  EXPECT_FALSE(store->HasKey("boom"));
}

// Long strings are stored in pieces and a change rewrites only the pieces it touches: after
// any sequence of edits, every value reads back exactly, in this run and the next.
TEST(KeyValueStore, LongStringsReadBackExactlyAfterAnyEdits) {
  TempDir dir;
  // A fixed seed with plain modulo instead of a standard distribution: the generator's sequence is
  // defined by the standard, so a failing step number can be reproduced.
  std::mt19937 rng(11);
  auto randomText = [&](std::size_t n) {
    std::string s(n, ' ');
    // The literal has 27 visible characters, so index 27 picks its terminating NUL. The texts
    // therefore contain NUL bytes as well, and the store must not cut them there.
    for (char& c : s) c = "{}[]\":,abcdefghij0123456789"[rng() % 28];
    return s;
  };
  std::string text = randomText(300000);
  auto store = OpenOrDie(dir.Path());
  store->SetString("record", text);
  for (int i = 0; i < 120; ++i) {
    // One to three edits anywhere: replace, insert, delete, sometimes large, sometimes at the ends.
    for (int e = 1 + static_cast<int>(rng() % 3); e > 0; --e) {
      // The position may equal the size, which means the very end; anything larger would make the
      // string calls throw. Adding one also avoids a modulo by zero when the text has become
      // empty.
      std::size_t at = rng() % (text.size() + 1);
      std::size_t n = rng() % 8 == 0 ? rng() % 60000 : rng() % 40;
      switch (rng() % 3) {
        // Replace and erase clip n to what is left of the text. With 100 bytes, at = 90 and n =
        // 30, ten bytes go and thirty arrive, so the text grows to 120.
        case 0: text.replace(at, n, randomText(n)); break;
        case 1: text.insert(at, randomText(n)); break;
        default: text.erase(at, n); break;
      }
    }
    // Happens at steps 39, 79 and 119, and replaces the whole text with 20000 to 119999 unrelated
    // bytes, so little or nothing of the previous value can be reused.
    if (i % 40 == 39) text = randomText(20000 + rng() % 100000);  // a short one, still in pieces
    if (i == 100) text = "short now";
    store->SetString("record", text);
    // Reopening every tenth step makes later edits build on a value loaded from the file. Step 100
    // is one of them, so the drop from a long text to "short now" is also read back from disk.
    if (i % 10 == 0) {
      store.reset();
      store = OpenOrDie(dir.Path());
    }
    ASSERT_EQ(store->GetString("record"), text) << i;
  }
  store->DeleteKey("record");
  store.reset();
  EXPECT_FALSE(OpenOrDie(dir.Path())->HasKey("record"));
}

// A file in rollback mode, as another tool may leave it, switches to the write-ahead journal
// at open without a word.
TEST(KeyValueStore, AFileInRollbackModeSwitchesToTheJournalQuietly) {
  TempDir dir;
  // SQLite creates databases in rollback mode by default, so a table made by hand is enough. Its
  // columns have to match the store's own layout, or the file would count as foreign and be moved
  // aside.
  ExecOnFile(dir.Path(), "CREATE TABLE kv(k BLOB PRIMARY KEY NOT NULL, t INTEGER NOT NULL, v) WITHOUT ROWID; "
                         "INSERT INTO kv VALUES(CAST('coins' AS BLOB), 1, 12)");
  LogCapture log;
  auto store = OpenOrDie(dir.Path());
  EXPECT_EQ(store->GetInt("coins"), 12);
  store->SetInt("coins", 13);
  // Checked while the store is open, since SQLite normally removes the journal file when the last
  // connection closes.
  EXPECT_TRUE(fs::exists(dir.Path() / "prefs.db-wal"));
  EXPECT_TRUE(log.Entries().empty());
}

std::string DamagedPage(const fs::path& folder) {
  {
    // The inner scope closes the store before the file is read, so that the rows have moved from
    // the journal into the database file.
    auto store = KeyValueStore::Open(folder);
    for (int i = 0; i < 50; ++i) store->SetInt("k" + std::to_string(i), i);
  }
  std::string bytes = ReadFile(folder / "prefs.db");
  // Overwrites 100 bytes from offset 4096 on. The first 4096 bytes, with the database header, stay
  // intact, so the file still looks like a database and the damage shows only when the table is
  // read.
  for (size_t i = 4096; i < 4196 && i < bytes.size(); ++i) bytes[i] = '\xab';  // the table's root page
  return bytes;
}

std::string ForeignDatabase(const fs::path& folder) {
  // A perfectly valid database whose table has the expected name but other columns, so neither the
  // file format nor the table name alone can identify a store.
  ExecOnFile(folder, "CREATE TABLE kv(name TEXT, amount INTEGER); INSERT INTO kv VALUES('x', 1)");
  return ReadFile(folder / "prefs.db");
}

TEST(KeyValueStore, ADamagedFileIsMovedAsideAndANewStoreStarts) {
  const struct {
    const char* name;
    std::function<std::string(const fs::path&)> make;
  } cases[] = {
      {"not a database", [](const fs::path&) { return "these are not the bytes of a database\n"s; }},
      {"damaged page", DamagedPage},
      {"another program's table", ForeignDatabase},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::string original = c.make(dir.Path());
    // Creates the file for the first case; for the others it writes back the same bytes that were
    // just read.
    std::ofstream(dir.Path() / "prefs.db", std::ios::binary | std::ios::trunc) << original;
    for (int n = 1; n <= 2; ++n) {  // a second damaged file does not replace the first one kept
      LogCapture log;
      auto store = OpenOrDie(dir.Path());
      ASSERT_NE(store, nullptr);
      EXPECT_EQ(log.Count(LogType::Error, "is damaged"), 1);
      // Round n must create backup number n with the exact original bytes. Comparing inside
      // EXPECT_TRUE keeps a failure from printing the whole binary file.
      EXPECT_TRUE(ReadFile(dir.Path() / ("prefs.db.corrupt-" + std::to_string(n))) == original);
      EXPECT_FALSE(store->HasKey("k1"));
      store->SetInt("fresh", n);
      store.reset();
      EXPECT_EQ(OpenOrDie(dir.Path())->GetInt("fresh"), n);
      std::ofstream(dir.Path() / "prefs.db", std::ios::binary | std::ios::trunc) << original;
      // The file was replaced behind SQLite's back, so a journal left from the fresh store must
      // not be applied to it. Removing a file that does not exist is no error.
      fs::remove(dir.Path() / "prefs.db-wal");
      fs::remove(dir.Path() / "prefs.db-shm");
    }
  }
}

TEST(KeyValueStore, AnUnusableFolderFailsOpenAndInstanceFallsBackToMemory) {
  TempDir dir;
  // A regular file stands where a parent folder would be needed, so creating "sub" below it must
  // fail.
  fs::path notAFolder = dir.Write("file", "x");
  LogCapture log;
  EXPECT_EQ(KeyValueStore::Open(notAFolder / "sub"), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1);

  KeyValueStore::SetDefaultFolder(notAFolder / "sub");
  KeyValueStore::CloseInstance();
  KeyValueStore::Instance().SetInt("volume", 3);
  EXPECT_EQ(KeyValueStore::Instance().GetInt("volume"), 3);
  EXPECT_EQ(log.Count(LogType::Error, "in memory only"), 1);
  // Saving without a file behind the store must simply return.
  KeyValueStore::Instance().Save();
  KeyValueStore::CloseInstance();
  KeyValueStore::SetDefaultFolder({});
}

TEST(KeyValueStore, InstanceOpensInTheDataFolderAndReopensAfterClose) {
  TempDir dir;
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the string getenv returned. The old pointer is later used
  // only to tell an unset variable from an empty one.
  std::string keep = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
  KeyValueStore::SetDefaultFolder({});
  KeyValueStore::CloseInstance();
  KeyValueStore::Instance().SetFloat("music_volume", 0.25f);
  KeyValueStore::CloseInstance();
  EXPECT_TRUE(fs::exists(dir.Path() / "drivo" / "prefs.db"));
  // The default 0.5f differs from the stored 0.25f, so this passes only if the value came back
  // from the file.
  EXPECT_EQ(KeyValueStore::Instance().GetFloat("music_volume", 0.5f), 0.25f);

  TempDir other;
  KeyValueStore::SetDefaultFolder(other.Path());
  KeyValueStore::CloseInstance();
  EXPECT_FALSE(KeyValueStore::Instance().HasKey("music_volume"));
  KeyValueStore::CloseInstance();
  KeyValueStore::SetDefaultFolder({});
  if (oldXdg)
    setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  // Opened without the create flag: a missing file then reports "cannot open" instead of becoming
  // a new, empty database that passes the check.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    result = "no answer";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
  }
  // Also runs after a failed open, because SQLite usually hands out a connection handle even then.
  sqlite3_close(db);
  return result;
}

TEST(KeyValueStore, TheStoreKeepsEveryCommittedValueWhenTheWritingProcessIsKilledMidRun) {
  constexpr int kCommitted = 300;
  constexpr int kBatchSize = 1500;  // ~12 MB: far beyond the page cache, so it spills into the journal
  const std::string blob(4096, '\x5a');
  TempDir dir;
  const fs::path wal = dir.Path() / "prefs.db-wal";
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  // Forks before the test opens the store, because an SQLite connection must not be carried across
  // a fork. From here the pipe is the only signal between the two processes.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The writer: committed values one at a time, then one large change that is killed midway.
    close(pipeFds[0]);
    auto store = KeyValueStore::Open(dir.Path());
    // The child leaves through _exit so that no destructors or exit handlers inherited from the
    // test process run; the TempDir copy in particular must not clean up the folder the parent
    // still uses.
    if (!store) _exit(2);
    for (int i = 0; i < kCommitted; ++i) store->SetInt("committed-" + std::to_string(i), i * 7);
    store->SetString("committed-bytes", "\0\xff"s);
    if (write(pipeFds[1], "r", 1) != 1) _exit(2);
    store->Apply([&](KeyValueStore::Batch& batch) {
      batch.SetInt("committed-0", -1);  // changes a committed value only together with the rest
      for (int i = 0; i < kBatchSize; ++i) batch.SetString("big-" + std::to_string(i), blob);
    });
    // Reached only if the large change finished before the kill. The byte wakes the parent's poll,
    // which then stops with midway still false.
    if (write(pipeFds[1], "d", 1) != 1) _exit(2);
    _exit(3);
  }
  // Without closing its own copy of the write end, the parent would never see end of file and
  // would block in read if the child died early.
  close(pipeFds[1]);
  char c = 0;
  ASSERT_EQ(read(pipeFds[0], &c, 1), 1);
  ASSERT_EQ(c, 'r');
  // Kill once the large change has written well past what was committed: its pages are then in
  // the journal, uncommitted. Stop waiting early if the child finishes or dies.
  auto walSize = [&] {
    std::error_code ec;
    auto n = fs::file_size(wal, ec);
    return ec ? 0 : n;
  };
  const auto committedSize = walSize();
  bool midway = false;
  for (;;) {
    // 2u << 20 is 2097152 bytes, so the kill waits until the journal has grown by more than 2 MiB
    // since the child reported its commits.
    if (walSize() > committedSize + (2u << 20)) {
      midway = true;
      break;
    }
    pollfd p{pipeFds[0], POLLIN, 0};
    // Waits at most one millisecond, which also paces the loop. Zero means no news; anything else
    // means the child wrote its second byte, closed the pipe, or poll failed.
    if (poll(&p, 1, 1) != 0) break;
  }
  // SIGKILL cannot be caught, so the child gets no chance to roll back, checkpoint or close the
  // store.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_TRUE(midway);

  // Has to come before the store is opened: Open would move a damaged file aside and start a new
  // one, and this check would then see the replacement.
  EXPECT_EQ(IntegrityCheck(dir.Path() / "prefs.db"), "ok");
  LogCapture log;
  auto store = OpenOrDie(dir.Path());
  EXPECT_EQ(log.Count(LogType::Error), 0);
  // Key 0 is left out because the interrupted change also wrote it. The default -2 is no multiple
  // of 7, so a lost key cannot pass as a stored value.
  for (int i = 1; i < kCommitted; ++i) ASSERT_EQ(store->GetInt("committed-" + std::to_string(i), -2), i * 7);
  EXPECT_EQ(store->GetString("committed-bytes"), "\0\xff"s);
  // The change cut off by the kill left nothing behind.
  EXPECT_EQ(store->GetInt("committed-0", -2), 0);
  for (int i = 0; i < kBatchSize; ++i) ASSERT_FALSE(store->HasKey("big-" + std::to_string(i))) << i;
}

TEST(KeyValueStore, ForEachVisitsEveryValueInKeyOrderWithItsType) {
  using Value = std::variant<int, float, std::string>;
  TempDir dir;
  // Listed in key order, while the values below are set in another order, so insertion order would
  // fail. Comparing variants compares the held type as well: an int 7 does not equal a float 7.
  const std::vector<std::pair<std::string, Value>> expected = {
      {"a-int", 7}, {"b-float", 0.25f}, {"c-bytes", "\0\xff"s}, {"d-text", "{\"json\":1}"s}};
  auto collect = [](const KeyValueStore& s) {
    std::vector<std::pair<std::string, Value>> seen;
    // The store's own Value alias is private, so the visitor names the identical variant type
    // itself.
    s.ForEach([&](const std::string& key, const Value& value) { seen.emplace_back(key, value); });
    return seen;
  };
  {
    auto store = OpenOrDie(dir.Path());
    store->SetString("d-text", "{\"json\":1}");
    store->SetInt("gone", 1);
    store->SetFloat("b-float", 0.25f);
    store->SetString("c-bytes", "\0\xff"s);
    store->SetInt("a-int", 7);
    store->DeleteKey("gone");
    EXPECT_EQ(collect(*store), expected);
  }
  EXPECT_EQ(collect(*OpenOrDie(dir.Path())), expected);
}

}  // namespace
}  // namespace engine
