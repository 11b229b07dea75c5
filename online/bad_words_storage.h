#pragma once
// The word lists of the filter, one compiled pattern per list, loaded from the resources: the
// manifest names the lists in the order their patterns are built. An entry is a pattern fragment
// matched as a whole word (with an optional plural "s"), caseless.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"
#include "engine/text/regex.h"

namespace engine {
class TextAsset;
}

namespace TZ::BadWordsFilter {

/// The manifest: the names of the word lists, in order.
struct BadWordsConfigManifest {
  std::vector<std::string> filters;
  void Describe(engine::Fields& f) { f("filters", filters); }
};

class BadWordsStorage {
 public:
  static constexpr const char* RESOURCES_PATH = "BadWordsFilter";
  static constexpr const char* MANIFEST_PATH = "BadWordsFilter/manifest";
  // A word character is a letter, a non-spacing mark, a decimal digit or a connector such as
  // "_"; spelled out, as PCRE2's own \w leaves the marks and connectors out.
  static constexpr const char* REGEX_PREFIX = "(?<![\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}])";
  static constexpr const char* REGEX_SUFFIX = "s?(?![\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}])";

  /// Loads one text resource by name.
  class ResourcesTextAssetLoader {
   public:
    /// The text of the last load; null when it failed.
    engine::TextAsset* asset = nullptr;
    /// Loads the text resource at `path` (a warning when there is none).
    engine::Routine LoadAsset(std::string path);
  };

  /// One pattern per word list.
  std::vector<engine::Regex> badWordsRegexCollection;

  /// A storage built from an empty word list.
  BadWordsStorage();
  explicit BadWordsStorage(const std::vector<std::string>& badWords);

  /// Appends the pattern of one list; a list whose entries do not make a valid pattern is
  /// logged and skipped (false), so one bad entry never disables the other lists.
  bool AddBadWordsToStorage(const std::vector<std::string>& badWords);
  /// The list's pattern: the prefix, the entries joined with "|" in a group, the suffix.
  static std::string PatternOf(const std::vector<std::string>& badWords);
  /// The compiled caseless pattern, or nothing with the reason in `error`.
  static std::optional<engine::Regex> CreateRegex(const std::vector<std::string>& badWords, std::string* error = nullptr);

  /// Empties the patterns and loads the manifest and every list it names (missing ones skipped).
  engine::Routine LoadDataAsync();
  /// The manifest read from JSON; false (logged) when the text is not one.
  static bool TryToParseManifest(std::string_view text, BadWordsConfigManifest& manifest);
};

/// Reads a word list: one entry per line; "#" starts a comment, whole-line or trailing.
class BadWordsConfigParser {
 public:
  static constexpr const char* COMMENT_START = "#";
  /// The entries in line order: empty lines dropped, comment lines skipped, the rest cut at its
  /// first "#" and trimmed (an entry may end up empty).
  std::vector<std::string> Parse(std::string_view text) const;
};

}  // namespace TZ::BadWordsFilter
