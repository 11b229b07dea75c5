/*
 * Turns a session into JSON lines and back. HeaderLine writes the settings and the starting store,
 * and FrameLine one frame; Read accepts only that layout, header first and then frames numbered
 * without gaps, and stops at the first bad line. Stored values keep their type through the name of
 * their field, and texts go through PutText and GetText so that any bytes come back the same.
 * Snapshot and RestoreStore are the two ends that touch a live store.
 */
#include "apps/drivo/session_record.h"

#include <fstream>
#include <type_traits>

#include "engine/reflect/json.h"

namespace drivo {
namespace {

constexpr const char* kFormat = "record";
constexpr int kVersion = 1;

// Store keys and values are byte strings, JSON texts are UTF-8: a text that would not come back
// unchanged is written in hex under "<field>Bytes".
bool SurvivesJson(const std::string& s) {
  // Tries the real round trip instead of testing for valid UTF-8, so it agrees with whatever the
  // writer and parser do.
  engine::Json back = engine::ParseJson(engine::DumpJson(engine::Json(s)));
  return back.is_string() && back.get_ref<const std::string&>() == s;
}

// Two lowercase digits per byte, high half first: the byte 47 (0x2f) becomes "2f".
std::string Hex(const std::string& s) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(s.size() * 2);
  // The unsigned type matters: as a signed char, a byte from 128 up would give a negative index
  // into digits.
  for (unsigned char c : s) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The inverse of Hex. It takes only the lowercase digits Hex writes; an odd length or any other
// character gives nothing, while an empty text gives an empty string.
std::optional<std::string> FromHex(const std::string& s) {
  auto nibble = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  if (s.size() % 2) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < s.size(); i += 2) {
    int hi = nibble(s[i]), lo = nibble(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Both halves are known to be 0..15 here, so "2f" gives 2 << 4 | 15 = 47.
    out += static_cast<char>(hi << 4 | lo);
  }
  return out;
}

void PutText(engine::Json& entry, const std::string& field, const std::string& s) {
  if (SurvivesJson(s))
    entry[field] = s;
  else
    entry[field + "Bytes"] = Hex(s);
}

// Reads what PutText wrote. The plain field wins when present, and if it is not a string the read
// fails without trying the "Bytes" field.
std::optional<std::string> GetText(const engine::Json& entry, const std::string& field) {
  if (auto it = entry.find(field); it != entry.end())
    return it->is_string() ? std::optional(it->get<std::string>()) : std::nullopt;
  if (auto it = entry.find(field + "Bytes"); it != entry.end() && it->is_string()) return FromHex(it->get<std::string>());
  return std::nullopt;
}

// The field name decides the type, tried as int, float, then string. A "float" field holding 3
// still becomes a float, because is_number accepts integers as well.
std::optional<SessionRecord::StoredValue> ReadStoredValue(const engine::Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto key = GetText(entry, "key");
  if (!key) return std::nullopt;
  if (auto it = entry.find("int"); it != entry.end() && it->is_number_integer())
    return SessionRecord::StoredValue{*key, it->get<int>()};
  if (auto it = entry.find("float"); it != entry.end() && it->is_number())
    return SessionRecord::StoredValue{*key, it->get<float>()};
  if (auto text = GetText(entry, "string")) return SessionRecord::StoredValue{*key, *text};
  return std::nullopt;
}

// A state hash is exactly 16 lowercase hex digits; uppercase is refused, so equal hashes are also
// equal as text.
bool IsHash(const engine::Json& j) {
  if (!j.is_string() || j.get_ref<const std::string&>().size() != 16) return false;
  for (char c : j.get_ref<const std::string&>())
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::vector<SessionRecord::StoredValue> SessionRecord::Snapshot(const engine::KeyValueStore& store) {
  std::vector<StoredValue> out;
  // The value is generic because ForEach hands over each stored type; the variant in StoredValue
  // keeps which one it was.
  store.ForEach([&](const std::string& key, const auto& value) { out.emplace_back(key, value); });
  return out;
}

bool SessionRecord::RestoreStore(engine::KeyValueStore& target) const {
  // All values go into one batch, so the store takes them as a single change and its result is
  // returned as is.
  return target.Apply([&](engine::KeyValueStore::Batch& batch) {
    // Not a structured binding: clang 14 (the fuzz build) refuses to capture one.
    for (const auto& entry : store) {
      const std::string& key = entry.first;
      std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The choice is made at compile time, once per variant type, so an int goes back
            // through SetInt and never turns into a float or a string.
            if constexpr (std::is_same_v<V, int>) batch.SetInt(key, v);
            else if constexpr (std::is_same_v<V, float>) batch.SetFloat(key, v);
            else batch.SetString(key, v);
          },
          entry.second);
    }
  });
}

std::string SessionRecord::HeaderLine() const {
  engine::Json values = engine::Json::array();
  for (const auto& [key, value] : store) {
    engine::Json entry = engine::Json::object();
    PutText(entry, "key", key);
    // These field names are the type tags ReadStoredValue looks for; change both together.
    if (const int* i = std::get_if<int>(&value)) entry["int"] = *i;
    else if (const float* f = std::get_if<float>(&value)) entry["float"] = engine::JsonFloat(*f);
    else PutText(entry, "string", std::get<std::string>(value));
    values.push_back(std::move(entry));
  }
  engine::Json header = {{"drivo", kFormat},
                         {"version", kVersion},
                         {"seed", seed},
                         {"fps", engine::JsonFloat(frameRate)},
                         {"seconds", engine::JsonFloat(seconds)},
                         {"clock", clock},
                         {"store", std::move(values)}};
  return engine::DumpJson(header);
}

std::string SessionRecord::FrameLine(int frame, const Frame& f) {
  engine::Json line = {{"frame", frame}};
  // A frame without input leaves the field out, and Read then keeps the default FrameInput, so
  // both forms mean the same.
  if (!f.input.empty()) line["input"] = f.input.ToJson();
  line["hash"] = f.hash;
  return engine::DumpJson(line);
}

// Checks each line before using it and fills a local record, so a failure returns nothing instead
// of a half-read session. Blank lines are refused as well, since they do not parse to an object.
std::optional<SessionRecord> SessionRecord::Read(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return error = "cannot open the file", std::nullopt;
  SessionRecord record;
  std::string text;
  int lineNumber = 0;
  // Reads lineNumber by reference, so the message names the line being read at the time of the
  // call.
  auto bad = [&](const std::string& what) {
    error = "line " + std::to_string(lineNumber) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(in, text)) {
    ++lineNumber;
    engine::Json line = engine::ParseJson(text);
    if (line.is_discarded() || !line.is_object()) return bad("not a JSON record");
    if (lineNumber == 1) {
      auto format = line.find("drivo"), version = line.find("version");
      if (format == line.end() || *format != kFormat) return bad("not a drivo record");
      if (version == line.end() || *version != kVersion) return bad("unknown record version");
      auto seed = line.find("seed"), fps = line.find("fps"), seconds = line.find("seconds"), store = line.find("store");
      if (seed == line.end() || !seed->is_number_integer()) return bad("no seed");
      // The range is tested in negated form, so a value that compares false with everything, such
      // as NaN, is refused too.
      if (fps == line.end() || !fps->is_number() || !(fps->get<float>() >= 1 && fps->get<float>() <= 1000))
        return bad("no frame rate (1..1000)");
      if (seconds == line.end() || !seconds->is_number() || !(seconds->get<float>() > 0 && seconds->get<float>() < 1e7f))
        return bad("no run length");
      if (store == line.end() || !store->is_array()) return bad("no store");
      // Records made before the clock was kept start at tick 0.
      if (auto clock = line.find("clock"); clock != line.end()) {
        if (!clock->is_number_integer()) return bad("no calendar time");
        record.clock = clock->get<std::int64_t>();
      }
      record.seed = seed->get<int>();
      record.frameRate = fps->get<float>();
      record.seconds = seconds->get<float>();
      for (const auto& entry : *store) {
        auto value = ReadStoredValue(entry);
        // The number is the zero-based index of the entry: if the first two were read, a bad third
        // is reported as stored value 2.
        if (!value) return bad("stored value " + std::to_string(record.store.size()) + " is malformed");
        record.store.push_back(std::move(*value));
      }
      // The first line is only the header; the checks below are for frame lines.
      continue;
    }
    // Frame numbers start at 1 and follow the lines: after four frames the next must be 5, so a
    // missing, repeated or swapped line is caught here.
    const int expected = static_cast<int>(record.frames.size()) + 1;
    auto frame = line.find("frame");
    if (frame == line.end() || !frame->is_number_integer() || frame->get<int>() != expected)
      return bad("expected frame " + std::to_string(expected));
    auto hash = line.find("hash");
    if (hash == line.end() || !IsHash(*hash)) return bad("no hash");
    Frame f;
    f.hash = hash->get<std::string>();
    if (auto input = line.find("input"); input != line.end()) {
      std::string why;
      auto parsed = FrameInput::FromJson(*input, why);
      // The reason comes from FrameInput; bad only puts the line number before it.
      if (!parsed) return bad(why);
      f.input = std::move(*parsed);
    }
    record.frames.push_back(std::move(f));
  }
  // Reached with 0 only if no line was read at all. A file with just a header is a valid record
  // without frames.
  if (lineNumber == 0) return error = "the file is empty", std::nullopt;
  return record;
}

}  // namespace drivo
