/*
 * Checks that objects made by Instantiate already stand in their final world pose when Awake and
 * OnEnable run. A probe component records the pose in both callbacks, and the test compares the
 * records with the pose after the call. It covers a prefab and a live original, with a given pose
 * and without one, under a parent that is moved, turned and scaled.
 */
#include "engine/assets/prefab.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

/// Records the world pose its object has when it wakes and when it is enabled.
class PoseProbe : public Behaviour {
 public:
  struct Seen {
    Vector3 awake, enabled;
    Quaternion awakeRotation, enabledRotation;
  } seen;
  void Awake() override {
    seen.awake = transform().Position();
    seen.awakeRotation = transform().Rotation();
  }
  void OnEnable() override {
    seen.enabled = transform().Position();
    seen.enabledRotation = transform().Rotation();
  }
};

// Compares by distance, since passing a pose through the parent's rotation and scale leaves
// rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_LT(Vector3::Distance(a, b), 1e-4f) << a.x << " " << a.y << " " << a.z << " vs " << b.x << " " << b.y << " " << b.z;
}
void ExpectNear(const Quaternion& a, const Quaternion& b) { EXPECT_LT(Quaternion::Angle(a, b), 0.01f); }

TEST(PrefabTest, AwakeAndEnableSeeTheFinalPoseUnderAnActiveParent) {
  // Must come before the first Instantiate: the builder finds component types by their registered
  // name and skips unknown ones.
  TypeRegistry::Global().Register<PoseProbe>("PoseProbe");
  World world;
  auto prefab = Prefab::FromJson(Json::parse(R"({"name":"Box","position":[0,0,1],"components":[{"type":"PoseProbe"}],
      "children":[{"name":"Lid","position":[0,1,0],"components":[{"type":"PoseProbe"}]}]})"),
                                 "box");
  GameObject* dock = GameObject::Create("Dock");
  dock->transform().SetPosition({10, 0, 0});
  dock->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  dock->transform().SetLocalScale({2, 2, 2});
  GameObject* live = Instantiate(*prefab);
  // Moved away from the file's z of 1 so that a clone can be told from a fresh prefab: 10 + 2 * 4
  // = 18 against 10 + 2 * 1 = 12.
  live->transform().SetPosition({0, 0, 4});

  const Vector3 at{1, 2, 3};
  const Quaternion turned = Quaternion::Euler(0, 45, 0);
  struct Case {
    const char* name;
    // A function, so that the object is made inside the loop, under the trace that names its case.
    std::function<GameObject*()> make;
    Vector3 position;  // the root's world position expected
    Quaternion rotation;
  };
  const Case cases[] = {
      {"prefab at a pose", [&] { return Instantiate(*prefab, at, turned, &dock->transform()); }, at, turned},
      // The file's local pose under the parent: 1 m along the dock's forward, doubled by its scale.
      {"prefab under the parent", [&] { return Instantiate(*prefab, &dock->transform()); }, {12, 0, 0},
       dock->transform().Rotation()},
      {"clone at a pose", [&] { return Instantiate(*live, at, turned, &dock->transform()); }, at, turned},
      // The original's local pose, now under the parent.
      {"clone under the parent", [&] { return Instantiate(*live, &dock->transform()); }, {18, 0, 0},
       dock->transform().Rotation()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = c.make();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform().Parent(), &dock->transform());
    // The local scale stays 1, so the dock's scale of 2 applies to the new object.
    EXPECT_EQ(go->transform().LocalScale(), (Vector3{1, 1, 1}));
    ExpectNear(go->transform().Position(), c.position);
    ExpectNear(go->transform().Rotation(), c.rotation);
    for (PoseProbe* probe : go->GetComponentsInChildren<PoseProbe>()) {
      SCOPED_TRACE(probe->gameObject().Name());
      ExpectNear(probe->seen.awake, probe->transform().Position());
      ExpectNear(probe->seen.enabled, probe->transform().Position());
      ExpectNear(probe->seen.awakeRotation, probe->transform().Rotation());
      ExpectNear(probe->seen.enabledRotation, probe->transform().Rotation());
    }
  }
}

}  // namespace
}  // namespace engine
