#pragma once
// Assets: named resources loaded once from data/ and shared (configuration records, texts,
// prefabs, clips). A configuration record derives from Asset and lists its fields in Describe.
#include <string>
#include <vector>

#include "engine/object/object.h"

namespace engine {

class Fields;

class Asset : public Object {
 public:
  /// The designer-set fields of a configuration record.
  virtual void Describe(Fields&) {}
};

/// A text file of data/Resources (.txt, .json, .xml, .csv, .bytes).
class TextAsset final : public Asset {
 public:
  std::string text;
  const std::string& bytes() const { return text; }
};

}  // namespace engine
