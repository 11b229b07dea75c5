/*
 * Fires real bullets from a pistol in a simulated world and checks their flight, hits and return
 * to the pool. Most tests fire, pick up the newest bullet through LastBullet, step the world and
 * then look at the target, the hit effect or the bullet itself. The last two follow the onHit
 * listeners, which must not outlive a flight or the weapon's being put away.
 */
#include "city/bullet.h"

#include "city/weapon_test_support.h"
#include "engine/physics/box_collider.h"

namespace {

class BulletTest : public WeaponTest {
 protected:
  /// The bullet the pistol's latest fire took from the pool.
  Bullet* LastBullet() {
    // Searched from the back, so the newest active copy wins and idle ones in the pool are passed
    // over.
    auto copies = CopiesOf(Template("prefabs/weapons/bullet"));
    for (auto it = copies.rbegin(); it != copies.rend(); ++it)
      if (it->obj && it->obj->ActiveSelf()) return it->obj->GetComponent<Bullet>();
    return nullptr;
  }
};

TEST_F(BulletTest, ItsBoxReachesOneStepOfTravelAhead) {
  FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
  pistol.Fire();
  Bullet* bullet = LastBullet();
  ASSERT_NE(bullet, nullptr);
  auto* box = bullet->GetComponent<engine::BoxCollider>();
  // 0.02 s × 300 m/s × 1.2.
  EXPECT_NEAR(box->size.z, 7.2f, 1e-4f);
  // Half of the depth, so the box begins at the bullet and lies wholly ahead of it.
  EXPECT_NEAR(box->center.z, 3.6f, 1e-4f);
  EXPECT_FLOAT_EQ(box->size.x, 0.05f);
  EXPECT_FLOAT_EQ(box->size.y, 0.05f);
  EXPECT_FLOAT_EQ(box->center.x, 0);
  EXPECT_EQ(bullet->transform().Position(), camera->Position());
  EXPECT_NEAR(bullet->GetComponent<engine::Rigidbody>()->Velocity().z, 300, 1e-3f);
}

TEST_F(BulletTest, AHitCarIsPushedForOneStepAndTheBulletHides) {
  Vexa_CarControllerV3& car = MakeCar({}, false, {0, 0, 20});
  camera->SetPosition({0, 0.5f, 0});  // level with the body's box
  HitCounter& counter = car.gameObject().AddComponent<HitCounter>();
  engine::Rigidbody& body = *car.GetComponent<engine::Rigidbody>();
  world.Step();
  FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
  pistol.Fire();
  Bullet* bullet = LastBullet();
  ASSERT_NE(bullet, nullptr);
  engine::Ref<Bullet> flying(bullet);
  const engine::Prefab* hitEffect = Template("prefabs/weapons/bullet_hit");
  // At 300 m/s a step covers 6 m, so the car 20 m away is reached within a few steps; the limit of
  // ten only stops the loop if the bullet misses.
  for (int step = 0; step < 10 && bullet->gameObject().ActiveSelf(); ++step) world.Step();

  EXPECT_FALSE(bullet->gameObject().ActiveSelf());
  // Back in the pool, the bullet hangs under the pool's own object.
  EXPECT_EQ(bullet->transform().Parent(), &PrefabPool::Instance()->transform());
  EXPECT_EQ(counter.hits, 1);
  EXPECT_EQ(counter.lastWeapon, &pistol);
  EXPECT_EQ(counter.lastHitter, &pistol.gameObject());
  EXPECT_TRUE(Sounds(GlobalAudioSystem::Instance()->guiSource.Get(), pistol.hitSound));
  ASSERT_EQ(CopiesOf(hitEffect).size(), 1u);
  EXPECT_TRUE(CopiesOf(hitEffect)[0].obj->transform().IsChildOf(car.transform()));
  // The push is a force for one step: 1000 N × 0.02 s.
  world.Step();
  float pushed = body.Velocity().z * body.mass;
  // Momentum is compared instead of speed, so the car's mass does not matter: 1000 N for 0.02 s
  // gives 20 kg·m/s.
  EXPECT_NEAR(pushed, 1000 * 0.02f, 0.5f);
  world.Step();
  // Another step adds nothing, which shows that the force was not left acting.
  EXPECT_NEAR(body.Velocity().z * body.mass, pushed, 0.5f);
}

TEST_F(BulletTest, AHitOnSomethingNotHittableLeavesTheEffectWithoutASound) {
  engine::GameObject& wall = Wall({0, 0, 10});
  FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
  pistol.Fire();
  // 0.1 s of flight covers 30 m, well past the wall at 10 m.
  world.StepSeconds(0.1f);
  const engine::Prefab* hitEffect = Template("prefabs/weapons/bullet_hit");
  ASSERT_EQ(CopiesOf(hitEffect).size(), 1u);
  engine::Transform& effect = CopiesOf(hitEffect)[0].obj->transform();
  EXPECT_EQ(effect.Parent(), &wall.transform());
  EXPECT_NEAR(effect.Position().z, 9.9f, 1e-3f);
  // The wall has no HitCounter or other hit handler added here, so the hit sound stays silent
  // although the effect appears.
  EXPECT_FALSE(Sounds(GlobalAudioSystem::Instance()->guiSource.Get(), pistol.hitSound));
}

TEST_F(BulletTest, AnUnhitBulletGoesBackToThePoolAfterItsLifeTime) {
  FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
  pistol.Fire();
  // The Ref turns empty once the object is destroyed, which the last check relies on.
  engine::Ref<engine::GameObject> bullet(&LastBullet()->gameObject());
  // 4.9 s is just short of the 5 s life time, and the next 0.2 s crosses it.
  world.StepSeconds(4.9f);
  EXPECT_TRUE(bullet->ActiveSelf());
  world.StepSeconds(0.2f);
  EXPECT_FALSE(bullet->ActiveSelf());
  auto copies = CopiesOf(Template("prefabs/weapons/bullet"));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(copies[0].idle);
  // Idle for the pool's 10 s cache, then gone.
  world.StepSeconds(10.1f);
  EXPECT_FALSE(bullet);
}

TEST_F(BulletTest, AReusedBulletCarriesNoListenerOfItsEarlierFlight) {
  FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
  pistol.Fire();
  Bullet* first = LastBullet();
  ASSERT_NE(first, nullptr);
  int strangers = 0;
  first->onHit.Subscribe([&](Bullet&, const engine::RaycastHit&) { ++strangers; });
  // Two listeners: the pistol's own and the one added above.
  EXPECT_EQ(first->onHit.ListenerCount(), 2);
  // Nothing stands in the way, so the flight ends by its life time and the listeners must go
  // without any hit.
  world.StepSeconds(5.1f);
  EXPECT_EQ(first->onHit.ListenerCount(), 0);

  HitCounter& target = Wall({0, 0, 10}).AddComponent<HitCounter>();
  pistol.Fire();
  // The pool has to hand out the same object again, or the checks that follow would prove nothing
  // about reuse.
  ASSERT_EQ(LastBullet(), first);
  // Only the pistol's new subscription remains.
  EXPECT_EQ(first->onHit.ListenerCount(), 1);
  world.StepSeconds(0.1f);
  EXPECT_EQ(target.hits, 1);
  EXPECT_EQ(strangers, 0);

  // Reset alone drops every listener too.
  first->onHit.Subscribe([&](Bullet&, const engine::RaycastHit&) { ++strangers; });
  first->Reset();
  EXPECT_EQ(first->onHit.ListenerCount(), 0);
}

TEST_F(BulletTest, PuttingTheWeaponAwayEndsItsListeningToBulletsInFlight) {
  HitCounter& target = Wall({0, 0, 30}).AddComponent<HitCounter>();
  FirearmWeapon& pistol = TakeWeapon<FirearmWeapon>("pistol");
  pistol.Fire();
  Bullet* bullet = LastBullet();
  ASSERT_NE(bullet, nullptr);
  // Deactivated while the bullet is still flying, so the weapon itself has to unsubscribe.
  pistol.gameObject().SetActive(false);
  EXPECT_EQ(bullet->onHit.ListenerCount(), 0);
  world.StepSeconds(0.2f);
  EXPECT_FALSE(bullet->gameObject().ActiveSelf());  // the bullet still hit and hid
  // The target learns of a hit through the weapon's listener, so with that gone its count stays 0.
  EXPECT_EQ(target.hits, 0);
}

}  // namespace
