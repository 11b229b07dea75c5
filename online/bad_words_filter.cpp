/*
 * Runs the storage's patterns over UTF-8 text, either stopping at the first hit or collecting hits
 * for masking. Masking decodes the text into code points, marks the ones to hide across all
 * patterns, then rebuilds the string in one pass. Unmarked bytes are copied from the input, not
 * re-encoded.
 */
#include "online/bad_words_filter.h"

#include <algorithm>
#include <vector>

#include "engine/text/utf8.h"

namespace TZ::BadWordsFilter {

namespace {

// The lead byte tells the sequence length and the rest carry six bits apiece: 0x2022 becomes E2 80
// A2.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

BadWordsFilter::BadWordsFilter(BadWordsStorage storage_, char16_t mask) : storage(std::move(storage_)), badWordsMask(mask) {}

bool BadWordsFilter::TextContainsBadWords(std::string_view text) const {
  for (const engine::Regex& regex : storage.badWordsRegexCollection)
    if (regex.IsMatch(text)) return true;
  return false;
}

std::string BadWordsFilter::ReplaceAllBadWords(std::string_view text) const {
  // Masking goes per code point, so a kept first letter is never cut in half and a match of
  // several bytes per letter gets one mask per letter.
  std::vector<std::size_t> starts;  // byte offset of each code point's first byte
  std::vector<char32_t> points;
  // No increment here: DecodeUtf8 moves i past the code point it read.
  for (std::size_t i = 0; i < text.size();) {
    starts.push_back(i);
    points.push_back(engine::DecodeUtf8(text, i));
  }
  std::vector<bool> masked(points.size(), false);
  bool any = false;
  for (const engine::Regex& regex : storage.badWordsRegexCollection) {
    for (const engine::Regex::Match& m : regex.FindAll(text)) {
      if (m.length == 0) continue;
      // Turns the match's byte offset into a code point index. In "всё плохо!" the match is at
      // byte 7 with length 10, so first is 4 and points 5 to 8 get masked.
      const auto first = std::lower_bound(starts.begin(), starts.end(), m.position) - starts.begin();
      for (auto k = first + 1; k < static_cast<std::ptrdiff_t>(starts.size()) && starts[k] < m.position + m.length; ++k) {
        masked[k] = true;
        any = true;
      }
    }
  }
  if (!any) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (masked[k]) {
      AppendUtf8(out, badWordsMask);
    } else {
      // The last code point has no successor, so it ends at the end of the text.
      const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : text.size();
      out.append(text.substr(starts[k], end - starts[k]));
    }
  }
  return out;
}

}  // namespace TZ::BadWordsFilter
