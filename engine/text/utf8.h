#pragma once
// UTF-8 decoding and validation, one rule for the whole game: a sequence is valid when its lead
// byte announces 2..4 bytes, every following byte is 10xxxxxx, and it encodes a code point in its
// shortest form, at most U+10FFFF and outside the surrogates. Bytes 0xF8..0xFF never start one.
// A decoder that meets an invalid byte yields U+FFFD for that one byte and goes on with the next
// (the rule the stable hash of stored keys relies on).
#include <cstddef>
#include <string_view>

namespace engine {

/// The code point at position i of s (i < s.size()); advances i past it, or by one byte with
/// U+FFFD when no valid sequence starts there.
char32_t DecodeUtf8(std::string_view s, std::size_t& i);

/// Byte length of the valid sequence that starts at s[i] (i < s.size()), 0 when none does.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i);

/// True when the whole text is valid UTF-8.
bool IsValidUtf8(std::string_view s);

/// Length in UTF-16 code units of the decoded text (two for a code point beyond U+FFFF).
int Utf16Length(std::string_view s);

/// Byte length of the first maxCharacters decoded characters: cutting there never splits a
/// character. The whole length when the text is shorter.
std::size_t Utf8CutPoint(std::string_view s, int maxCharacters);

}  // namespace engine
