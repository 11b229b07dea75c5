/*
 * Checks how cargo moves into trunk slots and out to a hand. The fixture builds a car with three
 * slots below the controller, so the tests run on the slots found there unless they fill the items
 * list themselves. Cargo made by the fixture carries an active and an inactive collider, and
 * CollidersEnabled looks at both to tell whether a move switched them.
 */
#include "driving/trunk_controller.h"

#include <gtest/gtest.h>

#include "driving/car_parts_test_support.h"
#include "engine/physics/box_collider.h"

namespace {

using Type = TrunkItem::Type;
using engine::Vector3;

class TrunkControllerTest : public CarPartsTest {
 protected:
  /// A trunk with a money-bag slot and two wheel slots, found below the controller.
  TrunkController& Trunk() {
    engine::GameObject& car = *engine::GameObject::Create("Car");
    auto& trunk = car.AddComponent<TrunkController>();
    // The order here gives the indexes the tests use: slot 0 takes a money bag, slots 1 and 2 take
    // wheels. No slot takes a victim, which the type lookup relies on.
    const std::pair<Type, Vector3> slots[] = {
        {Type::MoneyBag, {0, 0.5f, -1.5f}}, {Type::Wheel, {-0.3f, 0.5f, -1.8f}}, {Type::Wheel, {0.3f, 0.5f, -1.8f}}};
    for (auto [type, at] : slots) {
      auto& slot = Wake(Sleeping("Slot", &car.transform(), at).AddComponent<TrunkItem>());
      slot.type = type;
    }
    return trunk;
  }
  static engine::GameObject& Cargo(const char* name, const Vector3& at) {
    engine::GameObject& go = *engine::GameObject::Create(name);
    go.transform().SetPosition(at);
    engine::GameObject& inner = *engine::GameObject::Create("Handle");
    inner.transform().SetParent(&go.transform(), false);
    inner.AddComponent<engine::BoxCollider>();
    inner.SetActive(false);  // an inactive collider is switched too
    go.AddComponent<engine::BoxCollider>();
    return go;
  }
  // Inactive children are searched too, so the switched-off handle must match as well as the root.
  static bool CollidersEnabled(engine::GameObject& cargo, bool enabled) {
    for (auto* c : cargo.GetComponentsInChildren<engine::Collider>(true))
      if (c->Enabled() != enabled) return false;
    return true;
  }
};

TEST_F(TrunkControllerTest, CargoGoesIntoTheFirstFreeSlotOfItsTypeUntilFull) {
  TrunkController& trunk = Trunk();
  EXPECT_TRUE(trunk.HaveTypeContainer(Type::Wheel));
  EXPECT_FALSE(trunk.HaveTypeContainer(Type::Victim));
  std::vector<TrunkItem*> slots = trunk.Items();
  ASSERT_EQ(slots.size(), 3u);

  engine::GameObject& first = Cargo("Wheel1", {5, 0, 0});
  engine::GameObject& second = Cargo("Wheel2", {6, 0, 0});
  engine::GameObject& third = Cargo("Wheel3", {7, 0, 0});
  EXPECT_EQ(trunk.PutNext(first, Type::Wheel), slots[1]);
  EXPECT_EQ(trunk.PutNext(second, Type::Wheel), slots[2]);
  EXPECT_EQ(first.transform().Parent(), &slots[1]->transform());
  // Compared with a tolerance, since reparenting works out a new local pose and may round.
  EXPECT_LT(Vector3::Distance(first.transform().Position(), slots[1]->transform().Position()), 1e-5f);
  EXPECT_TRUE(CollidersEnabled(first, false));
  EXPECT_TRUE(trunk.HaveTypeContainer(Type::Wheel));  // full, but there

  EXPECT_EQ(trunk.PutNext(third, Type::Wheel), nullptr);  // all wheel slots full
  // A refused cargo must be left as it was: no parent, same place, colliders still on.
  EXPECT_EQ(third.transform().Parent(), nullptr);
  EXPECT_EQ(third.transform().Position(), (Vector3{7, 0, 0}));
  EXPECT_TRUE(CollidersEnabled(third, true));
  EXPECT_TRUE(slots[0]->Empty());
}

TEST_F(TrunkControllerTest, CargoComesOutOfActiveFullSlotsOnly) {
  TrunkController& trunk = Trunk();
  std::vector<TrunkItem*> slots = trunk.Items();
  engine::GameObject& bag = Cargo("Bag", {5, 0, 0});
  trunk.PutNext(bag, Type::MoneyBag);
  engine::Transform& hand = engine::GameObject::Create("Hand")->transform();
  hand.SetPosition({2, 1, 0});

  EXPECT_EQ(trunk.GetCargo(slots[1], hand), nullptr);  // empty
  // A slot can be off in two ways, through its component or through its game object. Both are
  // tried in turn, with the other one left on, and neither may release the bag.
  slots[0]->SetEnabled(false);
  EXPECT_EQ(trunk.GetCargo(slots[0], hand), nullptr);  // switched off: the bag stays
  EXPECT_EQ(bag.transform().Parent(), &slots[0]->transform());
  slots[0]->SetEnabled(true);
  slots[0]->gameObject().SetActive(false);
  EXPECT_EQ(trunk.GetCargo(slots[0], hand), nullptr);
  slots[0]->gameObject().SetActive(true);

  EXPECT_EQ(trunk.GetCargo(slots[0], hand), &bag);
  EXPECT_TRUE(slots[0]->Empty());
  EXPECT_EQ(bag.transform().Parent(), &hand);
  EXPECT_EQ(bag.transform().Position(), hand.Position());
  EXPECT_TRUE(CollidersEnabled(bag, true));
}

TEST_F(TrunkControllerTest, SetSlotsAreUsedAsListed) {
  TrunkController& trunk = Trunk();
  std::vector<TrunkItem*> below = trunk.Items();
  // The list names the wheel slots in reverse and leaves out the money-bag slot. The last wheel
  // slot must therefore be filled first, and the money-bag type must count as missing although its
  // slot still sits below the controller.
  trunk.items = {below[2], below[1]};
  engine::GameObject& wheel = Cargo("Wheel", {5, 0, 0});
  EXPECT_EQ(trunk.PutNext(wheel, Type::Wheel), below[2]);
  EXPECT_FALSE(trunk.HaveTypeContainer(Type::MoneyBag));
}

}  // namespace
