/*
 * Tests meshes from file to renderer, mostly on one box whose size is easy to follow through each
 * step. The first two tests load a good and a faulty file, the third checks that a filter's copy
 * can be deformed without touching the shared asset, and the last compares renderer bounds with
 * the object's transform.
 */
#include "engine/render/mesh.h"

#include "engine/log/debug.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_test_support.h"

namespace engine {
namespace {

class MeshTest : public RenderTest {
 protected:
  // A box of 2 x 1 x 4 around the origin, as a file would give it.
  void WriteBox() {
    // The first four corners lie at z = -2 and the last four at z = 2. Sub-mesh 0 is the face at
    // -2 and sub-mesh 1 the face at 2; the other sides have no triangles.
    WriteAsset("Box", R"({"vertices": [[-1,-0.5,-2], [1,-0.5,-2], [1,0.5,-2], [-1,0.5,-2],
                                        [-1,-0.5,2], [1,-0.5,2], [1,0.5,2], [-1,0.5,2]],
                          "uv": [[0,0],[1,0],[1,1],[0,1],[0,0],[1,0],[1,1],[0,1]],
                          "submeshes": [[0,2,1, 0,3,2], [4,5,6, 4,6,7]]})");
  }
};

TEST_F(MeshTest, LoadsFromItsAssetFileWithBounds) {
  WriteBox();
  auto* m = Resources::Load<Mesh>("Box");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->vertexCount(), 8);
  EXPECT_EQ(m->subMeshCount(), 2);
  EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));
  // Two sub-meshes of two triangles each: 2 x 2 x 3 = 12 indices.
  EXPECT_EQ(m->Triangles().size(), 12u);
  EXPECT_EQ(m->bounds().center, Vector3::zero);
  EXPECT_EQ(m->bounds().size(), Vector3(2, 1, 4));
  // The file has no normals, so they are computed here. Vertex 0 belongs to both triangles of
  // sub-mesh 0, each adding (0, 0, -2), and the sum (0, 0, -4) normalises to (0, 0, -1).
  m->RecalculateNormals();
  EXPECT_EQ(m->Normals()[0], Vector3(0, 0, -1));  // the front face, seen from -z, winds clockwise
}

TEST_F(MeshTest, BadTrianglesAreRefusedWithALogLine) {
  LogCapture log;
  // Two faults in one file: index 7 with only three vertices, and a single normal where three are
  // needed. The mesh still loads, without the faulty lists.
  WriteAsset("Broken", R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "normals": [[0,0,1]], "triangles": [0, 1, 7]})");
  auto* m = Resources::Load<Mesh>("Broken");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->Triangles().empty());
  EXPECT_TRUE(m->Normals().empty());
  EXPECT_TRUE(log.Contains("outside the 3 vertices"));
  EXPECT_TRUE(log.Contains("1 normals for 3 vertices"));
}

TEST_F(MeshTest, EachObjectDeformsItsOwnCopy) {
  WriteBox();
  Mesh* shared = Resources::Load<Mesh>("Box");
  auto& a = GameObject::Create("WheelA")->AddComponent<MeshFilter>();
  auto& b = GameObject::Create("WheelB")->AddComponent<MeshFilter>();
  a.SetSharedMesh(shared);
  b.SetSharedMesh(shared);

  Mesh* own = a.mesh();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->Name(), "Box Instance");
  EXPECT_EQ(a.mesh(), own);
  // The filter now shares its own copy, so a renderer reading SharedMesh sees the deformed mesh.
  EXPECT_EQ(a.SharedMesh(), own);
  // A copy of the vertex list, since Vertices() gives only const access; the change reaches the
  // mesh through SetVertices.
  auto v = own->Vertices();
  for (auto& p : v) p *= 2.0f;
  own->SetVertices(v);
  // SetVertices leaves the bounds alone; without this call the size would still read 2 x 1 x 4
  // instead of 4 x 2 x 8.
  own->RecalculateBounds();

  EXPECT_EQ(own->bounds().size(), Vector3(4, 2, 8));
  EXPECT_EQ(shared->bounds().size(), Vector3(2, 1, 4));
  EXPECT_EQ(shared->Vertices()[0], Vector3(-1, -0.5f, -2));
  EXPECT_EQ(b.SharedMesh(), shared);
  EXPECT_EQ(own->GetTriangles(1), shared->GetTriangles(1));
}

TEST_F(MeshTest, RendererBoundsFollowTheTransform) {
  WriteBox();
  auto* go = GameObject::Create("Car");
  go->AddComponent<MeshFilter>().SetSharedMesh(Resources::Load<Mesh>("Box"));
  auto& r = go->AddComponent<MeshRenderer>();
  struct Case {
    Vector3 position, euler, scale;
    Vector3 center, size;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {2, 1, 4}},
      {{5, 1, -3}, {0, 0, 0}, {1, 1, 1}, {5, 1, -3}, {2, 1, 4}},
      {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {4, 1, 2}},
      {{1, 0, 0}, {0, 0, 0}, {2, 3, 0.5f}, {1, 0, 0}, {4, 3, 2}},
  };
  // One renderer goes through all cases, so its bounds must follow each new transform. A quarter
  // turn about y swaps x and z, making 2 x 1 x 4 into 4 x 1 x 2; the scale (2, 3, 0.5) gives 4 x 3
  // x 2.
  for (auto& c : cases) {
    go->transform().SetPosition(c.position);
    go->transform().SetEulerAngles(c.euler);
    go->transform().SetLocalScale(c.scale);
    EXPECT_EQ(r.bounds().center, c.center);
    EXPECT_EQ(r.bounds().size(), c.size);
  }
  // Without a mesh, a point at the object.
  auto& bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
  // This object has no MeshFilter at all, so the expected box has zero size and sits at the
  // position set here.
  bare.transform().SetPosition({1, 2, 3});
  EXPECT_EQ(bare.bounds().center, Vector3(1, 2, 3));
  EXPECT_EQ(bare.bounds().size(), Vector3::zero);
}

}  // namespace
}  // namespace engine
