/*
 * Resizes the rim of a wheel mesh while leaving the rest of its vertices in place. Init must run
 * first: it copies the mesh's vertices and picks the rim from them. After that, callers set
 * scaleForce and call ChangeWheelScale, which recomputes the rim and writes the mesh.
 */
#include "car_model/wheel_scale.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/mesh.h"
#include "engine/reflect/fields.h"
#include "engine/render/mesh_filter.h"

void WheelScale::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("wheel", wheel);
  f("pivotTurnPos", pivotTurnPos);
  f("distForVertex", distForVertex);
  f("scaleForce", scaleForce);
  f("minForce", minForce);
  f("maxForce", maxForce);
  f("circle", circle);
  f("lineOffset", lineOffset);
  f("circleScale", circleScale);
  f("circleRotation", circleRotation);
  f("seeCircle", seeCircle);
  f("colorLine", colorLine);
  f("colorMax", colorMax);
  f("colorMin", colorMin);
}

// The coordinate along the axle is kept, so the rim grows without getting wider. In the XY plane
// at 1.2, (0.1, 0.2, 0.3) becomes (0.12, 0.24, 0.3).
engine::Vector3 WheelScale::Scaled(const engine::Vector3& p) const {
  const float s = scaleForce;
  switch (pivotTurnPos) {
    case Pivot::YZ:
      return {p.x, s * p.y, s * p.z};
    case Pivot::XZ:
      return {s * p.x, p.y, s * p.z};
    default:
      return {s * p.x, s * p.y, p.z};
  }
}

void WheelScale::Init(float min, float max) {
  if (initialized_) return;
  minForce = min;
  maxForce = max;
  engine::Mesh* mesh = wheel ? wheel->mesh() : nullptr;
  if (mesh) unscaled_ = mesh->Vertices();
  working_ = unscaled_;
  scaleForce = engine::Mathf::Clamp(scaleForce, minForce, maxForce);
  for (std::size_t k = 0; k < unscaled_.size(); ++k) {
    const engine::Vector3& p = unscaled_[k];
    float distance = pivotTurnPos == Pivot::YZ   ? std::hypot(p.y, p.z)
                     : pivotTurnPos == Pivot::XZ ? std::hypot(p.x, p.z)
                                                 : std::hypot(p.x, p.y);
    // Distance is measured on the unscaled vertices, so the choice of rim does not depend on the
    // scale.
    if (distance < distForVertex) rim_[static_cast<int>(k)] = Scaled(p);
  }
  WriteMesh();
  initialized_ = true;
}

void WheelScale::ChangeWheelScale() {
  scaleForce = engine::Mathf::Clamp(scaleForce, minForce, maxForce);
  // Starts from the unscaled positions each time; scaling the last result would compound the
  // factor with every call.
  for (auto& [k, scaled] : rim_) scaled = Scaled(unscaled_[static_cast<std::size_t>(k)]);
  WriteMesh();
}

std::vector<int> WheelScale::RimVertices() const {
  std::vector<int> out;
  for (const auto& [k, v] : rim_) out.push_back(k);
  return out;
}

void WheelScale::WriteMesh() {
  for (const auto& [k, scaled] : rim_) working_[static_cast<std::size_t>(k)] = scaled;
  engine::Mesh* mesh = wheel ? wheel->mesh() : nullptr;
  // The vertices are written back by index, so a mesh whose vertex count no longer matches the
  // copy is left alone.
  if (mesh && mesh->vertexCount() == static_cast<int>(working_.size())) {
    mesh->SetVertices(working_);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
  }
}
