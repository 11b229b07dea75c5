/*
 * Exercises Camera through its public conversions, registry queries and frustum. Points are pushed
 * from world to screen or viewport space and back, and rays are checked to pass through the same
 * points. The registry test toggles the component and then its object, and the frustum test feeds
 * a camera's planes to GeometryUtility.
 */
#include "engine/render/camera.h"

#include "engine/render/geometry_utility.h"
#include "engine/render/render_test_support.h"

namespace engine {
namespace {

class CameraTest : public RenderTest {
 protected:
  Camera& MakeCamera(bool orthographic) {
    auto* go = GameObject::Create("Camera");
    go->transform().SetPosition({3, 2, -10});
    go->transform().SetEulerAngles({20, 30, 0});
    auto& cam = go->AddComponent<Camera>();
    cam.orthographic = orthographic;
    cam.SetPixelSize(800, 600);
    return cam;
  }
};

// Takes away the part of the offset that runs along the ray and measures what is left. This is a
// true distance only when the ray's direction has unit length.
float DistanceToRay(const Ray& ray, const Vector3& p) {
  Vector3 d = p - ray.origin;
  return (d - ray.direction * Vector3::Dot(d, ray.direction)).magnitude();
}

TEST_F(CameraTest, ScreenPointsRoundTrip) {
  const Vector3 points[] = {{3, 2, 0}, {10, -4, 25}, {-6, 8, 40}, {4, 3, -8}};
  for (bool ortho : {false, true}) {
    Camera& cam = MakeCamera(ortho);
    for (auto& p : points) {
      Vector3 s = cam.WorldToScreenPoint(p);
      Vector3 back = cam.ScreenToWorldPoint(s);
      EXPECT_LT((back - p).magnitude(), 1e-3f) << ortho;
      Ray ray = cam.ScreenPointToRay(s);
      EXPECT_LT(DistanceToRay(ray, p), 1e-3f) << ortho;
      // DistanceToRay measures to the endless line, so this check is what rules out a ray pointing
      // away from the point.
      EXPECT_GT(Vector3::Dot(p - ray.origin, ray.direction), 0.0f);
      Vector3 v = cam.WorldToViewportPoint(p);
      EXPECT_LT((cam.ViewportToWorldPoint(v) - p).magnitude(), 1e-3f);
    }
    cam.gameObject().SetActive(false);
  }
}

TEST_F(CameraTest, ScreenCentreLiesAheadAndCornersAtTheFieldOfView) {
  auto* go = GameObject::Create("Camera");
  auto& cam = go->AddComponent<Camera>();
  cam.SetPixelSize(1000, 500);
  cam.fieldOfView = 90;
  Vector3 c = cam.WorldToScreenPoint({0, 0, 7});
  EXPECT_NEAR(c.x, 500, 1e-3f);
  EXPECT_NEAR(c.y, 250, 1e-3f);
  EXPECT_NEAR(c.z, 7, 1e-5f);
  // Vertical half-angle 45 degrees: at depth 10 the top edge is 10 up, the right edge 20 across.
  Vector3 top = cam.WorldToScreenPoint({20, 10, 10});
  EXPECT_NEAR(top.x, 1000, 1e-2f);
  EXPECT_NEAR(top.y, 500, 1e-2f);
  // A point behind the camera keeps a negative z, which lets callers tell it from one in front.
  EXPECT_NEAR(cam.WorldToScreenPoint({0, 0, -5}).z, -5, 1e-5f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  auto* other = GameObject::Create("Other");
  other->AddComponent<Camera>();
  auto* go = GameObject::Create("Main");
  go->SetTag("MainCamera");
  auto& cam = go->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &cam);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  cam.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
  // Enabled again first, so that the null below can come only from the inactive object.
  cam.SetEnabled(true);
  go->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, FrustumPlanesFaceInwards) {
  auto& cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam.nearClipPlane = 1;
  cam.farClipPlane = 50;
  auto planes = GeometryUtility::CalculateFrustumPlanes(cam);
  for (auto& p : planes) EXPECT_GT(p.GetDistanceToPoint({0, 0, 10}), 0.0f);
  // The near plane sits at z 1 facing +z, so the origin is 1 behind it. The far plane at 50 faces
  // back, so z 60 gives 50 - 60 = -10.
  EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 0}), -1, 1e-3f);   // near
  EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, 60}), -10, 1e-2f);  // far
  // Boxes are centre and full size. The one at z 50.4 starts at 49.9, just inside the far plane at
  // 50. The one 70 wide at x 40 starts at x 5, within the view's half height of about 5.8 at depth
  // 10.
  struct Case {
    Vector3 center, size;
    bool inside;
  } cases[] = {
      {{0, 0, 10}, {1, 1, 1}, true},   {{0, 0, -5}, {1, 1, 1}, false}, {{0, 0, 55}, {1, 1, 1}, false},
      {{0, 0, 50.4f}, {1, 1, 1}, true}, {{40, 0, 10}, {1, 1, 1}, false}, {{40, 0, 10}, {70, 1, 1}, true},
  };
  for (auto& c : cases)
    EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, c.size)), c.inside) << c.center.x << "," << c.center.z;
}

}  // namespace
}  // namespace engine
