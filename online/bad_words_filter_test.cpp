/*
 * Exercises the word filter from the bottom up: masking with lists built in memory, the list
 * parser, the nickname validator, and then the proxy running in a stepped world. The proxy tests
 * advance time by hand, because loading is a routine that needs frames to finish. Log captures
 * confirm that a skipped list or a failed load is reported as well as survived.
 */
#include "online/bad_words_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/testing/test_support.h"
#include "engine/assets/resources.h"
#include "online/bad_words_filter_proxy.h"
#include "online/player_nickname_validator.h"
#include "online/register_online.h"
#include "car_model/car_number_text.h"
#include "car_model/lock_services.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/text.h"

namespace TZ::BadWordsFilter {
namespace {

BadWordsFilter FilterOf(const std::vector<std::vector<std::string>>& lists) {
  BadWordsStorage storage;
  // A default storage already holds the pattern of an empty list; without this the pattern count
  // checked below would be one too high.
  storage.badWordsRegexCollection.clear();
  for (const auto& list : lists) storage.AddBadWordsToStorage(list);
  return BadWordsFilter(std::move(storage), u'*');
}

// Word edges decide most cases here: "badge" and "a_bad" stay whole because a letter or "_"
// touches the entry, while "!" and "," end a word.
TEST(BadWordsFilter, MasksWholeWordsAndPluralsKeepingTheFirstLetter) {
  const BadWordsFilter filter = FilterOf({{"bad", "плохо"}});
  struct Case {
    std::string text;
    std::string masked;
  } cases[] = {
      {"bad", "b**"},
      {"BAD", "B**"},
      {"bads", "b***"},
      {"badge", "badge"},
      {"a_bad", "a_bad"},
      {"bad!", "b**!"},
      {"so bad, so bad.", "so b**, so b**."},
      // A combining mark belongs to the word: "bad" with an acute accent is another word.
      {"bad\xcc\x81", "bad\xcc\x81"},
      {"\xcc\x81"
       "bad",
       "\xcc\x81"
       "bad"},
      // Cyrillic folds case and is masked one mask per letter, not per byte.
      {"ПЛОХО", "П****"},
      {"всё плохо!", "всё п****!"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(filter.ReplaceAllBadWords(c.text), c.masked) << c.text;
    // Detection is derived from masking, which works while the matches in the table are longer
    // than one letter; a one-letter match would be found yet leave the text unchanged.
    EXPECT_EQ(filter.TextContainsBadWords(c.text), c.masked != c.text) << c.text;
  }
}

TEST(BadWordsFilter, EveryListMatchesTheUnmaskedInputAndEntriesArePatternFragments) {
  // "ad" does not match inside "bad", as a letter stands before it, so the second list masks just
  // the separate word.
  EXPECT_EQ(FilterOf({{"bad"}, {"ad"}}).ReplaceAllBadWords("bad ad"), "b** a*");
  // Entries go into the pattern unescaped, so the alternation works: "bud" and "bad" match, "bid"
  // does not.
  EXPECT_EQ(FilterOf({{"b(a|u)d"}}).ReplaceAllBadWords("bud bad bid"), "b** b** bid");
  // An empty entry matches empty text at word edges and masks nothing.
  EXPECT_EQ(FilterOf({{""}}).ReplaceAllBadWords("bad"), "bad");

  // One list that does not compile is skipped with a line; the others still mask.
  engine::LogCapture log;
  // The first list becomes a pattern with an unclosed group, so it fails to compile and one
  // pattern remains.
  const BadWordsFilter filter = FilterOf({{"(bad"}, {"bad"}});
  EXPECT_EQ(filter.storage.badWordsRegexCollection.size(), 1u);
  EXPECT_EQ(filter.ReplaceAllBadWords("bad"), "b**");
  EXPECT_TRUE(log.Contains("Bad words list skipped"));
}

// A line of blanks is not an empty line: "   " is trimmed to an empty entry, while a line with no
// characters at all yields nothing.
TEST(BadWordsFilter, ListsAreReadLineByLine) {
  struct Case {
    std::string text;
    std::vector<std::string> entries;
  } cases[] = {
      {"bad\nworse\n", {"bad", "worse"}},
      {"# remark\nbad # remark\r\n\n  worst\t\r\n", {"bad", "worst"}},
      {"   \nbad", {"", "bad"}},
      {"#only", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(BadWordsConfigParser().Parse(c.text), c.entries) << c.text;
}

// "<size=>" stays because it carries no value, and other tags and outer blanks are left alone.
TEST(PlayerNicknameValidator, RemovesSizeTagsOnly) {
  struct Case {
    const char* nickname;
    const char* valid;
  } cases[] = {
      {"<size=40>Max</size>", "Max"},
      {"<si<size=1>ze=9>Max", "Max"},  // a removal joins a new tag, which goes too
      {"<size=>Max", "<size=>Max"},
      {"  <b>Max</b> ", "  <b>Max</b> "},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerNicknameValidator::Validate(c.nickname), c.valid) << c.nickname;
}

class BadWordsProxyTest : public engine::testing::ResetFixture {
 protected:
  BadWordsFilterProxy& AddProxy() { return engine::GameObject::Create("BadWordsFilterProxy")->AddComponent<BadWordsFilterProxy>(); }
  engine::World world;
};

TEST_F(BadWordsProxyTest, TextPassesUnchangedUntilTheShippedListsLoadThenBothLanguagesAreMasked) {
  engine::LogCapture log;
  BadWordsFilterProxy& proxy = AddProxy();
  // No frame has run yet, so the proxy has no filter and the text comes back as it was.
  EXPECT_EQ(BadWordsFilterExtensions::ReplaceBadWords("you idiot"), "you idiot");
  EXPECT_FALSE(BadWordsFilterExtensions::ContainsBadWords("you idiot"));
  EXPECT_TRUE(log.Contains("BadWordsFilterProxy is not initialized"));
  // Steps enough frames for Start to run and for the waits inside the load to end.
  world.StepSeconds(0.5f);
  ASSERT_TRUE(proxy.isInitialized());
  EXPECT_TRUE(log.Contains("BadWordsFilterProxy initialized in"));
  EXPECT_EQ(BadWordsFilterExtensions::ReplaceBadWords("you idiot"), "you i****");
  EXPECT_EQ(BadWordsFilterExtensions::ReplaceBadWords("ты дурак"), "ты д****");
  EXPECT_TRUE(BadWordsFilterExtensions::ContainsBadWords("IDIOTS"));

  // Once registered, plates show the filtered text; the social lock reads no address while
  // nobody is signed in.
  RegisterOnlineTypes(engine::TypeRegistry::Global());
  engine::GameObject* plate = engine::GameObject::Create("Plate");
  engine::Text& label = plate->AddComponent<engine::Text>();
  // The plate text passes through the filter on its way to the label, which is why the label
  // differs from the argument.
  plate->AddComponent<CarNumberText>().UpdateNumber("IDIOT 77");
  EXPECT_EQ(label.text, "I**** 77");
  EXPECT_EQ(LockServices::GetUserEmail(), "");

  // A second proxy leaves the first in charge.
  AddProxy();
  // Lets the second proxy start, find the first one registered and destroy its own object.
  world.StepSeconds(0.1f);
  EXPECT_EQ(BadWordsFilterExtensions::Proxy(), &proxy);
  EXPECT_EQ(world.FindObjectsOfType<BadWordsFilterProxy>().size(), 1u);
}

TEST_F(BadWordsProxyTest, AMissingOrBadListIsSkippedAndABadManifestLeavesAFilterThatMasksNothing) {
  engine::testing::TempDir data;
  engine::Application::SetDataPath(data.Path());
  // Of four names, "missing" has no file and "broken" holds an unclosed group, so two patterns
  // remain. The good list placed after the bad ones shows that loading carries on past a failure.
  data.Write("Resources/BadWordsFilter/manifest.json", R"({"filters": ["one", "missing", "broken", "two"]})");
  data.Write("Resources/BadWordsFilter/one.txt", "bad\n");
  data.Write("Resources/BadWordsFilter/broken.txt", "(worse\n");
  data.Write("Resources/BadWordsFilter/two.txt", "ugly\n");
  engine::LogCapture log;
  BadWordsFilterProxy& proxy = AddProxy();
  world.StepSeconds(0.5f);
  ASSERT_TRUE(proxy.isInitialized());
  EXPECT_EQ(proxy.filter->storage.badWordsRegexCollection.size(), 2u);
  // "worse" stays readable because its list was the one that did not compile.
  EXPECT_EQ(proxy.ReplaceAllBadWords("bad worse ugly"), "b** worse u***");
  EXPECT_TRUE(log.Contains("Cannot load text asset BadWordsFilter/missing"));
  EXPECT_TRUE(log.Contains("Bad words list skipped"));

  // The first text is not JSON; the second is, but its "filters" is a number instead of a list.
  // Both must be refused, and the proxy must still finish loading.
  for (const char* manifest : {"not json", R"({"filters": 5})"}) {
    // A new world has no registered proxy, so the fresh one loads instead of removing itself as a
    // duplicate.
    engine::World other;
    data.Write("Resources/BadWordsFilter/manifest.json", manifest);
    // Drops the resources loaded earlier, so the rewritten manifest is read from disk.
    engine::Resources::UnloadAll();
    BadWordsFilterProxy& fresh = AddProxy();
    other.StepSeconds(0.5f);
    ASSERT_TRUE(fresh.isInitialized()) << manifest;
    EXPECT_EQ(fresh.ReplaceAllBadWords("bad"), "bad");
    EXPECT_TRUE(log.Contains("Cannot parse bad words manifest BadWordsFilter/manifest"));
  }
}

}  // namespace
}  // namespace TZ::BadWordsFilter
