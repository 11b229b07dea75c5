#pragma once
// The rim scaler of a wheel template: picks the vertices near the wheel axis once and scales
// them in the rim plane on demand, on the wheel's own mesh copy.
#include <map>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

class WheelScale final : public engine::Behaviour {
 public:
  /// The rim plane; the wheel axis is the remaining axis.
  enum class Pivot { XY = 0, XZ = 1, YZ = 2 };

  engine::Ref<engine::MeshFilter> wheel;
  Pivot pivotTurnPos = Pivot::XY;
  /// A vertex nearer the axis than this belongs to the rim.
  float distForVertex = 0;
  float scaleForce = 1;
  float minForce = 0.5f;
  float maxForce = 1.5f;
  // Authoring aid of the scene editor (not drawn headless).
  engine::Mesh* circle = nullptr;
  engine::Vector3 lineOffset;
  float circleScale = 1;
  engine::Vector3 circleRotation;
  bool seeCircle = true;
  engine::Color colorLine{0, 1, 0, 1};
  engine::Color colorMax{1, 0, 0, 1};
  engine::Color colorMin{0, 0, 1, 1};

  void Describe(engine::Fields& f) override;

  /// Takes the range and chooses the rim vertices; only the first call does anything.
  void Init(float min, float max);
  /// Rescales the rim vertices to scaleForce (clamped to the range).
  void ChangeWheelScale();
  bool Initialized() const { return initialized_; }
  /// Indexes of the rim vertices.
  std::vector<int> RimVertices() const;

 private:
  engine::Vector3 Scaled(const engine::Vector3& p) const;
  void WriteMesh();

  std::vector<engine::Vector3> unscaled_;
  std::vector<engine::Vector3> working_;
  std::map<int, engine::Vector3> rim_;
  bool initialized_ = false;
};
