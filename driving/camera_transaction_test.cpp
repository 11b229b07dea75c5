/*
 * Steps a test world through camera glides and checks three things: the camera rides on the glide
 * object, it returns to its rig with its old local pose and the target's field of view, and
 * completions run at the right end. The fixture builds a rigged camera and a target; a test starts
 * a glide between them and drives it with single steps or StepToEnd. The instance and its event
 * are reached through statics, so pending completions and subscriptions can pass from one glide to
 * the next within a test.
 */
#include "driving/camera_transaction.h"

#include <gtest/gtest.h>

#include "driving/driving_test_support.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"

namespace {

class CameraTransactionTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    engine::RegisterRenderTypes(engine::TypeRegistry::Global());
  }

  /// A camera under a rig at rigPosition, with a local pose of its own and a 60 degree view.
  static engine::Camera& CameraOnRig(const engine::Vector3& rigPosition) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    rig->transform().SetPosition(rigPosition);
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->transform().SetParent(&rig->transform(), false);
    go->transform().SetLocalPosition(kLocalPos);
    go->transform().SetLocalRotation(kLocalRot);
    auto& camera = go->AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    return camera;
  }
  /// A target camera at position, yawed, with a 40 degree view.
  static engine::Camera& Target(const engine::Vector3& position) {
    engine::GameObject* go = engine::GameObject::Create("Target");
    go->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, 90, 0));
    auto& camera = go->AddComponent<engine::Camera>();
    camera.fieldOfView = 40;
    return camera;
  }
  /// Steps physics frames until no glide runs (at most limit); the frames it took.
  int StepToEnd(int limit = 500) {
    // The limit keeps a glide that never ends from hanging the test. The result then equals limit,
    // so a caller that needs a real end checks for less.
    int frames = 0;
    while (CameraTransaction::Instance()->CurrentTransaction() && frames < limit) {
      world.Step();
      ++frames;
    }
    return frames;
  }

  static inline const engine::Vector3 kLocalPos{0.1f, 1.6f, -0.2f};
  static inline const engine::Quaternion kLocalRot = engine::Quaternion::Euler(10, 0, 0);
};

// Runs the same start, ride and return for three cases. Only the first target, 0.02 m away against
// a threshold of 0.03 m, may end in a single step; {6, 2, 8} is about 10.2 m away.
TEST_F(CameraTransactionTest, GlidesToTheTargetAndPutsTheCameraBackUnderItsRig) {
  struct Case {
    const char* name;
    engine::Vector3 targetOffset;  // from the camera's start
    bool rigDeactivated;
    bool endsInFirstStep;
  };
  const Case cases[] = {
      {"target within the threshold", {0.02f, 0, 0}, false, true},
      {"far target", {6, 2, 8}, false, false},
      {"far target, rig switched off by the caller", {6, 2, 8}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Camera& camera = CameraOnRig({3, 0, 0});
    engine::Transform* rig = camera.transform().Parent();
    engine::Camera& target = Target(camera.transform().Position() + c.targetOffset);
    int completed = 0;
    // Done before the start, so the camera is inactive under its rig and can only become active
    // through its new parent.
    if (c.rigDeactivated) rig->gameObject().SetActive(false);
    CameraTransaction::StartTransaction(&camera, &target, [&] { ++completed; });

    CameraTransaction* glide = CameraTransaction::Instance();
    ASSERT_NE(glide, nullptr);
    EXPECT_EQ(glide->gameObject().Name(), "CameraTransaction");
    EXPECT_EQ(camera.transform().Parent(), &glide->transform());
    EXPECT_TRUE(camera.gameObject().ActiveInHierarchy());  // rides on the active glide object

    world.Step();
    EXPECT_EQ(!glide->CurrentTransaction(), c.endsInFirstStep);
    if (!c.endsInFirstStep) {
      EXPECT_EQ(completed, 0);
      EXPECT_LT(camera.fieldOfView, 60);
      EXPECT_GT(camera.fieldOfView, 40);
      EXPECT_LT(StepToEnd(), 500);
      // Read from the glide object, because by now the camera is back under its rig with its old
      // local rotation.
      EXPECT_LT(engine::Quaternion::Angle(glide->transform().Rotation(), target.transform().Rotation()), 1.0f);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(camera.transform().Parent(), rig);
    EXPECT_EQ(camera.transform().LocalPosition(), kLocalPos);
    EXPECT_EQ(camera.transform().LocalRotation(), kLocalRot);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40);
    world.Step();
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(CameraTransactionTest, AGlideReplacedMidwayRunsEachLiveOneShotOnceAtTheNextEnd) {
  struct Case {
    const char* name;
    bool destroyFirstOwner;
    int firstRuns;
  };
  for (Case c : {Case{"owner kept", false, 1}, Case{"owner destroyed", true, 0}}) {
    SCOPED_TRACE(c.name);
    engine::Camera& camera = CameraOnRig({0, 0, 0});
    engine::Transform* rig = camera.transform().Parent();
    engine::Camera& far = Target({0, 0, 30});
    engine::Camera& near = Target({5, 0, 0});
    engine::GameObject* owner = engine::GameObject::Create("Driver");
    int ends = 0, first = 0, second = 0;
    // The event is static and outlives this pass of the loop, while the handler refers to the
    // pass's locals. The token lets the last line remove it in time.
    const int token = CameraTransaction::onTransactionComplete.Subscribe([&] { ++ends; });

    CameraTransaction::StartTransaction(&camera, &far, [&] { ++first; }, owner);
    world.StepFrames(5);
    ASSERT_TRUE(CameraTransaction::Instance()->CurrentTransaction());
    // Destroy takes effect at the end of the frame, so the first completion still counts and two
    // are pending below in both cases. By the time the second glide ends the owner is gone, and
    // its completion is dropped unrun.
    if (c.destroyFirstOwner) engine::Destroy(owner);
    CameraTransaction::StartTransaction(&camera, &near, [&] { ++second; });
    EXPECT_EQ(CameraTransaction::Instance()->PendingCompletions(), 2u);
    EXPECT_EQ(first, 0);
    StepToEnd();
    // Replacing the first glide is not an end: the event comes once, for the second glide.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(first, c.firstRuns);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(CameraTransaction::Instance()->PendingCompletions(), 0u);
    // The replaced glide's camera still returns to the rig it started from.
    EXPECT_EQ(camera.transform().Parent(), rig);
    EXPECT_EQ(camera.transform().LocalPosition(), kLocalPos);

    // Later glides run only their own completions.
    CameraTransaction::StartTransaction(&camera, &far, nullptr);
    StepToEnd();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(first, c.firstRuns);
    EXPECT_EQ(second, 1);
    CameraTransaction::onTransactionComplete.Unsubscribe(token);
  }
}

TEST_F(CameraTransactionTest, ACompletionThatStartsTheNextGlideWaitsForThatGlidesEnd) {
  engine::Camera& camera = CameraOnRig({0, 0, 0});
  engine::Camera& near = Target({0, 0, 0.01f});
  engine::Camera& far = Target({0, 0, 20});
  int chained = 0;
  // The inner start happens while the first glide's completions are being run. Its own completion
  // must wait in line for the next end; were it run in the same round, chained would count before
  // the far glide had finished.
  CameraTransaction::StartTransaction(&camera, &near, [&] {
    CameraTransaction::StartTransaction(&camera, &far, [&] { ++chained; });
  });
  world.Step();
  ASSERT_TRUE(CameraTransaction::Instance()->CurrentTransaction());
  EXPECT_EQ(chained, 0);
  StepToEnd();
  EXPECT_EQ(chained, 1);
}

TEST_F(CameraTransactionTest, ATargetGoneMidwayEndsTheGlideAtOnce) {
  engine::Camera& camera = CameraOnRig({0, 0, 0});
  engine::Transform* rig = camera.transform().Parent();
  engine::Camera& target = Target({0, 0, 30});
  int completed = 0;
  CameraTransaction::StartTransaction(&camera, &target, [&] { ++completed; });
  // Three frames leave the 30 m glide still under way, so it is the lost target that ends it.
  world.StepFrames(3);
  engine::Destroy(&target.gameObject());
  world.Step();  // destroyed at the end of this frame
  world.Step();
  EXPECT_FALSE(CameraTransaction::Instance()->CurrentTransaction());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(camera.transform().Parent(), rig);
  EXPECT_EQ(camera.transform().LocalRotation(), kLocalRot);
}

TEST_F(CameraTransactionTest, OneInstanceIsKeptAcrossSceneLoads) {
  engine::SceneData& first = world.ActiveScene();
  engine::Camera& camera = CameraOnRig({0, 0, 0});
  engine::Camera& target = Target({0, 0, 0.01f});
  CameraTransaction::StartTransaction(&camera, &target, nullptr);
  CameraTransaction* glide = CameraTransaction::Instance();
  ASSERT_NE(glide, nullptr);
  EXPECT_TRUE(glide->gameObject().scene()->dontDestroyOnLoad);

  // No frame has run since the start, so the camera still rides on the glide object when the scene
  // it came from is unloaded.
  engine::SceneData& next = world.CreateScene("Next");
  world.SetActiveScene(next);
  world.UnloadScene(first);
  EXPECT_EQ(CameraTransaction::Instance(), glide);

  // A second one coming with the new scene removes itself.
  auto& extra = engine::GameObject::Create("Scene copy")->AddComponent<CameraTransaction>();
  // The object is kept by reference because the component removes only itself; its object stays
  // and can be asked again after the step.
  engine::GameObject& extraObject = extra.gameObject();
  world.Step();
  EXPECT_EQ(CameraTransaction::Instance(), glide);
  EXPECT_EQ(extraObject.GetComponent<CameraTransaction>(), nullptr);
}

}  // namespace
