#pragma once
// A hanging rope of jointed bones whose end follows a joint (the fuel hose of the gas station).
// The node counts, sizes, drag and joint constants describe how it is built when the scene is
// authored; at run time the rope only lines up its bones and ties its last one to `end`'s joint.
#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"
#include "engine/object/ref.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

class Rope final : public engine::Behaviour {
 public:
  static constexpr float DRAG = 5;
  static constexpr float ANGULAR_DRAG = 5;
  static constexpr float JOINT_SPRING = 20000;
  static constexpr float JOINT_DAMPER = 10000;
  static constexpr float MASS = 1;

  engine::Ref<engine::Transform> start;
  /// Carries the joint the last bone hangs on.
  engine::Ref<engine::Transform> end;
  int nodes = 10;
  float nodeLength = 0.1f;
  float size = 1;
  int edges = 6;
  engine::Material* material = nullptr;
  engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
  /// Its children are the rope's bones.
  engine::Ref<engine::Transform> container;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h) { h("Refresh", &Rope::Refresh); }
  void Awake() override;

  /// Moves the last bone onto `end`'s joint and connects the joint to it.
  void Refresh();
};
