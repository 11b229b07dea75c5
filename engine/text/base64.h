#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding), for byte strings that game records keep as text.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The padded text of the bytes.
std::string Base64Encode(std::span<const unsigned char> bytes);
/// The bytes of a padded text; none when the text is not standard Base64 (wrong length, a
/// character outside the alphabet, padding anywhere but the end).
[[nodiscard]] std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text);

}  // namespace engine
