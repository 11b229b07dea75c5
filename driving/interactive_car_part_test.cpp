/*
 * Checks car parts by three kinds of evidence: the logical state, the local pose and the recorded
 * order of signals, where true is a start and false a finish. State and signals are often read
 * right after a call, before any frame, while poses of animated moves are read after stepping the
 * world. The variants (child, two-step and hidden parts) are built asleep and woken once their
 * fields are set.
 */
#include "driving/interactive_car_part.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driving/button_thumb.h"
#include "driving/car_parts_test_support.h"
#include "driving/interactive_car_part_child.h"
#include "driving/interactive_car_part_two_step.h"
#include "driving/invisible_interactive_car_part.h"
#include "engine/render/mesh_renderer.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class InteractiveCarPartTest : public CarPartsTest {
 protected:
  // Compares angles with a small tolerance, since interpolated rotations need not match bit for
  // bit.
  static bool AtOpenPose(const InteractiveCarPart& p) {
    return Quaternion::Angle(p.transform().LocalRotation(), Quaternion::Euler(p.targetLocalRotation)) < 0.01f;
  }
  static bool AtClosedPose(const InteractiveCarPart& p) {
    return Quaternion::Angle(p.transform().LocalRotation(), p.initialRotation) < 0.01f;
  }
  // One second is meant to outlast a swing, so what follows sees the settled pose.
  void Settle() { world.StepSeconds(1); }
};

TEST_F(InteractiveCarPartTest, OpeningWithoutAnimationSignalsAtOnceAndSnapsSilently) {
  InteractiveCarPart& door = Part(CarPartType::DOOR_FL);
  door.clip = SomeClip();
  int designerEvents = 0;
  door.onInteract.AddListener([&] { ++designerEvents; });
  Signals signals;
  signals.Follow(door.onInteractionStateChanged);

  door.SetOpened(true, false);
  // Both signals have arrived without a single frame being stepped.
  EXPECT_EQ(signals.seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(door.IsOpened());
  EXPECT_TRUE(AtOpenPose(door));
  EXPECT_EQ(Playing(door.clip.Get()), 0);
  EXPECT_EQ(designerEvents, 0);

  door.SetOpened(true, true);  // already open: nothing
  // Still the two signals from the first call.
  EXPECT_EQ(signals.seen.size(), 2u);

  door.SetOpened(false, true);  // a full interaction: sound, designers' event, then the swing
  EXPECT_FALSE(door.IsOpened());
  EXPECT_EQ(Playing(door.clip.Get()), 1);
  EXPECT_EQ(designerEvents, 1);
  // The state has flipped but the pose has not: InteractionProcess waits a frame before it starts
  // the swing.
  EXPECT_TRUE(AtOpenPose(door));
  Settle();
  EXPECT_TRUE(AtClosedPose(door));
  EXPECT_EQ(signals.seen, (std::vector<bool>{true, false, true, false}));
}

TEST_F(InteractiveCarPartTest, SetStateClosesAtOnceAndReopensWithAnimation) {
  struct Case {
    bool startOpen, open;
    std::vector<bool> signalsAtOnce;
    bool openedAtOnce, closedPoseAtOnce, openedAtEnd;
  };
  // The columns are start state, requested state, signals, state and closed pose right after the
  // call, and the state once settled.
  const Case cases[] = {
      {true, false, {true, false}, false, true, false},      // closes at once
      {false, false, {}, false, true, false},                // nothing
      {true, true, {true, false, true}, true, true, true},   // closes at once, then swings open
      {false, true, {true}, true, true, true},               // swings open
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start open " << c.startOpen << ", SetState " << c.open);
    InteractiveCarPart& door = Part(CarPartType::DOOR_FR);
    if (c.startOpen) door.SetOpened(true, false);
    // Recording starts after the preparation, so the signals of the initial opening are not
    // counted.
    Signals signals;
    signals.Follow(door.onInteractionStateChanged);
    door.SetState(c.open);
    EXPECT_EQ(signals.seen, c.signalsAtOnce);
    EXPECT_EQ(door.IsOpened(), c.openedAtOnce);
    // In the two opening cases the part already reports open while it still stands in the closed
    // pose.
    EXPECT_EQ(AtClosedPose(door), c.closedPoseAtOnce);
    Settle();
    EXPECT_EQ(door.IsOpened(), c.openedAtEnd);
    EXPECT_EQ(AtOpenPose(door), c.openedAtEnd);
  }
}

TEST_F(InteractiveCarPartTest, TwoStepPartRunsItsMovementsInOrderBothWays) {
  engine::GameObject& go = Sleeping("Slider");
  auto& door = go.AddComponent<InteractiveCarPartTwoStep>();
  door.moveOnInteract = true;
  door.targetLocalPosition = {1, 0, 0};        // step one: out
  door.targetLocalPositionStepTwo = {1, 0, 1};  // step two: back along the body
  door.time = 0.4f;
  door.secondStepTime = 0.2f;
  Wake(door);
  const auto at = [&] { return door.transform().LocalPosition(); };

  door.Interact();
  // Half of the first step's 0.4 s, so x is near 0.5; the bounds allow for the starting frames.
  world.StepSeconds(0.2f);  // inside step one: moving out, not yet along
  EXPECT_GT(at().x, 0.1f);
  EXPECT_LT(at().x, 0.9f);
  EXPECT_FLOAT_EQ(at().z, 0);
  // About 0.6 s in all: the first step ended near 0.4 and the second is under way or just done.
  world.StepSeconds(0.4f);  // inside step two
  EXPECT_FLOAT_EQ(at().x, 1);
  EXPECT_GT(at().z, 0.05f);
  world.StepSeconds(0.5f);
  EXPECT_EQ(at(), (Vector3{1, 0, 1}));

  door.Interact();  // closing: step two backwards first, over secondStepTime
  // A little over half of the 0.2 s second step, so z is on its way back while x has not moved.
  world.StepSeconds(0.12f);
  EXPECT_FLOAT_EQ(at().x, 1);
  EXPECT_LT(at().z, 0.95f);
  EXPECT_GT(at().z, 0.05f);
  // About 0.42 s in all, of which the second step took 0.2, so the first is roughly halfway back.
  world.StepSeconds(0.3f);  // then step one backwards, over time
  EXPECT_FLOAT_EQ(at().z, 0);
  EXPECT_LT(at().x, 0.95f);
  world.StepSeconds(0.5f);
  EXPECT_EQ(at(), (Vector3{0, 0, 0}));
  EXPECT_FALSE(door.IsOpened());
}

TEST_F(InteractiveCarPartTest, DurationsOfZeroOrLessLandOnTheTarget) {
  for (float time : {0.0f, -1.0f}) {
    SCOPED_TRACE(time);
    InteractiveCarPart& door = Part(CarPartType::HOOD, nullptr, time);
    door.moveOnInteract = true;
    door.targetLocalPosition = {0, 1, 0};
    Signals signals;
    signals.Follow(door.onInteractionStateChanged);
    door.Interact();
    world.StepFrames(5);
    EXPECT_EQ(signals.seen, (std::vector<bool>{true, false}));
    const Vector3 p = door.transform().LocalPosition();
    // Dividing by a duration of zero could give NaN here, which the finite check would catch.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_EQ(p, (Vector3{0, 1, 0}));
    EXPECT_TRUE(AtOpenPose(door));
  }
}

TEST_F(InteractiveCarPartTest, ChildFollowsItsParentFromTheSameStateAndStopsWhenDisabled) {
  InteractiveCarPart& hood = Part(CarPartType::HOOD);
  // The lid sleeps until parent is set, because it subscribes to the parent in OnEnable.
  engine::GameObject& go = Sleeping("InnerLid", &hood.transform());
  auto& lid = go.AddComponent<InteractiveCarPartChild>();
  lid.parent = &hood;
  lid.rotateOnInteract = true;
  lid.targetLocalRotation = {20, 0, 0};
  lid.time = 0.2f;
  Wake(lid);

  hood.Interact();
  // No frame is needed: the lid starts its own interaction inside the hood's start signal.
  EXPECT_TRUE(lid.IsOpened());
  Settle();
  EXPECT_TRUE(AtOpenPose(lid));
  hood.Interact();
  EXPECT_FALSE(lid.IsOpened());
  Settle();

  lid.SetOpened(true, false);  // out of step with the hood: the hood opening leaves it alone
  hood.Interact();
  // The hood was closed and the lid open at the signal, so the states differed and the lid did not
  // toggle.
  EXPECT_TRUE(lid.IsOpened());
  Settle();
  EXPECT_TRUE(AtOpenPose(lid));

  hood.Interact();  // both close; the lid is switched off mid-swing
  // Recording begins after both start signals, so only a finish signal could still be caught.
  Signals signals;
  signals.Follow(lid.onInteractionStateChanged);
  world.StepFrames(3);
  lid.SetEnabled(false);
  Settle();
  EXPECT_TRUE(signals.seen.empty());  // no finish signal once stopped
  EXPECT_FALSE(lid.IsOpened());
  // Disabling stopped the swing partway: the state is already closed, but the pose never arrived.
  EXPECT_FALSE(AtClosedPose(lid));
  lid.SetOpened(true, false);
  hood.Interact();  // disabled: no longer listening
  EXPECT_TRUE(lid.IsOpened());
}

TEST_F(InteractiveCarPartTest, HiddenPartShowsItsRendererOnlyWhenClosed) {
  engine::GameObject& go = Sleeping("Cover");
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  auto& cover = go.AddComponent<InvisibleInteractiveCarPart>();
  cover.meshRenderer = &renderer;
  // Woken only after the renderer is assigned, so the part has it from the start.
  Wake(cover);
  cover.Interact();
  Settle();
  // Open and settled, the part must leave its renderer switched off.
  EXPECT_FALSE(renderer.Enabled());
  cover.Interact();
  Settle();
  EXPECT_TRUE(renderer.Enabled());
}

TEST_F(InteractiveCarPartTest, DependedThumbsShowExactlyWhileThePartIsOpen) {
  InteractiveCarPart& flap = Part(CarPartType::GAS_TANK);
  auto& cap = Wake(Sleeping("CapThumb", &flap.transform()).AddComponent<ButtonThumb>());
  EXPECT_FALSE(flap.AttachDependedThumb(&cap));  // newly added
  EXPECT_FALSE(cap.IsVisible());                 // the part is closed
  EXPECT_TRUE(flap.AttachDependedThumb(&cap));   // already there
  EXPECT_EQ(flap.dependedObjects.size(), 1u);
  flap.Interact();
  Settle();
  EXPECT_TRUE(cap.IsVisible());
  flap.SetOpened(false, false);
  EXPECT_FALSE(cap.IsVisible());
  EXPECT_TRUE(flap.DetachDependedThumb(&cap));
  EXPECT_FALSE(flap.DetachDependedThumb(&cap));
}

TEST_F(InteractiveCarPartTest, ChildAttachedInTheOpenPoseMovesAsIfAttachedClosed) {
  InteractiveCarPart& trunk = Part(CarPartType::TRUNK);
  trunk.SetOpened(true, false);
  engine::GameObject& kit = *engine::GameObject::Create("Spoiler");
  // The offset from the pivot matters: a child exactly on it would not move when the lid turns.
  kit.transform().SetPosition(trunk.transform().Position() + Vector3{0.3f, 0.2f, 0});
  const Vector3 world = kit.transform().Position();
  trunk.SetChild(kit.transform());
  EXPECT_EQ(kit.transform().Parent(), &trunk.transform());
  // SetChild closes the lid only for the moment of attaching and must put the open pose back.
  EXPECT_TRUE(AtOpenPose(trunk));
  // Its pose was taken against the closed lid, so it now rides with the opened one.
  EXPECT_GT(Vector3::Distance(kit.transform().Position(), world), 0.05f);
  trunk.SetOpened(false, false);
  // Closing brings the child back to where it stood before it was attached, which shows that its
  // offset was taken against the closed pose.
  EXPECT_LT(Vector3::Distance(kit.transform().Position(), world), 1e-4f);
}

}  // namespace
