#include "core/game_data.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <system_error>
#include <utility>

#include "engine/reflect/json_sax.h"
#include "engine/store/key_value_store.h"
#include "engine/text/utf8.h"

namespace {

using namespace std::string_view_literals;

struct Store {
  ValueMap<std::int32_t> ints;
  ValueMap<float> floats;
  ValueMap<std::string> strings;
  ValueMap<std::int64_t> longs;
  std::int64_t date = 0;
  std::int64_t firstLaunch = 0;
  bool initialized = false;
  bool storeAvailable = true;  // the record was read from a store (else it is never stored)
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
  map.ForEach([&](std::string_view key, const V& value) { out.emplace_back(std::string(key), value); });
}

enum Kind { kInts, kFloats, kStrings, kLongs, kKinds };
constexpr std::string_view kListNames[kKinds] = {"integers", "floats", "strings", "longs"};
constexpr const char* kKindNames[kKinds] = {"integer", "float", "text", "64-bit"};

// The game never writes a key twice into one list; a hand-edited or merged record might.
// Loading must not fail on it: the last entry wins.
void WarnTwice(Kind kind, std::string_view key) {
  engine::Debug::LogWarning("Saved game lists the {0} key \"{1}\" twice; the last entry is kept", kKindNames[kind],
                            key);
}

template <class T, class V>
void Fill(ValueMap<V>& map, const std::vector<T>& list, Kind kind) {
  map.Clear();
  map.Reserve(list.size());
  for (const auto& e : list) {
    if (map.Contains(e.key)) WarnTwice(kind, e.key);
    map.Set(e.key, e.value);
  }
}

// --- the record's text, written and read without a JSON tree ---

// The four lists of a record, as maps (the live record) or as lists (a record value).
template <class V>
struct MapEntries {
  const ValueMap<V>& map;
  template <class Fn>
  void ForEach(Fn&& fn) const {
    map.ForEach(fn);
  }
};
template <class T>
struct ListEntries {
  const std::vector<T>& list;
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& e : list) fn(e.key, e.value);
  }
};

void AppendValue(std::string& out, std::int64_t v) { engine::AppendJsonInt(out, v); }
void AppendValue(std::string& out, std::int32_t v) { engine::AppendJsonInt(out, v); }
void AppendValue(std::string& out, const std::string& v) { engine::AppendJsonString(out, v); }
void AppendValue(std::string& out, float v) {
  if (!std::isfinite(v)) {
    engine::Debug::LogWarning("A non-finite number is written as 0 ({0})", "value");
    out += "0.0";
    return;
  }
  engine::AppendJsonFloat(out, v);
}

template <class Entries>
void AppendList(std::string& out, const char* name, const Entries& entries) {
  out += '"';
  out += name;
  out += "\":["sv;
  bool first = true;
  entries.ForEach([&](std::string_view key, const auto& value) {
    out += first ? "{\"key\":"sv : ",{\"key\":"sv;
    first = false;
    engine::AppendJsonString(out, key);
    out += ",\"value\":"sv;
    AppendValue(out, value);
    out += '}';
  });
  out += "],"sv;
}

// The stored text, byte for byte what the described fields give through JsonUtility.
template <class I, class F, class S, class L>
std::string RecordText(const I& ints, const F& floats, const S& strings, const L& longs, std::int64_t lastSave,
                       std::int64_t firstLaunch) {
  static std::size_t lastSize = 0;  // the text seldom changes size much between saves
  std::string out;
  out.reserve(lastSize + lastSize / 8 + 256);
  out += '{';
  AppendList(out, "integers", ints);
  AppendList(out, "floats", floats);
  AppendList(out, "strings", strings);
  AppendList(out, "longs", longs);
  out += "\"lastSave\":"sv;
  engine::AppendJsonInt(out, lastSave);
  out += ",\"firstLaunch\":"sv;
  engine::AppendJsonInt(out, firstLaunch);
  out += '}';
  lastSize = out.size();
  return out;
}


// Where read entries go: maps like the live ones (a key listed twice: the last entry wins,
// warned about once the record is known good) or a record's lists (kept as written).
struct MapSink {
  ValueMap<std::int32_t> ints;
  ValueMap<float> floats;
  ValueMap<std::string> strings;
  ValueMap<std::int64_t> longs;
  std::vector<std::pair<Kind, std::string>> duplicates;

  template <class V>
  void Put(Kind kind, ValueMap<V>& map, std::string_view key, V&& value) {
    if (!map.Set(key, std::move(value))) duplicates.emplace_back(kind, std::string(key));
  }
  void Clear(Kind kind) {
    switch (kind) {
      case kInts: ints.Clear(); break;
      case kFloats: floats.Clear(); break;
      case kStrings: strings.Clear(); break;
      default: longs.Clear(); break;
    }
    std::erase_if(duplicates, [&](const auto& d) { return d.first == kind; });
    pending_.clear();
    pendingKeyBytes_ = 0;
  }
  void Add(Kind kind, std::string_view key, std::int64_t i, float f, std::string_view text) {
    switch (kind) {
      case kInts: Put(kind, ints, key, static_cast<std::int32_t>(i)); break;
      case kFloats: Put(kind, floats, key, std::move(f)); break;
      case kStrings: Put(kind, strings, key, std::string(text)); break;
      default: Put(kind, longs, key, std::move(i)); break;
    }
  }

  // The written form's reader gathers a list's entries (keys that stay valid while it reads) and
  // puts them into the map at the list's end, reserved once to their number.
  void Gather(Kind kind, std::string_view key, std::int64_t i, float f, std::string_view text) {
    pending_.push_back({key, i, f, kind == kStrings ? std::string(text) : std::string()});
    pendingKeyBytes_ += key.size();
  }
  void EndList(Kind kind) {
    switch (kind) {
      case kInts: Flush(kind, ints, [](Pending& e) { return static_cast<std::int32_t>(e.i); }); break;
      case kFloats: Flush(kind, floats, [](Pending& e) { return e.f; }); break;
      case kStrings: Flush(kind, strings, [](Pending& e) { return std::move(e.text); }); break;
      default: Flush(kind, longs, [](Pending& e) { return e.i; }); break;
    }
  }

 private:
  struct Pending {
    std::string_view key;
    std::int64_t i;
    float f;
    std::string text;
  };
  template <class V, class Fn>
  void Flush(Kind kind, ValueMap<V>& map, Fn value) {
    map.Reserve(map.Count() + pending_.size(), pendingKeyBytes_);
    for (Pending& e : pending_) Put(kind, map, e.key, value(e));
    pending_.clear();
    pendingKeyBytes_ = 0;
  }
  std::vector<Pending> pending_;
  std::size_t pendingKeyBytes_ = 0;
};

struct ListSink {
  GameData& record;
  void Clear(Kind kind) {
    switch (kind) {
      case kInts: record.integers.clear(); break;
      case kFloats: record.floats.clear(); break;
      case kStrings: record.strings.clear(); break;
      default: record.longs.clear(); break;
    }
  }
  void Add(Kind kind, std::string_view key, std::int64_t i, float f, std::string_view text) {
    switch (kind) {
      case kInts: record.integers.emplace_back(std::string(key), static_cast<std::int32_t>(i)); break;
      case kFloats: record.floats.emplace_back(std::string(key), f); break;
      case kStrings: record.strings.emplace_back(std::string(key), std::string(text)); break;
      default: record.longs.emplace_back(std::string(key), i); break;
    }
  }
  void Gather(Kind kind, std::string_view key, std::int64_t i, float f, std::string_view text) {
    Add(kind, key, i, f, text);
  }
  void EndList(Kind) {}
};

// One pass over the text that reads the record's shape straight into a sink, by the rules of
// the described fields: a field given twice counts as its last value; a wrong type, a number
// out of range or malformed text refuses the whole record.
template <class Sink>
class RecordReader final : public engine::JsonSax {
 public:
  explicit RecordReader(Sink& sink) : sink_(sink) {}

  std::int64_t lastSave = 0;
  std::int64_t firstLaunch = 0;
  bool tooDeep = false;

  /// Back to the start, for a second reading of the same text.
  void Reset() {
    for (int k = 0; k < kKinds; ++k) sink_.Clear(static_cast<Kind>(k));
    lastSave = firstLaunch = 0;
    tooDeep = false;
    at_ = At::Start;
    field_ = Field::Other;
    depth_ = skip_ = 0;
    for (bool& e : listError_) e = false;
    timeError_[0] = timeError_[1] = false;
  }

  bool Good() const {
    for (bool e : listError_)
      if (e) return false;
    return !timeError_[0] && !timeError_[1];
  }

  // The library's event interface.
  bool null() override { return Scalar(Token::Null); }
  bool boolean(bool v) override {
    int_ = v ? 1 : 0;
    return Scalar(Token::Bool);
  }
  bool number_integer(std::int64_t v) override {
    int_ = v;
    number_ = static_cast<double>(v);
    return Scalar(Token::Integer);
  }
  bool number_unsigned(std::uint64_t v) override {
    number_ = static_cast<double>(v);
    if (v > static_cast<std::uint64_t>(INT64_MAX)) return Scalar(Token::HugeInteger);
    int_ = static_cast<std::int64_t>(v);
    return Scalar(Token::Integer);
  }
  bool number_float(double v, const std::string&) override {
    number_ = v;
    return Scalar(Token::Float);
  }
  bool string(std::string& v) override {
    text_ = &v;
    return Scalar(Token::String);
  }
  bool binary(binary_t&) override { return Scalar(Token::Null); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& k) override {
    if (skip_ > 0) return true;
    std::string_view name = k;
    if (at_ == At::Record) {
      field_ = Field::Other;
      for (int i = 0; i < kKinds; ++i)
        if (name == kListNames[i]) field_ = static_cast<Field>(i);
      if (name == "lastSave"sv) field_ = Field::LastSave;
      if (name == "firstLaunch"sv) field_ = Field::FirstLaunch;
    } else {
      entryField_ = name == "key"sv ? EntryField::Key : name == "value"sv ? EntryField::Value : EntryField::Other;
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  enum class Token { Null, Bool, Integer, HugeInteger, Float, String };
  enum class At { Start, Record, List, Entry, Done };
  enum class Field { Ints, Floats, Strings, Longs, LastSave, FirstLaunch, Other };
  enum class EntryField { Key, Value, Other };

  // The integer rule of described fields: integers, whole floats within 64 bits, booleans.
  bool ReadInt(Token t, std::int64_t& out) const {
    switch (t) {
      case Token::Integer:
      case Token::Bool: out = int_; return true;
      case Token::Float:
        if (std::isfinite(number_) && std::floor(number_) == number_ && std::fabs(number_) < 9.2e18) {
          out = static_cast<std::int64_t>(number_);
          return true;
        }
        return false;
      default: return false;
    }
  }

  // A value inside an entry; false when it does not fit its list.
  bool EntryValue(Token t) {
    switch (kind_) {
      case kInts: return ReadInt(t, entryInt_) && entryInt_ >= INT32_MIN && entryInt_ <= INT32_MAX;
      case kLongs: return ReadInt(t, entryInt_);
      case kFloats:
        return (t == Token::Integer || t == Token::HugeInteger || t == Token::Float) &&
               engine::FloatFromJson(number_, entryFloat_);
      default:
        if (t == Token::String) {
          entryText_.assign(*text_);
          return true;
        }
        if (t == Token::Null) {
          entryText_.clear();
          return true;
        }
        return false;
    }
  }

  bool Scalar(Token t) {
    if (skip_ > 0) return true;
    switch (at_) {
      case At::Start: return false;  // not a record
      case At::Record:
        if (field_ <= Field::Longs) {
          Kind kind = static_cast<Kind>(field_);
          sink_.Clear(kind);
          listError_[kind] = t != Token::Null;
        } else if (field_ != Field::Other) {
          int which = field_ == Field::LastSave ? 0 : 1;
          std::int64_t v = 0;
          timeError_[which] = !ReadInt(t, v);
          if (!timeError_[which]) (which == 0 ? lastSave : firstLaunch) = v;
        }
        return true;
      case At::List:
        if (t == Token::Null)  // a null entry reads as an empty one
          sink_.Add(kind_, {}, 0, 0.0f, {});
        else
          listError_[kind_] = true;
        return true;
      case At::Entry:
        if (entryField_ == EntryField::Key) {
          keyError_ = !(t == Token::String || t == Token::Null);
          if (t == Token::String) entryKey_.assign(*text_);
          if (t == Token::Null) entryKey_.clear();
        } else if (entryField_ == EntryField::Value) {
          valueError_ = !EntryValue(t);
        }
        return true;
      case At::Done: return false;
    }
    return false;
  }

  bool Open(bool object) {
    if (++depth_ > engine::kMaxJsonDepth) {
      tooDeep = true;
      return false;
    }
    if (skip_ > 0) {
      ++skip_;
      return true;
    }
    switch (at_) {
      case At::Start:
        if (!object) return false;
        at_ = At::Record;
        return true;
      case At::Record:
        if (field_ <= Field::Longs) {
          kind_ = static_cast<Kind>(field_);
          sink_.Clear(kind_);
          listError_[kind_] = object;
          if (!object) {
            at_ = At::List;
            return true;
          }
        } else if (field_ != Field::Other) {
          timeError_[field_ == Field::LastSave ? 0 : 1] = true;
        }
        skip_ = 1;
        return true;
      case At::List:
        if (!object) {
          listError_[kind_] = true;
          skip_ = 1;
          return true;
        }
        at_ = At::Entry;
        entryField_ = EntryField::Other;
        entryKey_.clear();
        entryText_.clear();
        entryInt_ = 0;
        entryFloat_ = 0;
        keyError_ = valueError_ = false;
        return true;
      case At::Entry:
        if (entryField_ == EntryField::Key) keyError_ = true;
        if (entryField_ == EntryField::Value) valueError_ = true;
        skip_ = 1;
        return true;
      case At::Done: return false;
    }
    return false;
  }

  bool Close() {
    --depth_;
    if (skip_ > 0) {
      --skip_;
      return true;
    }
    switch (at_) {
      case At::Record: at_ = At::Done; break;
      case At::List: at_ = At::Record; break;
      case At::Entry:
        if (keyError_ || valueError_)
          listError_[kind_] = true;
        else
          sink_.Add(kind_, entryKey_, entryInt_, entryFloat_, entryText_);
        at_ = At::List;
        break;
      default: break;
    }
    return true;
  }

  Sink& sink_;
  At at_ = At::Start;
  Field field_ = Field::Other;
  EntryField entryField_ = EntryField::Other;
  Kind kind_ = kInts;
  std::size_t depth_ = 0;
  std::size_t skip_ = 0;  // open containers of a value that is passed over
  bool listError_[kKinds] = {};
  bool timeError_[2] = {};
  // The current scalar.
  std::int64_t int_ = 0;
  double number_ = 0;
  std::string* text_ = nullptr;
  // The entry being read.
  std::string entryKey_;
  std::string entryText_;
  std::int64_t entryInt_ = 0;
  float entryFloat_ = 0;
  bool keyError_ = false;
  bool valueError_ = false;
};

// The text exactly as RecordText writes it, read straight into a sink with no events: what
// every start finds. Any other form (spaces, another order of fields, \u escapes, a number
// written another way, a value the event reader would refuse) stops it with false, the sink
// half filled, for the event reader to read the text from the start by the same rules.
template <class Sink>
class WrittenRecordReader {
 public:
  WrittenRecordReader(std::string_view text, Sink& sink)
      : p_(reinterpret_cast<const unsigned char*>(text.data())), end_(p_ + text.size()), sink_(sink) {}

  bool Run(std::int64_t& lastSave, std::int64_t& firstLaunch) {
    if (!Literal("{"sv)) return false;
    for (int k = 0; k < kKinds; ++k) {
      if (!Literal("\""sv) || !Literal(kListNames[k]) || !Literal("\":["sv) || !List(static_cast<Kind>(k)) ||
          !Literal(","sv))
        return false;
    }
    std::int64_t saved = 0, first = 0;
    if (!Literal("\"lastSave\":"sv) || !Int(saved) || !Literal(",\"firstLaunch\":"sv) || !Int(first) ||
        !Literal("}"sv) || p_ != end_)
      return false;
    lastSave = saved;
    firstLaunch = first;
    return true;
  }

 private:
  bool Literal(std::string_view s) {
    if (static_cast<std::size_t>(end_ - p_) < s.size() || std::memcmp(p_, s.data(), s.size()) != 0) return false;
    p_ += s.size();
    return true;
  }

  bool List(Kind kind) {
    if (Literal("]"sv)) return Ended(kind);
    for (;;) {
      std::string_view key, text;
      std::int64_t i = 0;
      float f = 0;
      if (!Literal("{\"key\":\""sv) || !String(key, keyBuffer_) || !Literal(",\"value\":"sv)) return false;
      if (key.data() == keyBuffer_.data()) key = unescapedKeys_.emplace_back(key);  // kept while the sink gathers
      switch (kind) {
        case kInts:
          if (!Int(i) || i < INT32_MIN || i > INT32_MAX) return false;
          break;
        case kFloats:
          if (!Float(f)) return false;
          break;
        case kStrings:
          if (!Literal("\""sv) || !String(text, textBuffer_)) return false;
          break;
        default:
          if (!Int(i)) return false;
          break;
      }
      if (!Literal("}"sv)) return false;
      sink_.Gather(kind, key, i, f, text);
      if (Literal("]"sv)) return Ended(kind);
      if (!Literal(","sv)) return false;
    }
  }

  bool Ended(Kind kind) {
    sink_.EndList(kind);
    return true;
  }

  // The rest of a string after its opening quote: a view of the text itself, or of buffer
  // when it holds escapes.
  bool String(std::string_view& out, std::string& buffer) {
    bool escapes = false;
    const unsigned char* close = engine::ScanJsonString(p_, end_, escapes);
    if (!close) return false;
    const char* from = reinterpret_cast<const char*>(p_);
    const char* to = reinterpret_cast<const char*>(close);
    if (escapes) {
      engine::UnescapeJsonString(from, to, buffer);
      out = buffer;
    } else {
      out = std::string_view(from, static_cast<std::size_t>(to - from));
    }
    p_ = close + 1;
    return true;
  }

  // A number span; false unless it is well formed.
  bool Number(const char*& first, const char*& last, bool& fraction) {
    const unsigned char* stop = engine::ScanJsonNumber(p_, end_, fraction);
    if (!stop) return false;
    first = reinterpret_cast<const char*>(p_);
    last = reinterpret_cast<const char*>(stop);
    p_ = stop;
    return true;
  }

  // An integer written as one (no fraction, no exponent) within 64 bits.
  bool Int(std::int64_t& out) {
    const char *first, *last;
    bool fraction;
    return Number(first, last, fraction) && !fraction && IntOf(first, last, out);
  }

  // A float as the event reader takes it: the double of the number's text, then the float rule.
  bool Float(float& out) {
    const char *first, *last;
    bool fraction;
    if (!Number(first, last, fraction)) return false;
    double d = 0;
    if (fraction) {
      auto r = std::from_chars(first, last, d);
      if (r.ec != std::errc() || r.ptr != last) return false;
    } else {
      std::int64_t i = 0;
      if (!IntOf(first, last, i)) return false;
      d = static_cast<double>(i);
    }
    return engine::FloatFromJson(d, out);
  }

  static bool IntOf(const char* first, const char* last, std::int64_t& out) {
    if (last - first <= 18) {  // cannot overflow: summed directly
      bool negative = *first == '-';
      std::int64_t v = 0;
      for (const char* c = first + (negative ? 1 : 0); c < last; ++c) v = v * 10 + (*c - '0');
      out = negative ? -v : v;
      return true;
    }
    auto r = std::from_chars(first, last, out);
    return r.ec == std::errc() && r.ptr == last;
  }

  const unsigned char* p_;
  const unsigned char* end_;
  Sink& sink_;
  std::string keyBuffer_;
  std::string textBuffer_;
  std::deque<std::string> unescapedKeys_;  // keys with escapes, whose views the sink holds
};

// Reads text into the sink; false when it is not a record (the sink then means nothing).
template <class Sink>
bool ReadRecordText(std::string_view text, Sink& sink, std::int64_t& lastSave, std::int64_t& firstLaunch) {
  if (WrittenRecordReader<Sink>(text, sink).Run(lastSave, firstLaunch)) return true;
  RecordReader<Sink> reader(sink);
  reader.Reset();  // the sink as the event reader starts it
  bool parsed = engine::SaxParseJson(text, reader, [&] { reader.Reset(); });
  if (reader.tooDeep) engine::LogJsonTooDeep();
  if (!parsed || !reader.Good()) return false;
  lastSave = reader.lastSave;
  firstLaunch = reader.firstLaunch;
  return true;
}

std::optional<GameData> ParseRecord(std::string_view text) {
  GameData record;
  ListSink sink{record};
  if (!ReadRecordText(text, sink, record.lastSave, record.firstLaunch)) return std::nullopt;
  return record;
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
void ReadStoredRecord();

// A value read or written before the record was loaded would otherwise be read from empty maps
// and then lost when the first save applies the stored record over them: load it first.
Store& Ready() {
  if (!S().initialized) ReadStoredRecord();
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
  Fill(s.ints, record.integers, kInts);
  Fill(s.floats, record.floats, kFloats);
  Fill(s.strings, record.strings, kStrings);
  Fill(s.longs, record.longs, kLongs);
  s.date = record.lastSave;
  s.firstLaunch = record.firstLaunch;
  s.initialized = true;
}

namespace {
// Reads "save.tz" into the maps. A text that cannot be read leaves them empty and is put under
// the store's keeping, so that whatever replaces it first copies it to a backup key.
void ReadStoredRecord() {
  auto& store = engine::KeyValueStore::Instance();
  Store fresh;
  fresh.storeAvailable = store.IsPersistent();
  if (!fresh.storeAvailable)
    engine::Debug::LogError("The saved game cannot be reached; playing from an empty record that is not stored");
  if (store.HasKey(GameData::FILE_NAME)) {
    const std::string* text = store.FindString(GameData::FILE_NAME);
    std::string_view stored = text ? std::string_view(*text) : std::string_view();
    MapSink sink;
    if (ReadRecordText(stored, sink, fresh.date, fresh.firstLaunch)) {
      for (const auto& [kind, key] : sink.duplicates) WarnTwice(kind, key);
      fresh.ints = std::move(sink.ints);
      fresh.floats = std::move(sink.floats);
      fresh.strings = std::move(sink.strings);
      fresh.longs = std::move(sink.longs);
    } else {
      engine::Debug::LogError("Cannot parse data json {0}", stored);
      fresh.date = fresh.firstLaunch = 0;
      store.KeepUnreadable(GameData::FILE_NAME);
    }
  }
  fresh.initialized = true;
  S() = std::move(fresh);
}

// Stores the record's text, unless the record was started without a store: a store that
// comes back later in the run still holds the real record, which an empty one must not replace.
void StoreText(const std::string& text) {
  if (!S().storeAvailable) return;
  engine::KeyValueStore::Instance().Apply(
      [&](engine::KeyValueStore::Batch& b) { b.SetString(GameData::FILE_NAME, text); });
}
}  // namespace

GameData GameData::Local() {
  if (!S().initialized) ReadStoredRecord();
  return GameData(SnapshotTag{});
}

bool GameData::HasLocalSave() { return engine::KeyValueStore::Instance().HasKey(FILE_NAME); }

bool GameData::IsStoreAvailable() { return Ready().storeAvailable; }

void GameData::Load() { Ready(); }

void GameData::Load(const GameData& record) {
  Ready();  // the stored text is examined (and kept if unreadable) before it is replaced
  StoreText(ToJson(record));
  Apply(record);
}

void GameData::Save() {
  Store& s = Ready();
  std::int64_t now = GameTimer::Now();
  if (s.firstLaunch == 0) s.firstLaunch = now;
  s.date = now;
  StoreText(ToJson());
}

std::vector<std::uint8_t> GameData::Serialize() {
  std::string text = ToJson();
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

GameData GameData::FromBytes(std::span<const std::uint8_t> bytes) {
  if (!engine::IsValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    engine::Debug::LogError("Cannot read data from bytes");
    return GameData();
  }
  if (bytes.empty()) return Local();
  return FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<GameData> GameData::TryFromBytes(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!engine::IsValidUtf8(text)) return std::nullopt;
  if (bytes.empty()) return Local();
  return ParseRecord(text);
}

void GameData::KeepUnreadableCloud(std::span<const std::uint8_t> bytes) {
  auto& store = engine::KeyValueStore::Instance();
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The store's own backup rule: the bytes go to the first free backup key unless one holds them.
  store.Apply([&](engine::KeyValueStore::Batch& b) { b.SetString(CLOUD_FILE_NAME, text); });
  store.KeepUnreadable(CLOUD_FILE_NAME);
  store.Apply([&](engine::KeyValueStore::Batch& b) { b.DeleteKey(CLOUD_FILE_NAME); });
}

GameData GameData::FromJson(std::string_view text) {
  std::optional<GameData> record = ParseRecord(text);
  if (record) return std::move(*record);
  engine::Debug::LogError("Cannot parse data json {0}", text);
  return GameData();
}

std::string GameData::ToJson(const GameData& record) {
  return RecordText(ListEntries<IntValue>{record.integers}, ListEntries<FloatValue>{record.floats},
                    ListEntries<StringValue>{record.strings}, ListEntries<LongValue>{record.longs}, record.lastSave,
                    record.firstLaunch);
}

std::string GameData::ToJson() {
  const Store& s = Ready();
  return RecordText(MapEntries<std::int32_t>{s.ints}, MapEntries<float>{s.floats}, MapEntries<std::string>{s.strings},
                    MapEntries<std::int64_t>{s.longs}, s.date, s.firstLaunch);
}

int GameData::SaveFileLength() { return engine::Utf16Length(ToJson()); }

std::int64_t GameData::FirstLaunch() { return S().firstLaunch; }

void GameData::SetFirstLaunch(std::int64_t ticks) { S().firstLaunch = ticks; }

void GameData::Unload() { S() = Store(); }
