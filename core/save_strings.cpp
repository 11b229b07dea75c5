#include "core/save_strings.h"

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/text/utf8.h"

namespace {
// The white space that the game's text trimming removes (every character the platform counts
// as white space), so that a map written with tabs, CR LF or no-break spaces reads the same; and
// the byte-order mark an editor may write first, which would otherwise enter the first name's hash.
bool IsWhiteSpace(char32_t c) {
  return c == 0xFEFF || (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view Trim(std::string_view s) {
  std::size_t begin = s.size(), end = 0;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t at = i;
    if (!IsWhiteSpace(engine::DecodeUtf8(s, i))) {
      if (begin == s.size()) begin = at;
      end = i;
    }
  }
  return begin < end ? s.substr(begin, end - begin) : std::string_view();
}
}  // namespace

SaveStrings::SaveStrings() {
  if (const auto* asset = engine::Resources::Load<engine::TextAsset>(RESOURCE_NAME))
    *this = SaveStrings(asset->text);
}

SaveStrings::SaveStrings(std::string_view text) {
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t feed = text.find('\n');
    std::string_view line = text.substr(0, feed);
    text = feed == std::string_view::npos ? std::string_view() : text.substr(feed + 1);
    ++lineNumber;
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view rest = line.substr(colon + 1);
    std::string_view name = Trim(line.substr(0, colon));
    std::string_view oldKey = Trim(rest.substr(0, rest.find(':')));
    if (!engine::IsValidUtf8(name) || !engine::IsValidUtf8(oldKey)) {
      engine::Debug::LogWarning("{0} line {1} is not UTF-8 text; it is ignored", RESOURCE_NAME, lineNumber);
      continue;
    }
    if (name.empty() || oldKey.empty()) {
      engine::Debug::LogWarning("{0} line {1} lacks a name or an old key; it is ignored", RESOURCE_NAME, lineNumber);
      continue;
    }
    tags.Set(oldKey, std::string(name));
  }
}
