/*
 * Follows a chosen id to the weapon in the hands, using the shipped weapon list and the pool. The
 * fixture builds a player with a holder and a manager, and collects in changes what
 * onWeaponChanged raises. The first test compares the holder, CurrentWeapon and the event after
 * each choice; the second fires through the holder and checks that a weapon already under the
 * hands is hidden.
 */
#include "city/weapon_manager.h"

#include "city/weapon_holder.h"
#include "city/weapon_test_support.h"
#include "city/weapons_config.h"
#include "engine/assets/resources.h"

namespace {

class WeaponManagerTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    engine::GameObject* player = engine::GameObject::Create("Player");
    holder = &engine::GameObject::Create("Hands")->AddComponent<WeaponHolder>();
    holder->transform().SetParent(&player->transform(), false);
    // The offset keeps the hands' origin apart from the world's, so a local position of zero
    // really means "at the hands".
    holder->transform().SetLocalPosition({0.3f, 1.4f, 0.4f});
    manager = &engine::GameObject::Create("WeaponManager")->AddComponent<WeaponManager>();
    manager->weaponsConfig = engine::Resources::Load<WeaponsConfig>(WeaponsConfig::FILE_NAME);
    token = WeaponManager::onWeaponChanged.Subscribe([this](Weapon* w) { changes.push_back(w); });
  }
  void TearDown() override {
    // The event is static and the handler captures this, so it must be removed before the fixture
    // is gone.
    WeaponManager::onWeaponChanged.Unsubscribe(token);
    WeaponTest::TearDown();
  }
  WeaponHolder* holder = nullptr;
  WeaponManager* manager = nullptr;
  std::vector<Weapon*> changes;
  int token = 0;
};

TEST_F(WeaponManagerTest, AChosenIdPutsAFreshPooledCopyInTheHands) {
  EXPECT_EQ(WeaponManager::Instance(), manager);
  struct Case {
    const char* id;
    const char* held;  // id of the weapon held after the choice, or none
  };
  // The second "bat" covers choosing the held id again; "knife" and the empty id must both empty
  // the hands, and the last "pistol" shows that a weapon can be taken up after that.
  const Case cases[] = {{"pistol", "pistol"}, {"bat", "bat"}, {"bat", "bat"}, {"knife", nullptr},
                        {"", nullptr},        {"pistol", "pistol"}};
  engine::GameObject* previous = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    changes.clear();
    manager->OnWeaponSelected(c.id);
    // One event per choice, also when the choice leaves nothing held.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], holder->weapon.Get());
    EXPECT_EQ(holder->IsWeaponShown(), c.held != nullptr);
    const WeaponState* current = WeaponManager::CurrentWeapon();
    if (!c.held) {
      EXPECT_EQ(holder->weapon.Get(), nullptr);
      EXPECT_EQ(current, nullptr);
    } else {
      Weapon& held = *holder->weapon;
      EXPECT_EQ(held.id, c.held);
      ASSERT_NE(current, nullptr);
      EXPECT_EQ(current->id, c.held);
      EXPECT_TRUE(held.gameObject().ActiveSelf());
      EXPECT_EQ(held.transform().Parent(), &holder->transform());
      EXPECT_EQ(held.transform().LocalPosition(), engine::Vector3{});
      EXPECT_NE(&held.gameObject(), previous);  // the same id again is a fresh copy
    }
    // The weapon put away went back to the pool, idle.
    if (previous) {
      EXPECT_FALSE(previous->ActiveSelf());
      EXPECT_EQ(previous->transform().Parent(), &PrefabPool::Instance()->transform());
    }
    // Null after a choice that empties the hands, which skips the pool checks in the next round.
    previous = holder->weapon ? &holder->weapon->gameObject() : nullptr;
  }
}

TEST_F(WeaponManagerTest, TheHoldersFireAndTheThumbsLookupReachTheHeldWeapon) {
  EXPECT_EQ(WeaponHooks::FindHolder(), holder);
  holder->Fire();  // nothing held: nothing happens
  manager->OnWeaponSelected("pistol");
  Weapon& pistol = *holder->weapon;
  holder->Fire();
  EXPECT_TRUE(pistol.Firing());
  EXPECT_EQ(pistol.ammo, 12);
  // The round is spent when the cycle ends, not at Fire: ammo is still 12 above and drops to 11
  // once fireTime has passed.
  world.StepSeconds(pistol.fireTime + 0.02f);
  EXPECT_EQ(pistol.ammo, 11);

  // A scene weapon among the hands' children is put away when the hands wake.
  engine::GameObject* player = engine::GameObject::Create("OtherPlayer");
  engine::GameObject* stowed = engine::Instantiate(*Template("prefabs/weapons/bat"), &player->transform());
  // The holder is added while the object is inactive, so it wakes at the activation below, with
  // the bat already its child.
  player->SetActive(false);
  player->AddComponent<WeaponHolder>();
  player->SetActive(true);
  EXPECT_FALSE(stowed->ActiveSelf());
}

}  // namespace
