#pragma once
// A compiled regular expression over UTF-8 text (PCRE2 with Unicode properties: \w, \d and the
// case folding are Unicode's). Positions and lengths are byte offsets into the searched text.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Regex {
 public:
  struct Options {
    bool caseless = false;
  };
  /// One match: its byte position and byte length in the searched text.
  struct Match {
    std::size_t position = 0;
    std::size_t length = 0;
  };

  /// The compiled pattern, or nothing with the compiler's message (and its offset) in `error`.
  static std::optional<Regex> Compile(std::string_view pattern, Options options, std::string* error = nullptr);

  /// Whether the pattern matches anywhere in the text (invalid UTF-8 never matches).
  bool IsMatch(std::string_view text) const;
  /// The first match starting at or after byte `start`.
  std::optional<Match> Find(std::string_view text, std::size_t start = 0) const;
  /// Every match, left to right, not overlapping; after an empty match the search goes on one
  /// character later.
  std::vector<Match> FindAll(std::string_view text) const;

  const std::string& Pattern() const { return pattern_; }

 private:
  struct Code;
  Regex(std::string pattern, std::shared_ptr<Code> code) : pattern_(std::move(pattern)), code_(std::move(code)) {}
  std::string pattern_;
  std::shared_ptr<Code> code_;
};

}  // namespace engine
