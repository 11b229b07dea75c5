/*
 * Wraps PCRE2: Compile turns a pattern into compiled code, Find runs it from a byte offset, and
 * IsMatch and FindAll build on Find. Copies of a Regex share one Code, which is freed with the
 * last of them.
 */
#include "engine/text/regex.h"

#include <algorithm>

// Must be defined before pcre2.h is included; 8 selects the functions that work on bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/text/utf8.h"

namespace engine {

struct Regex::Code {
  pcre2_code* code = nullptr;
  ~Code() { pcre2_code_free(code); }
};

namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  const int n = pcre2_get_error_message(code, buffer, sizeof buffer);
  return n < 0 ? std::string("unknown error") : std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

}  // namespace

std::optional<Regex> Regex::Compile(std::string_view pattern, Options options, std::string* error) {
  uint32_t flags = PCRE2_UTF | PCRE2_UCP;
  if (options.caseless) flags |= PCRE2_CASELESS;
  int code = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &code,
                                       &offset, nullptr);
  if (!compiled) {
    if (error) *error = ErrorText(code) + " at offset " + std::to_string(offset);
    return std::nullopt;
  }
  auto holder = std::make_shared<Code>();
  holder->code = compiled;
  return Regex(std::string(pattern), std::move(holder));
}

std::optional<Regex::Match> Regex::Find(std::string_view text, std::size_t start) const {
  // PCRE2_NO_UTF_CHECK below makes invalid text undefined behaviour, so it is refused here. For
  // the same reason `start` must fall on a character boundary.
  if (start > text.size() || !IsValidUtf8(text)) return std::nullopt;
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(code_->code, nullptr);
  // The text was checked once above, so PCRE2 need not check it again at every start.
  const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start,
                             PCRE2_NO_UTF_CHECK, data, nullptr);
  std::optional<Match> match;
  if (rc >= 0) {
    const PCRE2_SIZE* v = pcre2_get_ovector_pointer(data);
    // The first pair of offsets is the start and end of the whole match.
    match = Match{v[0], v[1] - v[0]};
  }
  pcre2_match_data_free(data);
  return match;
}

bool Regex::IsMatch(std::string_view text) const { return Find(text).has_value(); }

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
  std::vector<Match> all;
  std::size_t at = 0;
  while (at <= text.size()) {
    // Passes the whole text with an offset, not a cut-off tail, so lookbehinds still see what
    // precedes `at`.
    std::optional<Match> m = Find(text, at);
    if (!m) break;
    all.push_back(*m);
    at = m->position + m->length;
    // Without this step an empty match would repeat forever. For "x*" in "éa", `at` goes 0, 2, 3
    // and stops at the end.
    if (m->length == 0) {
      if (at >= text.size()) break;
      at += std::max<std::size_t>(1, Utf8SequenceLength(text, at));
    }
  }
  return all;
}

}  // namespace engine
