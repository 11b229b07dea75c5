#pragma once
// JSON text of plain records that list their fields in Describe: compact, fields in order,
// floats that read back to the same 32-bit float, unknown fields ignored, malformed text
// reported as a failure (never a crash).
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/json_fields.h"

namespace engine {

class JsonUtility {
 public:
  template <class T>
  static std::string ToJson(T& record, bool pretty = false) {
    WriteContext ctx;
    return DumpJson(WriteRecord(record, ctx), pretty ? 4 : -1);
  }
  template <class T>
  static std::string ToJson(const T& record, bool pretty = false) {
    T copy = record;
    return ToJson(copy, pretty);
  }

  /// Reads text over record (fields absent from the text keep their values). False, with the record
  /// untouched, when the text is not a JSON record or a field has the wrong type.
  template <class T>
  [[nodiscard]] static bool FromJsonOverwrite(std::string_view text, T& record) {
    Json json = ParseJson(text);
    if (json.is_discarded() || !json.is_object()) return false;
    T copy = record;
    ReadContext ctx;
    ctx.file = "JSON text";
    ctx.deferReferences = false;
    if (!ReadRecord(json, copy, ctx)) return false;
    record = std::move(copy);
    return true;
  }

  /// A new record read from text, or nothing when the text cannot be read.
  template <class T>
  [[nodiscard]] static std::optional<T> FromJson(std::string_view text) {
    T record{};
    if (!FromJsonOverwrite(text, record)) return std::nullopt;
    return record;
  }
};

}  // namespace engine
