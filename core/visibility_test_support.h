#pragma once
// Shared set-up of the visibility tests: the render tests' world with a camera at the origin
// looking north (+z), and boxes a metre wide that it sees or not.
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_test_support.h"

class VisibilityTest : public engine::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    cube_.SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    cube_.RecalculateBounds();
    camera_ = &engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera_->farClipPlane = 1000;
  }
  /// A one-metre box at the point, optionally under a parent.
  engine::MeshRenderer& Box(const engine::Vector3& at, engine::GameObject* parent = nullptr,
                            const char* name = "Box") {
    auto* go = engine::GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    go->transform().SetPosition(at);
    go->AddComponent<engine::MeshFilter>().SetSharedMesh(&cube_);
    return go->AddComponent<engine::MeshRenderer>();
  }
  /// A point behind the camera, which never sees it.
  static constexpr engine::Vector3 BEHIND{0, 0, -50};

  engine::Mesh cube_;
  engine::Camera* camera_ = nullptr;
};
