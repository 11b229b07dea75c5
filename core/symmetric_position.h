#pragma once
// Places a pair of objects mirror-symmetric (a strobe light and its twin): the basic one at the
// given local pose, the reverse one with the chosen components negated.
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
}

class SymmetricPosition final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> basic;
  engine::Ref<engine::Transform> reverse;
  bool reverseXposition = false;
  bool reverseXrotation = false;
  bool reverseYposition = false;
  bool reverseYrotation = false;
  bool reverseZposition = false;
  bool reverseZrotation = false;

  void Describe(engine::Fields& f) override;

  /// Local position and Euler angles of basic; reverse gets them with the flagged components negated.
  void SetOffset(const engine::Vector3& position, const engine::Vector3& rotation);
  /// -value when the flag is set, else value.
  static float Reverse(bool flag, float value) { return flag ? -value : value; }
};
