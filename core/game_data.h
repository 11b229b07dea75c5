#pragma once
// The saved-game record. Every value of the player's progress lives in four typed maps in
// memory (integers, floats, texts, 64-bit integers) that the game reads and writes through the
// static accessors; nothing reaches storage until Save, which writes the whole record as one
// JSON text under "save.tz" of the key-value store. The cloud copy is the same text as UTF-8.
//
// Keys are plain names or StringExtensions::GetStableHashString of a name, fixed per value.
// Main thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_timer.h"
#include "core/serializable_array.h"
#include "core/value.h"
#include "core/value_map.h"
#include "engine/log/debug.h"
#include "engine/store/json_utility.h"

class GameData {
 public:
  /// The key-value store key of the saved record.
  static constexpr const char* FILE_NAME = "save.tz";
  /// Where a stored text that cannot be read is kept, so that the next save does not destroy it
  /// (the first backup; later ones are "save.tz.unreadable.1", ".2", ...).
  static constexpr const char* UNREADABLE_FILE_NAME = "save.tz.unreadable";
  /// The key whose backups keep cloud bytes that could not be read.
  static constexpr const char* CLOUD_FILE_NAME = "save.tz.cloud";

  // The record. These six fields, in this order, are its stored form.
  std::vector<IntValue> integers;
  std::vector<FloatValue> floats;
  std::vector<StringValue> strings;
  std::vector<LongValue> longs;
  /// Time of the last save, in ticks (GameTimer::Now).
  std::int64_t lastSave = 0;
  /// Time of the first save ever made on this record, in ticks; 0 = never saved.
  std::int64_t firstLaunch = 0;

  /// The empty record: four empty lists, both times 0.
  GameData() = default;
  /// A copy of source; the empty record when source is null.
  explicit GameData(const GameData* source);
  bool operator==(const GameData&) const = default;

  void Describe(engine::Fields& f);

  /// The value of the first entry of that list with the key, else the default.
  std::int32_t FindInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float FindFloat(std::string_view key, float defaultValue = 0) const;
  std::string FindString(std::string_view key, std::string_view defaultValue = {}) const;
  std::int64_t FindLong(std::string_view key, std::int64_t defaultValue = 0) const;
  /// lastSave minus firstLaunch, in ticks.
  std::int64_t TimeSinceSaveCreated() const { return lastSave - firstLaunch; }
  CalendarTime LastSavedDate() const { return GameTimer::ToCalendarTime(lastSave); }
  CalendarTime FirstLaunchDate() const { return GameTimer::ToCalendarTime(firstLaunch); }

  // --- the maps ---
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetLong(std::string_view key, std::int64_t value);
  /// True when any of the four maps holds the key.
  static bool HasKey(std::string_view key);
  /// Removes the key from the first map that holds it (integer, float, text, 64-bit).
  static void DeleteKey(std::string_view key);
  /// Clears all four maps, then saves (the record keeps its first-launch time).
  static void DeleteAll();
  /// Renames a key in the first map that holds it; an existing new key keeps its own value.
  /// False, changing nothing, when no map holds the old key.
  static bool ChangeKey(std::string_view oldKey, std::string_view newKey);

  static const ValueMap<std::int32_t>& IntValues();
  static const ValueMap<float>& FloatValues();
  static const ValueMap<std::string>& StringValues();
  static const ValueMap<std::int64_t>& LongValues();

  /// A record stored as JSON text under key; the default when the key holds no text, or (with
  /// the error "Cannot get value of key {0}") when the text is not a T.
  template <class T>
  static T Get(std::string_view key, T defaultValue = T{}) {
    std::optional<T> value = TryGet<T>(key);
    return value ? std::move(*value) : std::move(defaultValue);
  }
  /// Stores the record's JSON text with SetString.
  template <class T>
  static void Set(std::string_view key, const T& value) {
    SetString(key, engine::JsonUtility::ToJson(value));
  }
  /// A list stored as {"array":[...]}; the default when no map holds the key or it is no list.
  template <class T>
  static std::vector<T> GetArray(std::string_view key, std::vector<T> defaultValue = {}) {
    if (!HasKey(key)) return defaultValue;
    std::optional<SerializableArray<T>> value = TryGet<SerializableArray<T>>(key);
    return value ? std::move(value->array) : std::move(defaultValue);
  }
  template <class T>
  static void SetArray(std::string_view key, std::vector<T> array) {
    Set(key, SerializableArray<T>(std::move(array)));
  }

  // --- the record and storage ---
  /// The current record: a snapshot of the maps once they are initialised; before that the
  /// stored record (or an empty one), which is then applied to the maps.
  static GameData Local();
  /// True when the key-value store holds "save.tz".
  static bool HasLocalSave();
  /// False when the record was started without a store (it could not be opened): that record
  /// is never stored, and nothing may upload it over another copy. The next start tries again.
  static bool IsStoreAvailable();
  /// Reads the stored record into the maps unless they are initialised (a start-up read); Local
  /// gives the record itself to a caller that wants one.
  static void Load();
  /// Stores the record's text under "save.tz" and applies it to the maps (the cloud copy won).
  static void Load(const GameData& record);
  /// Stamps the current record (first launch once, last save always), stores and applies it.
  static void Save();
  /// UTF-8 bytes of the JSON text of Local, without a byte-order mark.
  static std::vector<std::uint8_t> Serialize();
  /// A record from cloud bytes: Local for zero bytes; an empty record, with the error
  /// "Cannot read data from bytes", when they are not UTF-8.
  static GameData FromBytes(std::span<const std::uint8_t> bytes);
  /// The fallible form of FromBytes for cloud bytes that must never be taken for a record when
  /// unreadable: Local for zero bytes, none (nothing logged; the caller says why) when the
  /// bytes are not UTF-8 or not a record.
  [[nodiscard]] static std::optional<GameData> TryFromBytes(std::span<const std::uint8_t> bytes);
  /// Keeps cloud bytes that could not be read under "save.tz.cloud.unreadable" (later ones
  /// under ".1", ".2", ...), so that nothing the cloud held is lost.
  static void KeepUnreadableCloud(std::span<const std::uint8_t> bytes);
  /// A record from JSON text; an empty record, with the error "Cannot parse data json {0}",
  /// when the text is not a record.
  static GameData FromJson(std::string_view text);
  static std::string ToJson(const GameData& record);
  static std::string ToJson();
  /// Length of the JSON text of Local in UTF-16 code units.
  static int SaveFileLength();
  static std::int64_t FirstLaunch();
  static void SetFirstLaunch(std::int64_t ticks);

  /// Forgets the maps and the applied record, as at the start of the process (tests; a switch
  /// of the key-value store's folder).
  static void Unload();

 private:
  struct SnapshotTag {};
  explicit GameData(SnapshotTag);
  static void Apply(const GameData& record);
  template <class T>
  static std::optional<T> TryGet(std::string_view key) {
    const std::string* text = FindText(key);
    if (!text) return std::nullopt;
    std::optional<T> value = engine::JsonUtility::FromJson<T>(*text);
    if (!value) engine::Debug::LogError("Cannot get value of key {0}", key);
    return value;
  }
  static const std::string* FindText(std::string_view key);
};
