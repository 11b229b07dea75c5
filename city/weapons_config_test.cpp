#include "city/weapons_config.h"

#include "city/weapon_test_support.h"
#include "city/weapons_config_holder.h"
#include "engine/assets/resources.h"

namespace {

TEST_F(WeaponTest, TheShippedListFindsItsWeaponsByExactId) {
  WeaponsConfig* config = engine::Resources::Load<WeaponsConfig>(WeaponsConfig::FILE_NAME);
  ASSERT_NE(config, nullptr);
  ASSERT_EQ(config->weapons.size(), 2u);
  struct Case {
    const char* id;
    int index;  // -1: none
  };
  for (const Case& c : {Case{"pistol", 0}, Case{"bat", 1}, Case{"Pistol", -1}, Case{"", -1}, Case{"knife", -1}}) {
    const WeaponState* found = config->Find(c.id);
    EXPECT_EQ(found, c.index < 0 ? nullptr : &config->weapons[c.index]) << c.id;
  }
  // Each record's template carries a weapon of the same id: a finite-magazine firearm and a
  // melee weapon.
  auto* pistol = engine::Instantiate(*config->weapons[0].prefab)->GetComponent<FirearmWeapon>();
  auto* bat = engine::Instantiate(*config->weapons[1].prefab)->GetComponent<WeaponMeele>();
  ASSERT_TRUE(pistol && bat);
  EXPECT_EQ(pistol->id, "pistol");
  EXPECT_FALSE(pistol->infiniteAmmo);
  EXPECT_NE(pistol->bullet, nullptr);
  EXPECT_EQ(pistol->bulletStart->Parent(), &pistol->transform());
  EXPECT_EQ(bat->id, "bat");
  EXPECT_TRUE(bat->infiniteAmmo);
}

TEST_F(WeaponTest, AvailabilityIsStoredUnderTheIdsKey) {
  WeaponState state;
  state.id = "pistol";
  EXPECT_FALSE(state.Available());
  state.SetAvailable(true);
  EXPECT_EQ(GameData::GetInt("pistol_available"), 1);
  EXPECT_TRUE(state.Available());
  state.SetAvailable(false);
  EXPECT_EQ(GameData::GetInt("pistol_available", -5), 0);
  GameData::SetInt("pistol_available", 2);
  EXPECT_FALSE(state.Available());
}

TEST_F(WeaponTest, AHolderAlreadyCachedByALookupSurvivesItsOwnStart) {
  auto make = [] {
    engine::GameObject* go = engine::GameObject::Create("WeaponsConfigHolder");
    return engine::Ref<WeaponsConfigHolder>(&go->AddComponent<WeaponsConfigHolder>());
  };
  engine::Ref<WeaponsConfigHolder> first = make();
  // Looked up before it started: the lookup caches this very holder.
  ASSERT_EQ(WeaponsConfigHolder::Instance(), first.Get());
  world.Step();
  ASSERT_TRUE(first);
  EXPECT_EQ(WeaponsConfigHolder::Instance(), first.Get());

  // A second one, as a scene loaded again brings, gives way.
  engine::Ref<WeaponsConfigHolder> second = make();
  world.Step();
  world.Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
  EXPECT_EQ(WeaponsConfigHolder::Instance(), first.Get());

  // Once the cached one is gone, the next one found takes its place.
  engine::Destroy(&first->gameObject());
  world.Step();
  engine::Ref<WeaponsConfigHolder> third = make();
  world.Step();
  EXPECT_TRUE(third);
  EXPECT_EQ(WeaponsConfigHolder::Instance(), third.Get());
}

}  // namespace
