#include "engine/runtime/world_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Horn {
  static inline WorldEvent<int> onHonk;
  static inline WorldEvent<const std::string&> onSay;
};

struct Listener {
  std::vector<int> heard;
  void Hear(int v) { heard.push_back(v); }
};

TEST(WorldEvent, ListenersBelongToTheWorldThatWasCurrentWhenTheyBound) {
  World a;
  Listener inA;
  Horn::onHonk.Subscribe(&inA, &Listener::Hear);
  World b;  // current now
  Listener inB;
  Horn::onHonk.Subscribe(&inB, &Listener::Hear);
  std::string said;
  const int token = Horn::onSay.Subscribe([&](const std::string& s) { said = s; });

  Horn::onHonk.Raise(1);
  a.MakeCurrent();
  Horn::onHonk.Raise(2);
  Horn::onSay.Raise("not heard: bound in b");
  EXPECT_EQ(Horn::onHonk.ListenerCount(), 1);
  EXPECT_FALSE(Horn::onSay.HasListeners());
  b.MakeCurrent();
  Horn::onSay("heard");
  Horn::onSay.Unsubscribe(token);
  Horn::onSay("gone");
  Horn::onHonk.Unsubscribe(&inB, &Listener::Hear);
  Horn::onHonk.Raise(3);
  a.MakeCurrent();

  EXPECT_EQ(inA.heard, std::vector<int>{2});
  EXPECT_EQ(inB.heard, std::vector<int>{1});
  EXPECT_EQ(said, "heard");
  EXPECT_EQ(Horn::onHonk.In(b).ListenerCount(), 0);
  EXPECT_EQ(Horn::onHonk.In(a).ListenerCount(), 1);
}

TEST(WorldEvent, AWorldsListenersEndWithIt) {
  World outer;
  int outerCalls = 0;
  Horn::onHonk.Subscribe([&](int) { ++outerCalls; });
  {
    World inner;
    int innerCalls = 0;
    Horn::onHonk.Subscribe([&](int) { ++innerCalls; });
    Horn::onHonk.Raise(0);
    EXPECT_EQ(innerCalls, 1);
  }
  Horn::onHonk.Raise(0);  // the inner listener (and what it captured) is gone
  EXPECT_EQ(outerCalls, 1);
  Horn::onHonk.Clear();
  Horn::onHonk.Raise(0);
  EXPECT_EQ(outerCalls, 1);
}

}  // namespace
}  // namespace engine
