#pragma once
// The one word filter of a world: the first proxy loads the word lists before its first frame
// and lives across scene loads; a later proxy removes itself.
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/behaviour.h"
#include "online/bad_words_filter.h"

namespace TZ::BadWordsFilter {

class BadWordsFilterProxy final : public engine::Behaviour {
 public:
  /// Null until the lists have loaded.
  std::unique_ptr<BadWordsFilter> filter;

  /// The current world's proxy, or null.
  static BadWordsFilterProxy* Instance();
  bool isInitialized() const { return filter != nullptr; }
  std::string ReplaceAllBadWords(std::string_view text) const { return filter->ReplaceAllBadWords(text); }
  bool TextContainsBadWords(std::string_view text) const { return filter->TextContainsBadWords(text); }

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Load();
};

/// The filter as callers use it: text passes unchanged (and nothing counts as bad) until the
/// proxy has loaded.
class BadWordsFilterExtensions {
 public:
  static std::string ReplaceBadWords(std::string_view text);
  static bool ContainsBadWords(std::string_view text);
  /// True when a proxy exists and has loaded; otherwise logs "BadWordsFilterProxy is not
  /// initialized" and gives false.
  static bool CheckProxyInitialized();
  static BadWordsFilterProxy* Proxy() { return BadWordsFilterProxy::Instance(); }
};

}  // namespace TZ::BadWordsFilter
