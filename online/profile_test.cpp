/*
 * Checks the plate's life from first request to return, and its placement and tint while the world
 * runs. The fixture builds a plate template from JSON and a car with an anchor two units above it;
 * the tests then call GetHolder or step the world and look at the resulting objects.
 */
#include "online/profile.h"

#include <gtest/gtest.h>

#include "core/prefab_pool.h"
#include "core/register_core.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/register_widgets.h"
#include "engine/widgets/text.h"
#include "online/profile_holder.h"
#include "online/register_online.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class ProfileTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    auto& r = engine::TypeRegistry::Global();
    // The types are registered before the JSON is read, because the template names its components
    // by their registered names.
    engine::RegisterPhysicsTypes(r);
    engine::RegisterWidgetTypes(r);
    RegisterCoreTypes(r);
    RegisterOnlineTypes(r);
    // A reference is a child path, with a component type after the colon when a component is
    // meant: "Health/Fill:Image" is the Image on Fill under Health, while "Health" alone is the
    // object itself.
    plate = engine::Prefab::FromJson(engine::ParseJson(R"({
      "name": "Plate",
      "components": [{"type": "ProfileHolder", "nicknameText": "Name:Text", "avatarImage": "Avatar:Image",
                      "healthBar": "Health", "healthImage": "Health/Fill:Image",
                      "healthColor": {"colorKeys": [{"color": [1, 0, 0, 1], "time": 0}, {"color": [0, 1, 0, 1], "time": 1}],
                                      "alphaKeys": [{"alpha": 1, "time": 0}]}}],
      "children": [
        {"name": "Name", "components": [{"type": "Text"}]},
        {"name": "Avatar", "components": [{"type": "Image"}]},
        {"name": "Health", "children": [{"name": "Fill", "components": [{"type": "Image"}]}]}
      ]})"),
                                     "plate");
    ASSERT_NE(plate, nullptr);
    car = GameObject::Create("Car");
    GameObject* anchor = GameObject::Create("Profile");
    // Kept inactive until it is placed: Awake copies the local position into positionOffset, and
    // running before the move it would store zero instead of {0, 2, 0}.
    anchor->SetActive(false);
    anchor->transform().SetParent(&car->transform(), false);
    anchor->transform().SetLocalPosition({0, 2, 0});
    profile = &anchor->AddComponent<Profile>();
    profile->holderTemplate = plate.get();
    anchor->SetActive(true);
  }

  engine::World world;
  // Declared after the world and so destroyed before it; plates made from the template can outlive
  // it, which is why returning a plate must not go through holderTemplate.
  std::unique_ptr<engine::Prefab> plate;
  GameObject* car = nullptr;
  Profile* profile = nullptr;
};

TEST_F(ProfileTest, OnePlateIsMadeAndEachCallSetsWhatItShows) {
  struct Case {
    bool health, info;
  };
  ProfileHolder* first = nullptr;
  // Over the four calls each flag is switched both off and on, so a setter that only ever turned
  // parts on would fail.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
    ProfileHolder* holder = profile->GetHolder(c.health, c.info);
    ASSERT_NE(holder, nullptr);
    if (!first) first = holder;
    EXPECT_EQ(holder, first);
    EXPECT_EQ(holder->healthBar->ActiveSelf(), c.health);
    EXPECT_EQ(holder->nicknameText->gameObject().ActiveSelf(), c.info);
    EXPECT_EQ(holder->avatarImage->gameObject().ActiveSelf(), c.info);
  }
  EXPECT_EQ(first->transform().Parent(), &profile->transform());
  // A single child shows that the four calls left no spare plate under the anchor.
  EXPECT_EQ(profile->transform().ChildCount(), 1);

  // Disabled, the anchor hands its plate back to the pool.
  profile->SetEnabled(false);
  // The plate is switched off but still exists, so the old pointer can be read here.
  EXPECT_FALSE(first->gameObject().ActiveSelf());
  EXPECT_EQ(profile->holder, nullptr);

  // Without a template there is no plate, and one line says so.
  profile->SetEnabled(true);
  profile->holderTemplate = nullptr;
  EXPECT_EQ(profile->GetHolder(false, true), nullptr);
}

TEST_F(ProfileTest, ThePlateKeepsItsWorldOffsetWhenTheCarRollsAndTintsTheBarByItsFill) {
  ProfileHolder* holder = profile->GetHolder(true, true);
  car->transform().SetPositionAndRotation({10, 0, 5}, engine::Quaternion::Euler(0, 90, 120));
  world.Step();
  // The offset is added along the world's axes, giving {10, 0, 5} + {0, 2, 0}. Had it rolled with
  // the car, its height would be 2 × cos 120° = -1.
  EXPECT_LT((profile->transform().Position() - Vector3(10, 2, 5)).magnitude(), 1e-4f);

  holder->healthImage->SetFillAmount(0.25f);
  // Any ten frames in a row include one whose count divides by ten, so the tint runs whatever the
  // counter stood at.
  world.StepFrames(10);
  const engine::Color c = holder->healthImage->color;
  // A quarter of the way from red to green leaves 1 - 0.25 of red and 0.25 of green.
  EXPECT_NEAR(c.r, 0.75f, 1e-3f);
  EXPECT_NEAR(c.g, 0.25f, 1e-3f);
}

}  // namespace
