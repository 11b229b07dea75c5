/*
 * Steps a world through simulated seconds to check the floating message's curve and self-removal,
 * then the dot label's cycle, including a dot count of zero.
 */
#include "core/floating_message.h"

#include <gtest/gtest.h>

#include "core/dot_animation_text.h"
#include "engine/object/transform.h"
#include "engine/runtime/world.h"

namespace {

using engine::GameObject;

TEST(FloatingMessageTest, DriftsFadesAndRemovesItself) {
  engine::World world;
  GameObject* go = GameObject::Create("Coins+10");
  auto& msg = go->AddComponent<FloatingMessage>();
  msg.direction = FloatingMessage::Direction::UP;
  engine::Ref<GameObject> ref(go);
  world.StepSeconds(1.0f);  // half its life: u = 0.25
  EXPECT_NEAR(msg.Alpha(), 0.75f, 0.02f);
  EXPECT_NEAR(go->transform().LocalPosition().y, 25.0f, 2.0f);
  EXPECT_NEAR(go->GetComponent<engine::CanvasGroup>()->alpha, msg.Alpha(), 1e-6);
  // The total of 2.1 seconds passes the default life of 2, so the routine has run; msg and go must
  // not be used from here on.
  world.StepSeconds(1.1f);
  EXPECT_FALSE(ref);
}

TEST(DotAnimationTextTest, CyclesThroughTheDots) {
  engine::World world;
  GameObject* go = GameObject::Create("Loading");
  auto& label = go->AddComponent<engine::Text>();
  go->SetActive(false);
  auto& dots = go->AddComponent<DotAnimationText>();
  go->SetActive(true);
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    // Sampled before the step, so the first entry is the text at the start and the fifth shows the
    // wrap to empty.
    seen.push_back(label.text);
    world.StepSeconds(1.0f);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", ".", "..", "...", ""}));

  dots.dots = 0;
  for (int i = 0; i < 3; ++i) {
    world.StepSeconds(1.0f);
    EXPECT_EQ(label.text, "");
  }
}

}  // namespace
