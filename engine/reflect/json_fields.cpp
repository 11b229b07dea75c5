#include "engine/reflect/json_fields.h"

#include <cmath>

#include "engine/log/debug.h"

namespace engine {
namespace {
std::function<Object*(std::type_index, std::string_view)>& DefaultLoader() {
  static std::function<Object*(std::type_index, std::string_view)> loader;
  return loader;
}
}  // namespace

void SetDefaultAssetLoader(std::function<Object*(std::type_index, std::string_view)> loader) {
  DefaultLoader() = std::move(loader);
}

Object* LoadAssetByDefault(std::type_index type, std::string_view name) {
  return DefaultLoader() ? DefaultLoader()(type, name) : nullptr;
}

void ReadContext::Report(const std::string& where, const std::string& message) {
  ++errors;
  Debug::LogError("{0}: {1}: {2}", file.empty() ? std::string("<text>") : file, where.empty() ? "/" : where,
                  message);
}

void ReadContext::ResolvePending() {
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
    : Fields(Mode::Read), context_(context) {
  scopes_.push_back({&record, std::move(path)});
}

std::string JsonReader::Where(const char* name) const {
  const Scope& s = scopes_.back();
  if (s.list) return s.path + "/" + std::to_string(s.next);
  return name ? s.path + "/" + name : s.path;
}

const Json* JsonReader::Take(const char* name, std::string& where) {
  Scope& s = scopes_.back();
  if (s.list) {
    where = s.path + "/" + std::to_string(s.next);
    if (!s.node->is_array() || s.next >= s.node->size()) {
      ++s.next;
      return nullptr;
    }
    return &(*s.node)[s.next++];
  }
  where = name ? s.path + "/" + name : s.path;
  if (!name) return s.node;
  if (!s.node->is_object()) return nullptr;
  auto it = s.node->find(name);
  return it == s.node->end() ? nullptr : &*it;
}

void JsonReader::TypeError(const std::string& where, const char* expected) {
  context_.Report(where, std::string("expected ") + expected);
}

void JsonReader::Error(const char* name, const std::string& message) { context_.Report(Where(name), message); }

bool JsonReader::Has(const char* name) {
  const Scope& s = scopes_.back();
  if (s.list) return s.node->is_array() && s.next < s.node->size();
  return name && s.node->is_object() && s.node->contains(name);
}

void JsonReader::Bool(const char* name, bool& v) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return;
  if (j->is_boolean())
    v = j->get<bool>();
  else if (j->is_number_integer())
    v = j->get<std::int64_t>() != 0;
  else
    TypeError(where, "a boolean");
}

void JsonReader::Int(const char* name, std::int64_t& v) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return;
  if (j->is_number_integer()) {
    if (j->is_number_unsigned() && j->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
      context_.Report(where, "number out of range");
      return;
    }
    v = j->get<std::int64_t>();
  } else if (j->is_number_float() && std::isfinite(j->get<double>()) && std::floor(j->get<double>()) == j->get<double>() &&
             std::fabs(j->get<double>()) < 9.2e18) {
    v = static_cast<std::int64_t>(j->get<double>());
  } else if (j->is_boolean()) {
    v = j->get<bool>() ? 1 : 0;
  } else {
    TypeError(where, "an integer");
  }
}

void JsonReader::UInt(const char* name, std::uint64_t& v) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return;
  if (j->is_number_unsigned() || (j->is_number_integer() && j->get<std::int64_t>() >= 0))
    v = j->get<std::uint64_t>();
  else
    TypeError(where, "a non-negative integer");
}

void JsonReader::Float(const char* name, float& v) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return;
  if (!j->is_number()) {
    TypeError(where, "a number");
    return;
  }
  double d = j->get<double>();
  if (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38) {
    context_.Report(where, "number out of range");
    return;
  }
  v = static_cast<float>(d);
}

void JsonReader::Double(const char* name, double& v) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return;
  if (j->is_number())
    v = j->get<double>();
  else
    TypeError(where, "a number");
}

void JsonReader::String(const char* name, std::string& v) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return;
  if (j->is_string())
    v = j->get<std::string>();
  else if (j->is_null())
    v.clear();
  else
    TypeError(where, "a string");
}

void JsonReader::Floats(const char* name, float* values, std::span<const char* const> keys) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return;
  auto number = [&](const Json& e, float& out) {
    if (!e.is_number()) return false;
    out = static_cast<float>(e.get<double>());
    return true;
  };
  if (j->is_array()) {
    if (j->size() != keys.size()) {
      context_.Report(where, "expected " + std::to_string(keys.size()) + " numbers");
      return;
    }
    float tmp[8];
    for (size_t i = 0; i < keys.size(); ++i)
      if (!number((*j)[i], tmp[i])) return TypeError(where, "numbers");
    for (size_t i = 0; i < keys.size(); ++i) values[i] = tmp[i];
  } else if (j->is_object()) {
    for (size_t i = 0; i < keys.size(); ++i) {
      auto it = j->find(keys[i]);
      if (it != j->end() && !number(*it, values[i])) TypeError(where + "/" + keys[i], "a number");
    }
  } else {
    TypeError(where, "a record of numbers");
  }
}

bool JsonReader::BeginRecord(const char* name) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return false;
  if (!j->is_object()) {
    if (!j->is_null()) TypeError(where, "a record");
    return false;
  }
  scopes_.push_back({j, where});
  return true;
}

void JsonReader::EndRecord() { scopes_.pop_back(); }

bool JsonReader::BeginList(const char* name, std::size_t& count) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return false;
  if (!j->is_array()) {
    if (!j->is_null()) TypeError(where, "a list");
    return false;
  }
  count = j->size();
  scopes_.push_back({j, where, true, 0});
  return true;
}

void JsonReader::EndList() { scopes_.pop_back(); }

void JsonReader::Reference(const char* name, ReferenceSlot& slot) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return;
  if (j->is_null()) {
    slot.assign(nullptr);
    return;
  }
  if (!j->is_string()) return TypeError(where, "a reference path");
  std::string path = j->get<std::string>();
  if (path.empty()) {
    slot.assign(nullptr);
    return;
  }
  if (context_.deferReferences) {
    context_.pending.push_back({path, where, slot.assign});
    return;
  }
  Object* target = context_.findObject ? context_.findObject(path) : nullptr;
  if (!target)
    context_.Report(where, "dangling reference \"" + path + "\"");
  else if (!slot.assign(target))
    context_.Report(where, "reference \"" + path + "\" has the wrong type");
}

void JsonReader::Asset(const char* name, AssetSlot& slot) {
  std::string where;
  const Json* j = Take(name, where);
  if (!j) return;
  if (j->is_null() || (j->is_string() && j->get_ref<const std::string&>().empty())) {
    slot.assign(nullptr);
    return;
  }
  if (!j->is_string()) return TypeError(where, "an asset name");
  const std::string& assetName = j->get_ref<const std::string&>();
  Object* asset = context_.loadAsset ? context_.loadAsset(slot.type, assetName) : LoadAssetByDefault(slot.type, assetName);
  if (!asset) {
    context_.Report(where, "missing asset \"" + assetName + "\"");
    return;
  }
  slot.assign(asset);
}

// ---------------------------------------------------------------------------------------------

JsonWriter::JsonWriter(Json& record, WriteContext& context) : Fields(Mode::Write), context_(context) {
  scopes_.push_back(&record);
}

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
  for (size_t i = 0; i < keys.size(); ++i) obj[keys[i]] = std::isfinite(values[i]) ? JsonFloat(values[i]) : 0.0;
  Put(name) = std::move(obj);
}

bool JsonWriter::BeginRecord(const char* name) {
  Json& j = Put(name);
  j = Json::object();
  scopes_.push_back(&j);
  return true;
}

void JsonWriter::EndRecord() { scopes_.pop_back(); }

bool JsonWriter::BeginList(const char* name, std::size_t&) {
  Json& j = Put(name);
  j = Json::array();
  scopes_.push_back(&j);
  return true;
}

void JsonWriter::EndList() { scopes_.pop_back(); }

void JsonWriter::Reference(const char* name, ReferenceSlot& slot) {
  std::string path = slot.current && context_.pathOf ? context_.pathOf(slot.current) : std::string();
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
