#pragma once
// The list of renamed saved-game keys, read from the text resource "encoded_keys_map": one
// renaming per line, "current name : old key". The current value lives under the stable hash of
// the name; old versions of the game kept it under the old key.
#include <string>
#include <string_view>

#include "core/value_map.h"

class SaveStrings {
 public:
  /// The text resource the list comes from.
  static constexpr const char* RESOURCE_NAME = "encoded_keys_map";

  /// Reads the resource; a missing resource gives an empty list.
  SaveStrings();
  /// Reads a list from its text (lines split at line feeds; white space around both parts,
  /// lines without a colon and anything after a second colon are ignored). A line with an empty
  /// part or bytes that are not UTF-8 is skipped with one warning naming its line number.
  explicit SaveStrings(std::string_view text);

  /// Old key to current name, in the order the old keys first appear (a later line with the
  /// same old key replaces the name in place).
  const ValueMap<std::string>& Tags() const { return tags; }

 private:
  ValueMap<std::string> tags;
};
