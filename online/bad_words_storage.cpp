/*
 * Turns text resources into compiled patterns. LoadDataAsync reads the manifest, then loads,
 * parses and compiles the named lists one after another through a single loader. Failures are
 * logged and passed over, so loading ends normally with whatever patterns did compile, possibly
 * none.
 */
#include "online/bad_words_storage.h"

#include "engine/assets/asset.h"
#include "engine/assets/resource_request.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/store/json_utility.h"

namespace TZ::BadWordsFilter {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// The path is taken by value so that it lives in the routine's own frame across the waits.
engine::Routine BadWordsStorage::ResourcesTextAssetLoader::LoadAsset(std::string path) {
  // Cleared first, so after a failed load the caller can't mistake the previous text for this one.
  asset = nullptr;
  std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync<engine::TextAsset>(path);
  while (!request->isDone) co_await engine::Wait::NextFrame();
  asset = request->GetAsset<engine::TextAsset>();
  if (!asset) engine::Debug::LogWarning("Cannot load text asset {0}", path);
}

// Delegates with an empty list, so a default storage starts with one pattern, not zero.
BadWordsStorage::BadWordsStorage() : BadWordsStorage(std::vector<std::string>{}) {}

BadWordsStorage::BadWordsStorage(const std::vector<std::string>& badWords) { AddBadWordsToStorage(badWords); }

// {"bad", "ugly"} gives the prefix, "(bad|ugly)", then the suffix. Without the group, the prefix
// would bind to the first entry alone and the suffix to the last.
std::string BadWordsStorage::PatternOf(const std::vector<std::string>& badWords) {
  std::string pattern = std::string(REGEX_PREFIX) + "(";
  for (std::size_t i = 0; i < badWords.size(); ++i) {
    if (i > 0) pattern += '|';
    pattern += badWords[i];
  }
  return pattern + ")" + REGEX_SUFFIX;
}

std::optional<engine::Regex> BadWordsStorage::CreateRegex(const std::vector<std::string>& badWords, std::string* error) {
  return engine::Regex::Compile(PatternOf(badWords), {.caseless = true}, error);
}

bool BadWordsStorage::AddBadWordsToStorage(const std::vector<std::string>& badWords) {
  std::string error;
  std::optional<engine::Regex> regex = CreateRegex(badWords, &error);
  if (!regex) {
    engine::Debug::LogError("Bad words list skipped, its pattern does not compile: {0}", error);
    return false;
  }
  badWordsRegexCollection.push_back(std::move(*regex));
  return true;
}

bool BadWordsStorage::TryToParseManifest(std::string_view text, BadWordsConfigManifest& manifest) {
  std::optional<BadWordsConfigManifest> read = engine::JsonUtility::FromJson<BadWordsConfigManifest>(text);
  if (!read) {
    engine::Debug::LogError("Cannot parse bad words manifest {0}", MANIFEST_PATH);
    manifest = {};
    return false;
  }
  manifest = std::move(*read);
  return true;
}

engine::Routine BadWordsStorage::LoadDataAsync() {
  BadWordsConfigParser parser;
  ResourcesTextAssetLoader loader;
  // Removes the constructor's pattern and those of any earlier load.
  badWordsRegexCollection.clear();
  co_await loader.LoadAsset(MANIFEST_PATH);
  BadWordsConfigManifest manifest;
  if (loader.asset && TryToParseManifest(loader.asset->text, manifest)) {
    for (const std::string& name : manifest.filters) {
      // The loader's asset is replaced on each turn, so a list must be parsed before the next
      // load.
      co_await loader.LoadAsset(std::string(RESOURCES_PATH) + "/" + name);
      if (loader.asset) AddBadWordsToStorage(parser.Parse(loader.asset->text));
    }
  }
  engine::Resources::UnloadUnusedAssets();
  co_await engine::Wait::NextFrame();
}

std::vector<std::string> BadWordsConfigParser::Parse(std::string_view text) const {
  std::vector<std::string> entries;
  std::size_t start = 0;
  // "<=" ends the loop safely: for "a\n" the second turn starts at 2, the size, sees an empty line
  // and moves start to 3.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line.starts_with(COMMENT_START)) continue;
    // With no comment on the line, find gives npos and substr keeps the whole line.
    entries.emplace_back(Trim(line.substr(0, line.find(COMMENT_START))));
  }
  return entries;
}

}  // namespace TZ::BadWordsFilter
