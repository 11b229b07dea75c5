/*
 * Checks the transform hierarchy in small worlds: how local and world poses relate when a parent
 * is set, moved or left, and how sibling and root order change. The pose tests compare within a
 * tolerance because the values pass through rotations and scales, while the order tests read the
 * names back as lists and compare them exactly.
 */
#include "engine/object/transform.h"

#include <gtest/gtest.h>

#include "engine/runtime/world.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
// A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1; its
// absolute value accepts both.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
  EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

struct ParentCase {
  const char* name;
  Vector3 parentPosition;
  Vector3 parentEuler;
  Vector3 parentScale;
};

TEST(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
  const ParentCase cases[] = {
      {"translated", {10, 0, -4}, {0, 0, 0}, {1, 1, 1}},
      {"rotated", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
      {"scaled", {0, 0, 0}, {0, 0, 0}, {2, 4, 0.5f}},
      {"all three", {3, -2, 7}, {30, 45, 10}, {2, 2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Transform& parent = GameObject::Create("P")->transform();
    parent.SetPosition(c.parentPosition);
    parent.SetEulerAngles(c.parentEuler);
    parent.SetLocalScale(c.parentScale);

    Transform& kept = GameObject::Create("kept")->transform();
    kept.SetPositionAndRotation({1, 2, 3}, Quaternion::Euler({0, 20, 0}));
    // Keeping the world pose means new local values: in the translated case the local position
    // becomes (-9, 2, 7), and under the uniform scale of 2 the local scale becomes 0.5.
    kept.SetParent(&parent, true);
    ExpectNear(kept.Position(), {1, 2, 3});
    ExpectSameRotation(kept.Rotation(), Quaternion::Euler({0, 20, 0}));
    ExpectNear(kept.LossyScale(), {1, 1, 1});
    // Leaving the parent keeps it as well.
    kept.SetParent(nullptr, true);
    ExpectNear(kept.Position(), {1, 2, 3});
    // With no parent, local and world position are the same, so both have to read (1, 2, 3).
    ExpectNear(kept.LocalPosition(), {1, 2, 3});

    Transform& local = GameObject::Create("local")->transform();
    local.SetLocalPosition({1, 2, 3});
    // Here the local values stay and the world pose gives way: in the translated case the object
    // lands at (11, 2, -1).
    local.SetParent(&parent, false);
    ExpectNear(local.LocalPosition(), {1, 2, 3});
    ExpectNear(local.Position(), parent.TransformPoint({1, 2, 3}));
  }
}

TEST(TransformTest, MovingAParentMovesItsChildrenAndRefusesCycles) {
  World world;
  Transform& a = GameObject::Create("A")->transform();
  Transform& b = GameObject::Create("B")->transform();
  Transform& c = GameObject::Create("C")->transform();
  b.SetParent(&a, false);
  c.SetParent(&b, false);
  c.SetLocalPosition({0, 0, 1});
  a.SetPosition({5, 0, 0});
  a.SetEulerAngles({0, 90, 0});
  // The quarter turn about y takes c's local +z to world +x, so c sits one unit along x from a at
  // (5, 0, 0). b adds nothing, being at its parent's origin.
  ExpectNear(c.Position(), {6, 0, 0});
  // c is already below a through b. The call has to leave a without a parent and the chain as it
  // was, which the next checks read back.
  a.SetParent(&c);  // would make a cycle
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_TRUE(c.IsChildOf(a));
  EXPECT_EQ(c.Path(), "A/B/C");
  // Find takes a path below a, without a's own name, whereas Path starts at the root.
  EXPECT_EQ(a.Find("B/C"), &c);
}

std::vector<std::string> ChildNames(const Transform& t) {
  std::vector<std::string> out;
  for (int i = 0; i < t.ChildCount(); ++i) out.push_back(t.GetChild(i)->gameObject().Name());
  return out;
}
std::vector<std::string> RootNames(const SceneData& scene) {
  std::vector<std::string> out;
  for (GameObject* go : scene.roots) out.push_back(go->Name());
  return out;
}

TEST(TransformTest, SiblingOrderSurvivesDestroysReordersAndReparenting) {
  World world;
  Transform& parent = GameObject::Create("P")->transform();
  std::vector<GameObject*> kids;
  // kids stays in creation order whatever the siblings do: kids[0] is a, kids[4] is e. kids[1] and
  // kids[3] are not used again after they are destroyed.
  for (const char* n : {"a", "b", "c", "d", "e"}) {
    kids.push_back(GameObject::Create(n));
    kids.back()->transform().SetParent(&parent);
  }
  Destroy(kids[1]);
  Destroy(kids[3]);
  world.Step();
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "c", "e"}));
  // With b and d gone, e has moved up from index 4 to 2.
  EXPECT_EQ(kids[4]->transform().GetSiblingIndex(), 2);

  kids[4]->transform().SetAsFirstSibling();
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"e", "a", "c"}));
  // The index is the place in the resulting order: e goes from 0 to 1 and a moves up to 0.
  kids[4]->transform().SetSiblingIndex(1);
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "e", "c"}));
  kids[0]->transform().SetAsLastSibling();
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"e", "c", "a"}));
  EXPECT_EQ(kids[0]->transform().GetSiblingIndex(), 2);

  // Roots keep their order too; a child that leaves its parent becomes the last root.
  SceneData& scene = world.ActiveScene();
  GameObject* x = GameObject::Create("x");
  GameObject* y = GameObject::Create("y");
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"P", "x", "y"}));
  DestroyImmediate(x);
  // c lands behind y, although it was created before y: root order follows when an object became a
  // root.
  kids[2]->transform().SetParent(nullptr);
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"P", "y", "c"}));
  y->transform().SetAsFirstSibling();
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"y", "P", "c"}));
  EXPECT_EQ(kids[2]->transform().GetSiblingIndex(), 2);
  // The remaining children, e and a, join the end of the roots in their sibling order.
  parent.DetachChildren();
  EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"y", "P", "c", "e", "a"}));
}

}  // namespace
}  // namespace engine
