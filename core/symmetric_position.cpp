/*
 * Writes one offset to two transforms, unchanged to basic and with components negated by their own
 * flags to reverse; an empty reference is skipped and the other is still placed.
 */
#include "core/symmetric_position.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void SymmetricPosition::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("basic", basic);
  f("reverse", reverse);
  f("reverseXposition", reverseXposition);
  f("reverseXrotation", reverseXrotation);
  f("reverseYposition", reverseYposition);
  f("reverseYrotation", reverseYrotation);
  f("reverseZposition", reverseZposition);
  f("reverseZrotation", reverseZrotation);
}

void SymmetricPosition::SetOffset(const engine::Vector3& position, const engine::Vector3& rotation) {
  if (basic) {
    basic->SetLocalPosition(position);
    basic->SetLocalEulerAngles(rotation);
  }
  // With only reverseXposition set, position (2, 1, 0) puts reverse at (-2, 1, 0), and its
  // rotation equals that of basic.
  if (reverse) {
    reverse->SetLocalPosition({Reverse(reverseXposition, position.x), Reverse(reverseYposition, position.y),
                               Reverse(reverseZposition, position.z)});
    reverse->SetLocalEulerAngles({Reverse(reverseXrotation, rotation.x), Reverse(reverseYrotation, rotation.y),
                                  Reverse(reverseZrotation, rotation.z)});
  }
}
