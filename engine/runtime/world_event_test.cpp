#include "engine/runtime/world_event.h"

#include <gtest/gtest.h>

#include <functional>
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


std::vector<World*> seenInCallbacks;

// Binds the way the game's components do: by token in OnEnable/OnDisable and by identity in
// Awake/OnDestroy; notes which world each callback saw as current.
class Honker : public Behaviour {
 public:
  void Awake() override {
    seenInCallbacks.push_back(World::TryCurrent());
    Horn::onSay.Subscribe(this, &Honker::Say);
  }
  void OnEnable() override {
    seenInCallbacks.push_back(World::TryCurrent());
    token_ = Horn::onHonk.Subscribe([this](int) { ++heard; });
  }
  void OnDisable() override {
    seenInCallbacks.push_back(World::TryCurrent());
    Horn::onHonk.Unsubscribe(token_);
  }
  void OnDestroy() override {
    seenInCallbacks.push_back(World::TryCurrent());
    Horn::onSay.Unsubscribe(this, &Honker::Say);
  }
  void Say(const std::string&) {}
  int heard = 0;

 private:
  int token_ = 0;
};

// Whatever world is current, an object's callbacks run with its own world current, so what they
// bind belongs to it and ends with it (a listener left in another world would outlive its object).
TEST(WorldEvent, CallbacksOutsideAFrameBindInTheirObjectsWorld) {
  seenInCallbacks.clear();
  World b;
  World a;  // current now, and for every step below
  GameObject* car = b.CreateObject("Car");
  GameObject* trailer = b.CreateObject("Trailer");
  GameObject* parked = b.CreateObject("Parked");
  parked->SetActive(false);
  Honker* onCar = nullptr;
  struct Step {
    const char* what;
    std::function<void()> act;
    int enabledInB;  // onHonk's listeners in b afterwards
    int awakeInB;    // onSay's listeners in b afterwards
  };
  const std::vector<Step> steps = {
      {"added", [&] { onCar = &car->AddComponent<Honker>(); trailer->AddComponent<Honker>(); }, 2, 2},
      {"deactivated", [&] { car->SetActive(false); }, 1, 2},
      {"activated", [&] { car->SetActive(true); }, 2, 2},
      {"disabled", [&] { onCar->SetEnabled(false); }, 1, 2},
      {"enabled", [&] { onCar->SetEnabled(true); }, 2, 2},
      {"parented under an inactive object", [&] { trailer->transform().SetParent(&parked->transform()); }, 1, 2},
      {"parent activated", [&] { parked->SetActive(true); }, 2, 2},
      {"component destroyed at once", [&] { b.DestroyImmediate(onCar); }, 1, 1},
      {"object destroyed at once", [&] { b.DestroyImmediate(parked); }, 0, 0},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(World::TryCurrent(), &a) << s.what;
    EXPECT_EQ(Horn::onHonk.In(b).ListenerCount(), s.enabledInB) << s.what;
    EXPECT_EQ(Horn::onSay.In(b).ListenerCount(), s.awakeInB) << s.what;
    EXPECT_FALSE(Horn::onHonk.HasListeners()) << s.what;  // in a
    EXPECT_FALSE(Horn::onSay.HasListeners()) << s.what;
  }
  EXPECT_EQ(seenInCallbacks.size(), 14u);
  for (World* w : seenInCallbacks) EXPECT_EQ(w, &b);
  Horn::onHonk.Raise(1);  // nothing of b's destroyed objects is reached from a
}

// Binding by identity from outside any callback goes to the object's own world too, and tokens
// are unique across worlds, so unbinding in the wrong world cannot remove another's listener.
TEST(WorldEvent, IdentityBindsInTheObjectsWorldAndTokensNeverCollide) {
  World b;
  Honker& honker = b.CreateObject("Car")->AddComponent<Honker>();
  int heardInB = 0;
  const int inB = Horn::onHonk.Subscribe([&](int) { ++heardInB; });
  World a;  // current now
  int heardInA = 0;
  const int inA = Horn::onHonk.Subscribe([&](int) { ++heardInA; });
  EXPECT_NE(inA, inB);
  Horn::onHonk.Unsubscribe(inB);  // b's token in a: nothing here is b's
  Horn::onHonk.Raise(1);
  EXPECT_EQ(heardInA, 1);

  Horn::onSay.Subscribe(&honker, &Honker::Say);  // a is current; honker lives in b
  EXPECT_FALSE(Horn::onSay.HasListeners());
  EXPECT_EQ(Horn::onSay.In(b).ListenerCount(), 2);  // its Awake's binding and this one
  Horn::onSay.Unsubscribe(&honker, &Honker::Say);
  EXPECT_EQ(Horn::onSay.In(b).ListenerCount(), 1);
  b.MakeCurrent();
  Horn::onHonk.Raise(2);
  EXPECT_EQ(heardInB, 1);
  EXPECT_EQ(honker.heard, 1);
  a.MakeCurrent();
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
