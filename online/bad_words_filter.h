#pragma once
// Masks listed words in text that one player shows to others (chat, names, plates, text
// decals): each match keeps its first character and every further character becomes the mask.
// Every list is matched against the unmasked input, so matches of two lists may overlap.
#include <string>
#include <string_view>

#include "online/bad_words_storage.h"

namespace TZ::BadWordsFilter {

/// What callers ask of a word filter.
class IBadWordsFilter {
 public:
  virtual ~IBadWordsFilter() = default;
  /// Whether any list matches anywhere in the text.
  virtual bool TextContainsBadWords(std::string_view text) const = 0;
  /// The text with every match of every list masked; the same number of characters.
  virtual std::string ReplaceAllBadWords(std::string_view text) const = 0;
};

class BadWordsFilter final : public IBadWordsFilter {
 public:
  BadWordsStorage storage;
  /// Replaces every character of a match but its first.
  char16_t badWordsMask = u'*';

  BadWordsFilter(BadWordsStorage storage, char16_t badWordsMask);

  bool TextContainsBadWords(std::string_view text) const override;
  std::string ReplaceAllBadWords(std::string_view text) const override;
};

}  // namespace TZ::BadWordsFilter
