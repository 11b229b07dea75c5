/*
 * Checks the typed reads, replacement and removal of the scene bag, then its separation by world.
 * Both tests need a live engine::World first, because Instance() takes the bag from the current
 * one.
 */
#include "core/scene_transaction.h"

#include <gtest/gtest.h>

#include "engine/runtime/world.h"

namespace {

TEST(SceneTransactionTest, ValuesComeBackOnlyAsTheirOwnTypeAndPopTakesTheKey) {
  engine::World world;
  SceneTransaction& bag = SceneTransaction::Instance();
  // The f suffix matters: a plain 1.5 would be stored as a double, and GetFloat would return its
  // default.
  bag.Clear().Put(SceneTransaction::ONLINE_TAG, true).Put("count", 3).Put("speed", 1.5f).Put("name", "city");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  // Each key is read through all three typed getters, so a row gives the default, -1 or "def",
  // wherever the type differs.
  const Case cases[] = {
      {"count", 3, -1, "def"},        // an int is no float
      {"speed", -1, 1.5f, "def"},     //
      {"name", -1, -1, "city"},       // a literal is kept as text
      {"online", -1, -1, "def"},      // a bool is none of them
      {"missing", -1, -1, "def"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(bag.GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(bag.GetFloat(c.key, -1), c.asFloat);
    EXPECT_EQ(bag.GetString(c.key, "def"), c.asString);
  }
  EXPECT_TRUE(bag.Get<bool>(SceneTransaction::ONLINE_TAG, false));

  bag.Put("count", 7);
  EXPECT_EQ(bag.GetInt("count", -1), 7);
  bag.Put("count", std::string("seven"));  // a new type replaces the value too
  EXPECT_EQ(bag.GetInt("count", -1), -1);

  EXPECT_EQ(bag.Pop<int>("missing", 4), 4);
  // Four keys remain: online, count, speed and name. The later puts of count replaced its value,
  // and popping a missing key added none.
  EXPECT_EQ(bag.data.size(), 4u);
  EXPECT_EQ(bag.Pop<float>("speed", 0), 1.5f);
  EXPECT_FALSE(bag.HasKey("speed"));
  EXPECT_EQ(bag.Pop<int>("name", 0), 0);  // the wrong type still takes the key
  EXPECT_FALSE(bag.HasKey("name"));
  // The second Remove finds nothing and still returns the bag, so the chain goes on.
  EXPECT_TRUE(bag.Remove("online").Remove("online").HasKey("count"));
  EXPECT_TRUE(bag.Clear().data.empty());
}

TEST(SceneTransactionTest, EachWorldKeepsItsOwnBag) {
  engine::World first;
  SceneTransaction::Instance().Put(SceneTransaction::LOADING_LEVEL_TAG, 2);
  {
    engine::World second;
    EXPECT_FALSE(SceneTransaction::Instance().HasKey(SceneTransaction::LOADING_LEVEL_TAG));
  }
  // The end of the inner world makes the first one current again, with its 2 untouched.
  EXPECT_EQ(SceneTransaction::Instance().GetInt(SceneTransaction::LOADING_LEVEL_TAG, 0), 2);
}

}  // namespace
