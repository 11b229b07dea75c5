#pragma once
// One parsed language file:
//   <?xml version="1.0" encoding="utf-8"?>
//   <data><text id="play">Play</text> ...</data>
// Entries are found by comparing the id attribute (indexed on load; the first entry of an id
// wins), so an id is never put into a query and any text is a safe id.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalizationWizard {

class LocalizationData {
 public:
  static constexpr const char* BASE_ELEMENT_NAME = "data";
  static constexpr const char* LANG_ELEMENT_NAME = "text";

  ~LocalizationData();
  /// Parses a file's text; null, with the error "Cannot parse language file {0}: {1}", when the
  /// text is not XML with a "data" document element.
  [[nodiscard]] static std::unique_ptr<LocalizationData> Parse(std::string_view xml, std::string_view source);
  /// A declaration and an empty "data" element.
  static std::unique_ptr<LocalizationData> Empty();

  /// The inner text of the first entry with that id, markup inside it included; none when there
  /// is no such entry.
  std::optional<std::string> Find(std::string_view id) const;
  /// Replaces the first entry of the id (attributes and content rewritten) or adds a new one,
  /// first among the entries when there are any.
  void Set(std::string_view id, std::string_view raw);
  /// Removes the first entry of the id; false when there is none.
  bool Remove(std::string_view id);
  /// Every entry's id, in document order, without repeats.
  std::vector<std::string> Keys() const;
  std::string ToXml() const;

 private:
  struct Impl;
  LocalizationData();
  void Reindex();
  std::unique_ptr<Impl> impl_;
};

}  // namespace LocalizationWizard
