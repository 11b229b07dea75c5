#pragma once
// Fields over JSON: the reader loads described fields from a JSON record, the writer saves them.
// Reading never throws: a field of the wrong type gets one log line naming the file and the path
// inside it, and keeps its default.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/fields.h"
#include "engine/reflect/json.h"

namespace engine {

/// What a reader needs from its surroundings: the file name for messages, and how references
/// and assets are found.
struct ReadContext {
  std::string file;
  /// Finds the object at a reference path ("Car/Body"); null when there is none.
  std::function<Object*(std::string_view path)> findObject;
  /// Loads an asset of a type by name; null when there is none.
  std::function<Object*(std::type_index type, std::string_view name)> loadAsset;
  /// References wait until every object of the file exists.
  struct Pending {
    std::string path;
    std::string where;
    std::function<bool(Object*)> assign;
  };
  std::vector<Pending> pending;
  int errors = 0;
  /// When false, references resolve at once (records that hold none).
  bool deferReferences = true;

  void Report(const std::string& where, const std::string& message);
  /// Resolves every pending reference; each dangling one is logged.
  void ResolvePending();
};

struct WriteContext {
  /// The reference text of an object ("Car/Body" or "Car/Body:WheelCollider"); empty for none.
  std::function<std::string(const Object*)> pathOf;
  /// The text of an asset field; unset: the asset's name.
  std::function<std::string(const Object*)> assetName;
};

/// The process-wide asset loader that readers use when their context sets none (installed by
/// the assets module).
void SetDefaultAssetLoader(std::function<Object*(std::type_index, std::string_view)> loader);
Object* LoadAssetByDefault(std::type_index type, std::string_view name);

class JsonReader final : public Fields {
 public:
  JsonReader(const Json& record, ReadContext& context, std::string path = {});
  /// The record is a component's own record in a scene or prefab file, whose "type" key names
  /// the component: a field of that name is then read as absent instead of from the type name.
  void SetTypeKeyReserved(bool reserved) { typeKeyReserved_ = reserved; }

  bool Has(const char* name) override;
  void Bool(const char* name, bool& v) override;
  void Int(const char* name, std::int64_t& v) override;
  void UInt(const char* name, std::uint64_t& v) override;
  void Float(const char* name, float& v) override;
  void Double(const char* name, double& v) override;
  void String(const char* name, std::string& v) override;
  void Floats(const char* name, float* values, std::span<const char* const> keys) override;
  bool BeginRecord(const char* name) override;
  void EndRecord() override;
  bool BeginList(const char* name, std::size_t& count) override;
  void EndList() override;
  void Reference(const char* name, ReferenceSlot& slot) override;
  void Asset(const char* name, AssetSlot& slot) override;
  void Error(const char* name, const std::string& message) override;

 private:
  // How a value was reached from its scope: by field name, by list position, or it is the
  // scope itself. Paths are spelt out only when an error is reported.
  struct Step {
    const char* name = nullptr;
    std::size_t index = 0;
    bool inList = false;
  };
  struct Scope {
    const Json* node;
    Step step;
    bool list = false;
    std::size_t next = 0;
  };
  /// The value of a field (or the next list element); null when absent. Remembers the step
  /// for error paths.
  const Json* Take(const char* name);
  /// The path of the value last taken.
  std::string TakenPath() const;
  static void AppendStep(std::string& path, const Step& step);
  void TypeError(const char* expected);
  bool IsReservedKey(const char* name) const;
  void Report(const std::string& message) { context_.Report(TakenPath(), message); }

  std::string base_;
  std::vector<Scope> scopes_;
  Step taken_;
  ReadContext& context_;
  bool typeKeyReserved_ = false;
};

class JsonWriter final : public Fields {
 public:
  JsonWriter(Json& record, WriteContext& context);

  bool Has(const char* name) override;
  void Bool(const char* name, bool& v) override;
  void Int(const char* name, std::int64_t& v) override;
  void UInt(const char* name, std::uint64_t& v) override;
  void Float(const char* name, float& v) override;
  void Double(const char* name, double& v) override;
  void String(const char* name, std::string& v) override;
  void Floats(const char* name, float* values, std::span<const char* const> keys) override;
  bool BeginRecord(const char* name) override;
  void EndRecord() override;
  bool BeginList(const char* name, std::size_t& count) override;
  void EndList() override;
  void Reference(const char* name, ReferenceSlot& slot) override;
  void Asset(const char* name, AssetSlot& slot) override;
  void Error(const char*, const std::string&) override {}

 private:
  Json& Put(const char* name);
  std::vector<Json*> scopes_;
  WriteContext& context_;
};

/// Reads a described record from JSON; returns false when the record had errors (they are logged).
template <class T>
bool ReadRecord(const Json& json, T& record, ReadContext& context) {
  int before = context.errors;
  JsonReader reader(json, context);
  record.Describe(reader);
  return context.errors == before;
}

template <class T>
Json WriteRecord(T& record, WriteContext& context) {
  Json out = Json::object();
  JsonWriter writer(out, context);
  record.Describe(writer);
  return out;
}

}  // namespace engine
