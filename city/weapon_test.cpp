/*
 * Runs the shipped pistol and bat through simulated time and checks the fire cycle, the reload,
 * the melee strike, the audio source and the pooled effects. Each test gets its weapon from
 * TakeWeapon, changes fields where it needs other timings, steps the world and reads the state
 * back. The tests that loop over cases destroy their weapon at the end of each round.
 */
#include "city/weapon.h"

#include "city/weapon_test_support.h"

namespace {

// The shipped pistol: a magazine of 12, fireTime 0.3 s, reloadTime 1.5 s.
TEST_F(WeaponTest, FireDuringTheCycleOrWhileReloadingIsIgnored) {
  struct Case {
    const char* name;
    int packSize;
    std::vector<float> fires;  // seconds after the first fire
    float checkAt;
    int ammo;
    bool firing, reloading;
  };
  // With a fireTime of 0.3 s, a fire at 0.2 s falls inside the first cycle and is dropped. One at
  // 0.4 s starts a second cycle lasting to 0.7 s, so at 0.5 s the ammo is still 11 and the pistol
  // is firing; by 0.8 s it is 10 and idle.
  const Case cases[] = {
      {"again during fireTime", 12, {0, 0.2f}, 0.5f, 11, false, false},
      {"again after fireTime", 12, {0, 0.4f}, 0.5f, 11, true, false},
      {"again after two cycles", 12, {0, 0.4f}, 0.8f, 10, false, false},
      // The second shot empties a magazine of 2: reloading from 0.7 s to 2.2 s.
      {"during reload", 2, {0, 0.4f, 1.0f}, 1.5f, 0, false, true},
      {"after reload", 2, {0, 0.4f, 1.0f, 2.3f}, 2.4f, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
    pistol.packSize = c.packSize;
    pistol.ammo = c.packSize;
    float now = 0;
    for (float at : c.fires) {
      // Fire times count from the first shot, so only the gap is stepped: 0, 0.4 and 1.0 give
      // steps of 0, 0.4 and 0.6 s.
      world.StepSeconds(at - now);
      now = at;
      pistol.Fire();
    }
    world.StepSeconds(c.checkAt - now);
    EXPECT_EQ(pistol.ammo, c.ammo);
    EXPECT_EQ(pistol.Firing(), c.firing);
    EXPECT_EQ(pistol.Reloading(), c.reloading);
    // Destroyed instead of returned to the pool, so the next case cannot be handed a copy with
    // this packSize.
    engine::DestroyImmediate(&pistol.gameObject());
  }
}

TEST_F(WeaponTest, TheTwelfthShotReloadsAndTheMagazineIsFullReloadTimeLater) {
  FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
  ASSERT_FALSE(pistol.infiniteAmmo);
  ASSERT_EQ(pistol.packSize, 12);
  EXPECT_EQ(pistol.ammo, 12);
  for (int shot = 1; shot <= 12; ++shot) {
    pistol.Fire();
    // The extra 0.02 s carries the clock past the end of the cycle, so the next Fire is not
    // ignored. The twelfth round leaves 0 and the reload starts in the same step.
    world.StepSeconds(pistol.fireTime + 0.02f);
    EXPECT_EQ(pistol.ammo, 12 - shot);
    EXPECT_EQ(pistol.Reloading(), shot == 12) << shot;
  }
  EXPECT_TRUE(Sounds(pistol.mainAudio(), pistol.reloadClip));
  // The reload began within the loop's last step, so after 1.4 s more it is still short of its 1.5
  // s; the 0.1 s below completes it.
  world.StepSeconds(pistol.reloadTime - 0.1f);
  EXPECT_TRUE(pistol.Reloading());
  EXPECT_EQ(pistol.ammo, 0);
  world.StepSeconds(0.1f);
  EXPECT_FALSE(pistol.Reloading());
  EXPECT_EQ(pistol.ammo, 12);
}

TEST_F(WeaponTest, TheHitTestRunsBesideTheCycle) {
  // A strike later than the cycle's end: the cycle still lasts fireTime, the strike still comes.
  HitCounter& target = Wall({0, 0, 1.5f}).AddComponent<HitCounter>();
  WeaponMeele& bat = TakeWeapon<WeaponMeele>("bat");
  bat.fireTime = 0.3f;
  bat.timeToHit = 0.5f;
  bat.Fire();
  // At 0.32 s the 0.3 s cycle is over but the strike, due at 0.5 s, is not; the next 0.2 s take
  // the clock to 0.52 s and past it.
  world.StepSeconds(0.32f);
  EXPECT_FALSE(bat.Firing());
  EXPECT_EQ(target.hits, 0);
  world.StepSeconds(0.2f);
  EXPECT_EQ(target.hits, 1);
}

TEST_F(WeaponTest, DisablingStopsTheCyclesAndEnablingRefillsAndClearsThem) {
  FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
  // With a magazine of one the first shot empties it, so at 0.4 s the 0.3 s cycle has ended and
  // the reload is running.
  pistol.packSize = 1;
  pistol.ammo = 1;
  pistol.Fire();
  world.StepSeconds(0.4f);
  ASSERT_TRUE(pistol.Reloading());
  pistol.gameObject().SetActive(false);
  // Longer than the whole 1.5 s reload, so a timer still running while disabled would have
  // refilled the magazine.
  world.StepSeconds(2);
  EXPECT_TRUE(pistol.Reloading());  // stopped where it was
  EXPECT_EQ(pistol.ammo, 0);
  pistol.gameObject().SetActive(true);
  EXPECT_FALSE(pistol.Reloading());
  EXPECT_FALSE(pistol.Firing());
  EXPECT_EQ(pistol.ammo, 1);
  // Sounds returns false for a null clip, so the second half lets a template without an equip
  // sound pass.
  EXPECT_TRUE(Sounds(pistol.mainAudio(), pistol.equipSound) || !pistol.equipSound);
}

TEST_F(WeaponTest, TheWeaponSourceIsAChildRoutedToTheWeaponGroup) {
  WeaponMeele& bat = TakeWeapon<WeaponMeele>("bat");
  engine::Transform* child = bat.transform().Find("FireAudio");
  ASSERT_NE(child, nullptr);
  engine::AudioSource* source = bat.mainAudio();
  ASSERT_EQ(source, child->gameObject().GetComponent<engine::AudioSource>());
  EXPECT_EQ(source->outputAudioMixerGroup, GlobalAudioSystemConfig::WEAPON_GROUP());
  EXPECT_FLOAT_EQ(source->minDistance, 0.5f);
  EXPECT_FLOAT_EQ(source->maxDistance, 5);
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->spatialBlend, 1);
  EXPECT_FLOAT_EQ(source->volume, bat.fireSoundVolume);
  EXPECT_EQ(child->Position(), bat.transform().Position());
}

// A strike tests once, timeToHit after the fire, along the camera's line of sight.
TEST_F(WeaponTest, AMeleeStrikeHitsWhatLiesWithinRange) {
  struct Case {
    const char* name;
    float distance;  // of the struck face; 0: nothing there
    bool hittable, body;
    bool hit, sound;
    const char* effect;  // template of the effect left at the hit, or none
  };
  const Case cases[] = {
      {"nothing within range", 0, false, false, false, false, nullptr},
      {"just beyond range", 2.6f, true, false, false, false, nullptr},
      {"a hittable", 1.5f, true, false, true, true, "prefabs/weapons/strike_hit"},
      {"a plain wall", 1.5f, false, false, false, true, "prefabs/weapons/ground_hit"},
      {"a loose crate", 1.5f, false, true, false, true, "prefabs/weapons/ground_hit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* struck = nullptr;
    HitCounter* counter = nullptr;
    engine::Rigidbody* crate = nullptr;
    if (c.distance > 0) {
      // The wall is 0.2 deep and centred on its position, so half of that is added to put the near
      // face at the distance: 1.5 places the centre at 1.6.
      struck = &Wall({0, 0, c.distance + 0.1f});
      if (c.hittable) counter = &struck->AddComponent<HitCounter>();
      if (c.body) {
        crate = &struck->AddComponent<engine::Rigidbody>();
        // Without gravity the strike's push alone moves the crate, and a mass of 10 gives an
        // expected speed of 2 along z.
        crate->useGravity = false;
        crate->mass = 10;
      }
    }
    WeaponMeele& bat = TakeWeapon<WeaponMeele>("bat");
    const engine::Prefab* effects[] = {Template("prefabs/weapons/strike_hit"), Template("prefabs/weapons/ground_hit")};
    // Effects from earlier cases may still be active, so the checks below look for a rise from
    // these counts, not for a fixed number.
    const int before[] = {ActiveCopies(effects[0]), ActiveCopies(effects[1])};
    world.Step();
    bat.Fire();
    world.StepSeconds(bat.timeToHit);
    EXPECT_EQ(Sounds(bat.mainAudio(), bat.hitSound), c.sound);
    if (counter) {
      EXPECT_EQ(counter->hits, c.hit ? 1 : 0);
      if (c.hit) {
        EXPECT_EQ(counter->lastHitter, &bat.gameObject());
      }
    }
    // Both templates are checked in every case, so an effect of the wrong kind fails as surely as
    // a missing one.
    for (int i = 0; i < 2; ++i) {
      bool expected = c.effect && Template(c.effect) == effects[i];
      EXPECT_EQ(ActiveCopies(effects[i]), before[i] + (expected ? 1 : 0)) << i;
      if (expected) {
        engine::GameObject* effect = nullptr;
        for (const auto& copy : CopiesOf(effects[i]))
          if (copy.obj->ActiveSelf() && copy.obj->transform().Position().z > 0) effect = copy.obj.Get();
        ASSERT_NE(effect, nullptr);
        EXPECT_NEAR(effect->transform().Position().z, c.distance, 1e-3f);
        // A dot product of 1 with (0, 0, -1) means the effect faces along the struck face's
        // normal, back towards the camera.
        EXPECT_NEAR(engine::Vector3::Dot(effect->transform().Forward(), {0, 0, -1}), 1, 1e-4f);
      }
    }
    if (crate) {
      // −normal × force for one step: 1000 N × 0.02 s on 10 kg.
      world.Step();
      EXPECT_NEAR(crate->Velocity().z, 1000 * 0.02f / 10, 0.01f);
    }
    engine::DestroyImmediate(&bat.gameObject());
    // A wall left standing would be in the way of the next case's ray.
    if (struck) engine::DestroyImmediate(struck);
  }
}

TEST_F(WeaponTest, OneShotEffectsGoBackToThePoolAndAreReused) {
  FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
  const engine::Prefab* flash = Template("prefabs/weapons/muzzle_flash");
  for (int shot = 0; shot < 3; ++shot) {
    pistol.Fire();
    // One flash is active right after the shot and none once the cycle has passed, so the next
    // shot finds an idle copy to reuse.
    EXPECT_EQ(ActiveCopies(flash), 1);
    EXPECT_TRUE(CopiesOf(flash)[0].obj->transform().IsChildOf(*pistol.bulletStart));
    world.StepSeconds(pistol.fireTime + 0.02f);
    EXPECT_EQ(ActiveCopies(flash), 0);
  }
  // A single entry after three shots shows that the same copy served them all.
  EXPECT_EQ(CopiesOf(flash).size(), 1u);
  EXPECT_TRUE(CopiesOf(flash)[0].idle);
}

}  // namespace
