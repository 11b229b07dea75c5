#include "engine/render/render_system.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_test_support.h"
#include "engine/store/key_value_store.h"

namespace engine {
namespace {

class VisibilityProbe : public Behaviour {
 public:
  int becameVisible = 0;
  int becameInvisible = 0;
  void OnBecameVisible() override { ++becameVisible; }
  void OnBecameInvisible() override { ++becameInvisible; }
};

class VisibilityTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    cube_.SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    cube_.RecalculateBounds();
    auto* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    camera_ = &cam->AddComponent<Camera>();
    camera_->farClipPlane = 100;
  }
  MeshRenderer& Box(const Vector3& at, int layer = 0) {
    auto* go = GameObject::Create("Box");
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    go->AddComponent<MeshFilter>().SetSharedMesh(&cube_);
    auto& r = go->AddComponent<MeshRenderer>();
    go->AddComponent<VisibilityProbe>();
    return r;
  }
  static VisibilityProbe& Probe(Renderer& r) { return *r.GetComponent<VisibilityProbe>(); }

  Mesh cube_;
  Camera* camera_ = nullptr;
};

TEST_F(VisibilityTest, EnteringAndLeavingTheFrustumCallsBackOnceEach) {
  auto& r = Box({0, 0, 10});
  EXPECT_FALSE(r.IsVisible());
  world_.Step();
  EXPECT_TRUE(r.IsVisible());
  world_.StepFrames(3);
  EXPECT_EQ(Probe(r).becameVisible, 1);
  EXPECT_EQ(Probe(r).becameInvisible, 0);

  r.transform().SetPosition({0, 0, -10});  // behind the camera
  world_.StepFrames(3);
  EXPECT_FALSE(r.IsVisible());
  EXPECT_EQ(Probe(r).becameVisible, 1);
  EXPECT_EQ(Probe(r).becameInvisible, 1);

  r.transform().SetPosition({0, 0, 99.8f});  // its front still reaches inside the far plane
  world_.Step();
  EXPECT_TRUE(r.IsVisible());
  EXPECT_EQ(Probe(r).becameVisible, 2);
}

// A renderer belongs to its object's world even when another world is current as it is added,
// so that world's cameras see it.
TEST_F(VisibilityTest, ARendererAddedWhileAnotherWorldIsCurrentJoinsItsObjectsWorld) {
  GameObject* go = GameObject::Create("Box");
  go->transform().SetPosition({0, 0, 10});
  go->AddComponent<MeshFilter>().SetSharedMesh(&cube_);
  {
    World other;  // current while the renderer is added
    MeshRenderer& r = go->AddComponent<MeshRenderer>();
    other.Step();
    EXPECT_FALSE(r.IsVisible());
  }
  world_.MakeCurrent();
  world_.Step();
  EXPECT_TRUE(go->GetComponent<MeshRenderer>()->IsVisible());
}

TEST_F(VisibilityTest, OnlyEnabledCamerasAndEnabledRenderersCount) {
  auto& r = Box({0, 0, 10});
  world_.Step();
  camera_->SetEnabled(false);
  world_.Step();
  EXPECT_FALSE(r.IsVisible());
  EXPECT_EQ(Probe(r).becameInvisible, 1);
  camera_->SetEnabled(true);
  world_.Step();
  EXPECT_EQ(Probe(r).becameVisible, 2);
  r.SetEnabled(false);
  world_.Step();
  EXPECT_FALSE(r.IsVisible());
  EXPECT_EQ(Probe(r).becameInvisible, 2);
  // Nothing to draw, nothing seen.
  auto* bare = GameObject::Create("Bare");
  bare->transform().SetPosition({0, 0, 10});
  auto& empty = bare->AddComponent<MeshRenderer>();
  world_.Step();
  EXPECT_FALSE(empty.IsVisible());
  // A second camera looking the other way sees what the first cannot.
  auto* back = GameObject::Create("Back");
  back->transform().SetEulerAngles({0, 180, 0});
  back->AddComponent<Camera>();
  auto& behind = Box({0, 0, -10});
  world_.Step();
  EXPECT_TRUE(behind.IsVisible());
}

TEST_F(VisibilityTest, CullingMaskAndLayerDistancesDecide) {
  const int far = 8, hidden = 9;
  camera_->layerCullDistances[far] = 20;
  camera_->cullingMask = LayerMask::Everything & ~(1 << hidden);
  auto& near = Box({0, 0, 15}, far);
  auto& distant = Box({0, 0, 30}, far);
  auto& plain = Box({0, 0, 30}, 0);
  auto& masked = Box({0, 0, 10}, hidden);
  world_.Step();
  EXPECT_TRUE(near.IsVisible());
  EXPECT_FALSE(distant.IsVisible());
  EXPECT_TRUE(plain.IsVisible());
  EXPECT_FALSE(masked.IsVisible());
}

// The pass keeps each renderer's world box between frames: a parent's move, a deformed mesh's
// new box and another mesh in the filter must each be seen at once.
TEST_F(VisibilityTest, APosesMeshesAndFiltersChangesShowInTheNextPass) {
  auto* parent = GameObject::Create("Parent");
  auto& r = Box({0, 0, 10});
  r.transform().SetParent(&parent->transform(), true);
  world_.Step();
  ASSERT_TRUE(r.IsVisible());
  parent->transform().SetPosition({0, 0, -30});  // the box now sits behind the camera
  world_.Step();
  EXPECT_FALSE(r.IsVisible());
  parent->transform().SetPosition({});
  world_.Step();
  ASSERT_TRUE(r.IsVisible());

  Mesh own;
  own.SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
  own.RecalculateBounds();
  r.GetComponent<MeshFilter>()->SetSharedMesh(&own);
  own.SetVertices({{-0.5f, -0.5f, -30.5f}, {0.5f, 0.5f, -29.5f}});  // deformed in place, behind
  own.RecalculateBounds();
  world_.Step();
  EXPECT_FALSE(r.IsVisible());
  r.GetComponent<MeshFilter>()->SetSharedMesh(&cube_);
  world_.Step();
  EXPECT_TRUE(r.IsVisible());
}

// The pass leaves out renderers of inactive objects: switched off they are unseen without a
// call, and back on (by their own object or a parent, after other renderers went and moved the
// list about) they are seen again at once.
TEST_F(VisibilityTest, InactiveObjectsLeaveThePassAndComeBack) {
  auto* parent = GameObject::Create("Parent");
  auto& r = Box({0, 0, 10});
  r.transform().SetParent(&parent->transform(), true);
  auto& gone = Box({1, 0, 10});
  world_.Step();
  ASSERT_TRUE(r.IsVisible());
  for (GameObject* off : {&r.gameObject(), parent}) {
    off->SetActive(false);
    world_.StepFrames(3);
    EXPECT_FALSE(r.IsVisible());
    EXPECT_EQ(Probe(r).becameInvisible, 0);  // an inactive object hears nothing
    r.transform().SetPosition({0, 0, 12});  // moved while out of the pass
    off->SetActive(true);
    world_.Step();
    EXPECT_TRUE(r.IsVisible());
  }
  EXPECT_EQ(Probe(r).becameVisible, 3);
  // Switched off and on within one frame: still seen, with no call.
  r.gameObject().SetActive(false);
  r.gameObject().SetActive(true);
  world_.Step();
  EXPECT_TRUE(r.IsVisible());
  EXPECT_EQ(Probe(r).becameVisible, 3);
  // Out of the pass while another renderer's removal moves it in the list.
  r.gameObject().SetActive(false);
  world_.Step();
  Destroy(gone.gameObject());
  world_.Step();
  r.gameObject().SetActive(true);
  world_.Step();
  EXPECT_TRUE(r.IsVisible());
  // A renderer added to an inactive object joins when the object does.
  auto* later = GameObject::Create("Later");
  later->SetActive(false);
  later->transform().SetPosition({0, 0, 20});
  later->AddComponent<MeshFilter>().SetSharedMesh(&cube_);
  auto& added = later->AddComponent<MeshRenderer>();
  world_.StepFrames(2);
  EXPECT_FALSE(added.IsVisible());
  later->SetActive(true);
  world_.Step();
  EXPECT_TRUE(added.IsVisible());
}

TEST_F(VisibilityTest, CallbacksMayDestroyAndDeactivateSafely) {
  struct Hider : Behaviour {
    GameObject* target = nullptr;
    void OnBecameVisible() override { target->SetActive(false); }
  };
  auto& a = Box({0, 0, 10});
  auto& b = Box({1, 0, 10});
  a.gameObject().AddComponent<Hider>().target = &b.gameObject();
  world_.Step();
  EXPECT_TRUE(a.IsVisible());
  world_.Step();
  EXPECT_FALSE(b.IsVisible());
  Destroy(a.gameObject());
  world_.StepFrames(2);
  EXPECT_EQ(world_.GetSystem<RenderSystem>().Renderers().size(), 1u);
}

TEST_F(VisibilityTest, RenderAndQualitySettingsAreKeptPerWorld) {
  RenderSettings::Current().fog = true;
  RenderSettings::Current().fogColor = Color::gray;
  EXPECT_TRUE(RenderSettings::Current().fog);
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Middle", "High"}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  QualitySettings::SetQualityLevel(0);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.4f);
  QualitySettings::SetLodBias(2);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 2);
  QualitySettings::SetQualityLevel(7);  // logged, unchanged
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  {
    World other;
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);  // the level chosen last is kept
    EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.4f);
  }
}

// The chosen level outlives the store being closed (a new run); a stored level that no longer
// exists gives the default one.
TEST_F(VisibilityTest, TheChosenQualityLevelIsKeptBetweenRuns) {
  const struct {
    int stored;
    int expected;
  } cases[] = {{0, 0}, {1, 1}, {5, 2}, {-3, 2}};
  for (const auto& c : cases) {
    KeyValueStore::Instance().SetInt(QualitySettings::QUALITY_KEY, c.stored);
    KeyValueStore::CloseInstance();
    World run;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.expected) << c.stored;
  }
  {
    World run;
    QualitySettings::SetQualityLevel(1);
  }
  KeyValueStore::CloseInstance();
  World next;
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
}

TEST_F(VisibilityTest, QualityLevelsComeFromTheirAssetFile) {
  WriteAsset("QualitySettings", R"({"levels": [{"name": "Fast", "lodBias": 0.5}, {"name": "Fine", "lodBias": 1.5}],
                                    "defaultLevel": 1})");
  World fresh;
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Fast", "Fine"}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 1.5f);
}

}  // namespace
}  // namespace engine
