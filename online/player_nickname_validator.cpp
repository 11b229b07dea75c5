/*
 * Passes one string through the cleaning steps in order, each editing it in place, so a later step
 * works on what the earlier one left.
 */
#include "online/player_nickname_validator.h"

#include <optional>

#include "engine/text/regex.h"

namespace {

void RemoveClosingSizeTags(std::string& text) {
  static constexpr std::string_view closing = "</size>";
  for (std::size_t at = text.find(closing); at != std::string::npos; at = text.find(closing, at)) text.erase(at, closing.size());
}

// Each search starts again from the beginning: "<size<size=1>=20>" first loses the inner tag,
// which leaves "<size=20>" for the next pass. Every match shortens the text, so the loop ends.
void RemoveOpeningSizeTags(std::string& text) {
  static const std::optional<engine::Regex> tag = engine::Regex::Compile(PlayerNicknameValidator::SizeTagPattern, {});
  while (std::optional<engine::Regex::Match> m = tag->Find(text)) text.erase(m->position, m->length);
}

}  // namespace

const std::array<std::function<void(std::string&)>, 2> PlayerNicknameValidator::Validators = {RemoveClosingSizeTags,
                                                                                                RemoveOpeningSizeTags};

std::string PlayerNicknameValidator::Validate(std::string nickname) {
  for (const auto& step : Validators) step(nickname);
  return nickname;
}
