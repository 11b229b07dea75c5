/*
 * Moves described fields between C++ records and JSON trees. A record's Describe calls the same
 * Fields methods in both directions: the reader finds each value with Take and the writer makes
 * its slot with Put, both working on the innermost entry of a scope stack that Begin and End calls
 * push and pop. The reader also remembers the step to the value last taken, from which error paths
 * are built. References may be queued in the ReadContext while reading, and then stay unassigned
 * until ResolvePending is called.
 */
#include "engine/reflect/json_fields.h"

#include <cmath>
#include <string_view>

#include "engine/log/debug.h"

namespace engine {
namespace {
// A function-local static is built on first use, so a loader can be installed during static
// initialisation in another source file, whatever the order.
std::function<Object*(std::type_index, std::string_view)>& DefaultLoader() {
  static std::function<Object*(std::type_index, std::string_view)> loader;
  return loader;
}
}  // namespace

void SetDefaultAssetLoader(std::function<Object*(std::type_index, std::string_view)> loader) {
  DefaultLoader() = std::move(loader);
}

// Gives null when no loader is installed, which JsonReader::Asset reports as a missing asset.
Object* LoadAssetByDefault(std::type_index type, std::string_view name) {
  return DefaultLoader() ? DefaultLoader()(type, name) : nullptr;
}

void ReadContext::Report(const std::string& where, const std::string& message) {
  // ReadRecord compares this count before and after reading to decide its result, so every fault
  // must pass through here to make a read fail.
  ++errors;
  Debug::LogError("{0}: {1}: {2}", file.empty() ? std::string("<text>") : file, where.empty() ? "/" : where,
                  message);
}

void ReadContext::ResolvePending() {
  // The list is moved out first, so an assign that queues another reference cannot upset the loop;
  // such an entry waits in pending for the next call. Faults found here come after ReadRecord has
  // returned, so callers that need them must look at errors again.
  auto list = std::move(pending);
  pending.clear();
  for (auto& p : list) {
    Object* target = findObject ? findObject(p.path) : nullptr;
    if (!target) {
      Report(p.where, "dangling reference \"" + p.path + "\"");
      continue;
    }
    if (!p.assign(target)) Report(p.where, "reference \"" + p.path + "\" has the wrong type");
  }
}

// ---------------------------------------------------------------------------------------------

JsonReader::JsonReader(const Json& record, ReadContext& context, std::string path)
    : Fields(Mode::Read), base_(std::move(path)), context_(context) {
  // The root scope is not marked as a list even when the record is an array. A null name then
  // yields the record itself, so BeginList(nullptr) can open a top-level array.
  scopes_.push_back({&record, {}});
}

void JsonReader::AppendStep(std::string& path, const Step& step) {
  if (step.inList) {
    path += '/';
    path += std::to_string(step.index);
  } else if (step.name) {
    path += '/';
    path += step.name;
  }
}

std::string JsonReader::TakenPath() const {
  std::string path = base_;
  // Starts at 1 because base_ already stands for the root. For /inners/1/level the scopes give
  // inners and 1, and taken_ gives level.
  for (std::size_t i = 1; i < scopes_.size(); ++i) AppendStep(path, scopes_[i].step);
  AppendStep(path, taken_);
  return path;
}

// Returns null only for an absent value. An explicit JSON null comes back as a node, and each
// caller decides what it means: String clears, BeginRecord skips silently, Int reports a type
// error.
const Json* JsonReader::Take(const char* name) {
  Scope& s = scopes_.back();
  if (s.list) {
    taken_ = {nullptr, s.next, true};
    if (!s.node->is_array() || s.next >= s.node->size()) {
      // The position moves on even past the end, so that Error, which looks one back, still names
      // the element just asked for.
      ++s.next;
      return nullptr;
    }
    return &(*s.node)[s.next++];
  }
  taken_ = {name, 0, false};
  if (!name) return s.node;
  if (!s.node->is_object() || IsReservedKey(name)) return nullptr;
  auto it = s.node->find(name);
  return it == s.node->end() ? nullptr : &*it;
}

void JsonReader::TypeError(const char* expected) { Report(std::string("expected ") + expected); }

void JsonReader::Error(const char* name, const std::string& message) {
  // The field just read: in a list, the element before the next one.
  const Scope& s = scopes_.back();
  // The step is rebuilt because reading a nested value leaves taken_ pointing inside it. After
  // element 2 is read, next is 3, so the path ends in /2.
  taken_ = s.list ? Step{nullptr, s.next > 0 ? s.next - 1 : 0, true} : Step{name, 0, false};
  Report(message);
}

bool JsonReader::Has(const char* name) {
  const Scope& s = scopes_.back();
  // In a list this asks whether another element is left, without moving to it.
  if (s.list) return s.node->is_array() && s.next < s.node->size();
  return name && s.node->is_object() && !IsReservedKey(name) && s.node->contains(name);
}

bool JsonReader::IsReservedKey(const char* name) const {
  // Only the root scope is affected; a "type" field in a nested record reads as usual.
  return typeKeyReserved_ && scopes_.size() == 1 && std::string_view(name) == "type";
}

void JsonReader::Bool(const char* name, bool& v) {
  const Json* j = Take(name);
  if (!j) return;
  if (j->is_boolean())
    v = j->get<bool>();
  else if (j->is_number_integer())
    v = j->get<std::int64_t>() != 0;
  else
    TypeError("a boolean");
}

void JsonReader::Int(const char* name, std::int64_t& v) {
  const Json* j = Take(name);
  if (!j) return;
  if (j->is_number_integer()) {
    // An unsigned value above INT64_MAX would turn negative in the conversion: 9223372036854775808
    // would read as -9223372036854775808.
    if (j->is_number_unsigned() && j->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
      Report("number out of range");
      return;
    }
    v = j->get<std::int64_t>();
  } else if (j->is_number_float() && std::isfinite(j->get<double>()) && std::floor(j->get<double>()) == j->get<double>() &&
             std::fabs(j->get<double>()) < 9.2e18) {
    // Whole numbers written in float form are accepted, so 1e12 reads as 1000000000000 while 1.5
    // is a type error. The 9.2e18 bound lies below 2^63 (about 9.223e18), which keeps the cast
    // defined.
    v = static_cast<std::int64_t>(j->get<double>());
  } else if (j->is_boolean()) {
    v = j->get<bool>() ? 1 : 0;
  } else {
    TypeError("an integer");
  }
}

// Stricter than Int: booleans and float forms such as 3.0 are type errors.
void JsonReader::UInt(const char* name, std::uint64_t& v) {
  const Json* j = Take(name);
  if (!j) return;
  if (j->is_number_unsigned() || (j->is_number_integer() && j->get<std::int64_t>() >= 0))
    v = j->get<std::uint64_t>();
  else
    TypeError("a non-negative integer");
}

void JsonReader::Float(const char* name, float& v) {
  const Json* j = Take(name);
  if (!j) return;
  if (!j->is_number()) {
    TypeError("a number");
    return;
  }
  if (!FloatFromJson(j->get<double>(), v)) Report("number out of range");
}

void JsonReader::Double(const char* name, double& v) {
  const Json* j = Take(name);
  if (!j) return;
  if (j->is_number())
    v = j->get<double>();
  else
    TypeError("a number");
}

void JsonReader::String(const char* name, std::string& v) {
  const Json* j = Take(name);
  if (!j) return;
  if (j->is_string())
    v = j->get_ref<const std::string&>();
  else if (j->is_null())
    v.clear();
  else
    TypeError("a string");
}

void JsonReader::Floats(const char* name, float* values, std::span<const char* const> keys) {
  const Json* j = Take(name);
  if (!j) return;
  // A component is a number that fits a float; anything else refuses the field.
  enum class Got { Ok, NotANumber, OutOfRange };
  auto number = [](const Json& e, float& out) {
    if (!e.is_number()) return Got::NotANumber;
    return FloatFromJson(e.get<double>(), out) ? Got::Ok : Got::OutOfRange;
  };
  if (j->is_array()) {
    if (j->size() != keys.size()) {
      Report("expected " + std::to_string(keys.size()) + " numbers");
      return;
    }
    // An array is all or nothing: components gather in tmp and are copied once every one is good,
    // so [1, 1, -1e300, 1] leaves all four values as they were.
    float tmp[8];
    for (size_t i = 0; i < keys.size(); ++i) {
      switch (number((*j)[i], tmp[i])) {
        case Got::Ok: break;
        case Got::NotANumber: return TypeError("numbers");
        case Got::OutOfRange: return Report("number out of range");
      }
    }
    for (size_t i = 0; i < keys.size(); ++i) values[i] = tmp[i];
  } else if (j->is_object()) {
    Step field = taken_;
    for (size_t i = 0; i < keys.size(); ++i) {
      auto it = j->find(keys[i]);
      // An object is read key by key: a missing or bad component keeps its value while the others
      // are still read, and each bad one is reported under its own path.
      if (it == j->end()) continue;
      Got got = number(*it, values[i]);
      if (got == Got::Ok) continue;
      std::string where = TakenPath() + "/" + keys[i];
      context_.Report(where, got == Got::NotANumber ? "expected a number" : "number out of range");
      taken_ = field;
    }
  } else {
    TypeError("a record of numbers");
  }
}

// On false no scope was opened, so the caller must not call EndRecord. Null counts as absent and
// is not reported.
bool JsonReader::BeginRecord(const char* name) {
  const Json* j = Take(name);
  if (!j) return false;
  if (!j->is_object()) {
    if (!j->is_null()) TypeError("a record");
    return false;
  }
  scopes_.push_back({j, taken_});
  return true;
}

void JsonReader::EndRecord() { scopes_.pop_back(); }

bool JsonReader::BeginList(const char* name, std::size_t& count) {
  const Json* j = Take(name);
  if (!j) return false;
  if (!j->is_array()) {
    if (!j->is_null()) TypeError("a list");
    return false;
  }
  // count is set only on success; an empty array succeeds with 0 and still needs EndList.
  count = j->size();
  scopes_.push_back({j, taken_, true, 0});
  return true;
}

void JsonReader::EndList() { scopes_.pop_back(); }

void JsonReader::Reference(const char* name, ReferenceSlot& slot) {
  const Json* j = Take(name);
  if (!j) return;
  if (j->is_null()) {
    slot.assign(nullptr);
    return;
  }
  if (!j->is_string()) return TypeError("a reference path");
  std::string path = j->get<std::string>();
  if (path.empty()) {
    slot.assign(nullptr);
    return;
  }
  if (context_.deferReferences) {
    // The error path is spelt out now, since the scopes it comes from will have changed by the
    // time the reference is resolved. Whatever slot.assign writes to must still exist then.
    context_.pending.push_back({path, TakenPath(), slot.assign});
    return;
  }
  Object* target = context_.findObject ? context_.findObject(path) : nullptr;
  if (!target)
    Report("dangling reference \"" + path + "\"");
  else if (!slot.assign(target))
    Report("reference \"" + path + "\" has the wrong type");
}

void JsonReader::Asset(const char* name, AssetSlot& slot) {
  const Json* j = Take(name);
  if (!j) return;
  if (j->is_null() || (j->is_string() && j->get_ref<const std::string&>().empty())) {
    slot.assign(nullptr);
    return;
  }
  if (!j->is_string()) return TypeError("an asset name");
  const std::string& assetName = j->get_ref<const std::string&>();
  // A loader in the context replaces the process-wide one entirely; there is no second try with
  // the default when it finds nothing.
  Object* asset = context_.loadAsset ? context_.loadAsset(slot.type, assetName) : LoadAssetByDefault(slot.type, assetName);
  if (!asset) {
    Report("missing asset \"" + assetName + "\"");
    return;
  }
  slot.assign(asset);
}

// ---------------------------------------------------------------------------------------------

JsonWriter::JsonWriter(Json& record, WriteContext& context) : Fields(Mode::Write), context_(context) {
  scopes_.push_back(&record);
}

// Names the slot to write: a new element at the end of an open array, the scope itself for a null
// name elsewhere, or the named key, created if needed. Writing a name twice replaces the first
// value.
Json& JsonWriter::Put(const char* name) {
  Json& s = *scopes_.back();
  if (!name) {
    if (s.is_array()) {
      s.push_back(nullptr);
      return s.back();
    }
    return s;
  }
  return s[name];
}

bool JsonWriter::Has(const char*) { return true; }
void JsonWriter::Bool(const char* name, bool& v) { Put(name) = v; }
void JsonWriter::Int(const char* name, std::int64_t& v) { Put(name) = v; }
void JsonWriter::UInt(const char* name, std::uint64_t& v) { Put(name) = v; }

void JsonWriter::Float(const char* name, float& v) {
  if (!std::isfinite(v)) {
    Debug::LogWarning("A non-finite number is written as 0 ({0})", name ? name : "list element");
    // JSON has no NaN or infinity and the library would dump them as null, which JsonReader::Float
    // refuses; 0 keeps the file readable.
    Put(name) = 0.0;
    return;
  }
  Put(name) = JsonFloat(v);
}

void JsonWriter::Double(const char* name, double& v) {
  if (!std::isfinite(v)) {
    Debug::LogWarning("A non-finite number is written as 0 ({0})", name ? name : "list element");
    Put(name) = 0.0;
    return;
  }
  Put(name) = v;
}

void JsonWriter::String(const char* name, std::string& v) { Put(name) = v; }

void JsonWriter::Floats(const char* name, float* values, std::span<const char* const> keys) {
  Json obj = Json::object();
  // Always written as an object keyed by component, though the reader also takes arrays.
  // Non-finite components become 0 here without a warning.
  for (size_t i = 0; i < keys.size(); ++i) obj[keys[i]] = std::isfinite(values[i]) ? JsonFloat(values[i]) : 0.0;
  Put(name) = std::move(obj);
}

bool JsonWriter::BeginRecord(const char* name) {
  Json& j = Put(name);
  j = Json::object();
  // The pointer stays good because only the innermost container grows while it is open; its parent
  // gains no further entries, which could move this one, until EndRecord.
  scopes_.push_back(&j);
  return true;
}

void JsonWriter::EndRecord() { scopes_.pop_back(); }

// The count is ignored: the array grows as elements are put, and an empty list is still written as
// [].
bool JsonWriter::BeginList(const char* name, std::size_t&) {
  Json& j = Put(name);
  j = Json::array();
  scopes_.push_back(&j);
  return true;
}

void JsonWriter::EndList() { scopes_.pop_back(); }

void JsonWriter::Reference(const char* name, ReferenceSlot& slot) {
  std::string path = slot.current && context_.pathOf ? context_.pathOf(slot.current) : std::string();
  // No target, no pathOf and an empty path all end as null, which the reader takes as a cleared
  // reference.
  if (path.empty())
    Put(name) = nullptr;
  else
    Put(name) = path;
}

void JsonWriter::Asset(const char* name, AssetSlot& slot) {
  if (slot.current)
    Put(name) = context_.assetName ? context_.assetName(slot.current) : slot.current->Name();
  else
    Put(name) = nullptr;
}

}  // namespace engine
