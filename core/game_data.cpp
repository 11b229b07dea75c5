#include "core/game_data.h"

#include <utility>

#include "engine/store/key_value_store.h"

namespace {

struct Store {
  ValueMap<std::int32_t> ints;
  ValueMap<float> floats;
  ValueMap<std::string> strings;
  ValueMap<std::int64_t> longs;
  std::int64_t date = 0;
  std::int64_t firstLaunch = 0;
  bool initialized = false;
};

Store& S() {
  static Store store;
  return store;
}

template <class T, class V>
const V* FindEntry(const std::vector<T>& list, std::string_view key) {
  for (const auto& e : list)
    if (e.key == key) return &e.value;
  return nullptr;
}

template <class T, class V>
void Snapshot(const ValueMap<V>& map, std::vector<T>& out) {
  out.reserve(map.Count());
  map.ForEach([&](const std::string& key, const V& value) { out.emplace_back(key, value); });
}

// The game never writes a key twice into one list; a hand-edited or merged record might.
// Loading must not fail on it: the last entry wins.
template <class T, class V>
void Fill(ValueMap<V>& map, const std::vector<T>& list, const char* kind) {
  map.Clear();
  map.Reserve(list.size());
  for (const auto& e : list) {
    if (map.Contains(e.key))
      engine::Debug::LogWarning("Saved game lists the {0} key \"{1}\" twice; the last entry is kept", kind, e.key);
    map.Set(e.key, e.value);
  }
}

bool IsUtf8(std::span<const std::uint8_t> b) {
  std::size_t i = 0;
  while (i < b.size()) {
    std::uint8_t c = b[i];
    int len;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > b.size()) return false;
    for (int k = 1; k < len; ++k) {
      if ((b[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b[i + k] & 0x3F);
    }
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

int Utf16Length(std::string_view text) {
  int n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;       // one unit per code point...
    if ((c & 0xF8) == 0xF0) ++n;       // ...two for one outside the basic plane
  }
  return n;
}

}  // namespace

GameData::GameData(const GameData* source) {
  if (source) *this = *source;
}

GameData::GameData(SnapshotTag) {
  const Store& s = S();
  Snapshot(s.ints, integers);
  Snapshot(s.floats, floats);
  Snapshot(s.strings, strings);
  Snapshot(s.longs, longs);
  lastSave = s.date;
  firstLaunch = s.firstLaunch;
}

void GameData::Describe(engine::Fields& f) {
  f("integers", integers);
  f("floats", floats);
  f("strings", strings);
  f("longs", longs);
  f("lastSave", lastSave);
  f("firstLaunch", firstLaunch);
}

std::int32_t GameData::FindInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* v = FindEntry<IntValue, std::int32_t>(integers, key);
  return v ? *v : defaultValue;
}
float GameData::FindFloat(std::string_view key, float defaultValue) const {
  const auto* v = FindEntry<FloatValue, float>(floats, key);
  return v ? *v : defaultValue;
}
std::string GameData::FindString(std::string_view key, std::string_view defaultValue) const {
  const auto* v = FindEntry<StringValue, std::string>(strings, key);
  return v ? *v : std::string(defaultValue);
}
std::int64_t GameData::FindLong(std::string_view key, std::int64_t defaultValue) const {
  const auto* v = FindEntry<LongValue, std::int64_t>(longs, key);
  return v ? *v : defaultValue;
}

// --- the maps ---

namespace {
// A value read or written before the record was loaded would otherwise be read from empty maps
// and then lost when the first save applies the stored record over them: load it first.
Store& Ready() {
  if (!S().initialized) GameData::Local();
  return S();
}
}  // namespace

std::int32_t GameData::GetInt(std::string_view key, std::int32_t defaultValue) {
  const auto* v = Ready().ints.Find(key);
  return v ? *v : defaultValue;
}
float GameData::GetFloat(std::string_view key, float defaultValue) {
  const auto* v = Ready().floats.Find(key);
  return v ? *v : defaultValue;
}
std::string GameData::GetString(std::string_view key, std::string_view defaultValue) {
  const auto* v = Ready().strings.Find(key);
  return v ? *v : std::string(defaultValue);
}
std::int64_t GameData::GetLong(std::string_view key, std::int64_t defaultValue) {
  const auto* v = Ready().longs.Find(key);
  return v ? *v : defaultValue;
}
const std::string* GameData::FindText(std::string_view key) { return Ready().strings.Find(key); }

void GameData::SetInt(std::string_view key, std::int32_t value) { Ready().ints.Set(key, value); }
void GameData::SetFloat(std::string_view key, float value) { Ready().floats.Set(key, value); }
void GameData::SetString(std::string_view key, std::string_view value) { Ready().strings.Set(key, std::string(value)); }
void GameData::SetLong(std::string_view key, std::int64_t value) { Ready().longs.Set(key, value); }

bool GameData::HasKey(std::string_view key) {
  const Store& s = Ready();
  return s.ints.Contains(key) || s.floats.Contains(key) || s.strings.Contains(key) || s.longs.Contains(key);
}

void GameData::DeleteKey(std::string_view key) {
  Store& s = Ready();
  if (s.ints.Remove(key)) return;
  if (s.floats.Remove(key)) return;
  if (s.strings.Remove(key)) return;
  s.longs.Remove(key);
}

void GameData::DeleteAll() {
  // The stored record is applied first, so that the save below keeps its first launch and does not
  // bring the cleared values back from the store.
  Store& s = Ready();
  s.ints.Clear();
  s.floats.Clear();
  s.strings.Clear();
  s.longs.Clear();
  Save();
}

namespace {
template <class V>
bool Rename(ValueMap<V>& map, std::string_view oldKey, std::string_view newKey) {
  const V* v = map.Find(oldKey);
  if (!v) return false;
  if (!map.Contains(newKey)) {
    V copy = *v;
    map.Set(newKey, std::move(copy));
  }
  map.Remove(oldKey);
  return true;
}
}  // namespace

bool GameData::ChangeKey(std::string_view oldKey, std::string_view newKey) {
  Store& s = Ready();
  if (oldKey == newKey) return HasKey(oldKey);  // renaming onto itself keeps the value
  return Rename(s.ints, oldKey, newKey) || Rename(s.floats, oldKey, newKey) || Rename(s.strings, oldKey, newKey) ||
         Rename(s.longs, oldKey, newKey);
}

const ValueMap<std::int32_t>& GameData::IntValues() { return Ready().ints; }
const ValueMap<float>& GameData::FloatValues() { return Ready().floats; }
const ValueMap<std::string>& GameData::StringValues() { return Ready().strings; }
const ValueMap<std::int64_t>& GameData::LongValues() { return Ready().longs; }

// --- the record and storage ---

void GameData::Apply(const GameData& record) {
  Store& s = S();
  Fill(s.ints, record.integers, "integer");
  Fill(s.floats, record.floats, "float");
  Fill(s.strings, record.strings, "text");
  Fill(s.longs, record.longs, "64-bit");
  s.date = record.lastSave;
  s.firstLaunch = record.firstLaunch;
  s.initialized = true;
}

GameData GameData::Local() {
  if (S().initialized) return GameData(SnapshotTag{});
  GameData record;
  auto& store = engine::KeyValueStore::Instance();
  if (store.HasKey(FILE_NAME)) {
    std::string text = store.GetString(FILE_NAME);
    std::optional<GameData> parsed = engine::JsonUtility::FromJson<GameData>(text);
    if (parsed) {
      record = std::move(*parsed);
    } else {
      engine::Debug::LogError("Cannot parse data json {0}", text);
      // The next save replaces "save.tz"; keep what could not be read so nothing is lost.
      if (store.GetString(UNREADABLE_FILE_NAME) != text) {
        if (store.Apply([&](engine::KeyValueStore::Batch& b) { b.SetString(UNREADABLE_FILE_NAME, text); }))
          engine::Debug::LogWarning("The unreadable saved game is kept under \"{0}\"", UNREADABLE_FILE_NAME);
      }
    }
  }
  Apply(record);
  return record;
}

bool GameData::HasLocalSave() { return engine::KeyValueStore::Instance().HasKey(FILE_NAME); }

// Local already applies the record it reads, and a snapshot of the maps is what they hold.
GameData GameData::Load() { return Local(); }

void GameData::Load(const GameData& record) {
  std::string text = ToJson(record);
  engine::KeyValueStore::Instance().Apply([&](engine::KeyValueStore::Batch& b) { b.SetString(FILE_NAME, text); });
  Apply(record);
}

void GameData::Save() {
  GameData record = Local();
  std::int64_t now = GameTimer::Now();
  if (record.firstLaunch == 0) record.firstLaunch = now;
  record.lastSave = now;
  std::string text = ToJson(record);
  engine::KeyValueStore::Instance().Apply([&](engine::KeyValueStore::Batch& b) { b.SetString(FILE_NAME, text); });
  Apply(record);
}

std::vector<std::uint8_t> GameData::Serialize() {
  std::string text = ToJson();
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

GameData GameData::FromBytes(std::span<const std::uint8_t> bytes) {
  if (!IsUtf8(bytes)) {
    engine::Debug::LogError("Cannot read data from bytes");
    return GameData();
  }
  if (bytes.empty()) return Local();
  return FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

GameData GameData::FromJson(std::string_view text) {
  std::optional<GameData> record = engine::JsonUtility::FromJson<GameData>(text);
  if (record) return std::move(*record);
  engine::Debug::LogError("Cannot parse data json {0}", text);
  return GameData();
}

std::string GameData::ToJson(const GameData& record) { return engine::JsonUtility::ToJson(record); }

std::string GameData::ToJson() { return ToJson(Local()); }

int GameData::SaveFileLength() { return Utf16Length(ToJson()); }

std::int64_t GameData::FirstLaunch() { return S().firstLaunch; }

void GameData::SetFirstLaunch(std::int64_t ticks) { S().firstLaunch = ticks; }

void GameData::Unload() { S() = Store(); }
