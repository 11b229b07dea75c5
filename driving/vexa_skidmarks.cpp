/*
 * Keeps skid marks in a fixed-size ring: each new section takes the next slot, overwriting the
 * oldest once the ring is full, and raises a flag that LateUpdate lowers.
 */
#include "driving/vexa_skidmarks.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

Vexa_Skidmarks* Vexa_Skidmarks::Instance() {
  if (auto* s = engine::FindObjectOfType<Vexa_Skidmarks>()) return s;
  return &engine::GameObject::Create("Vexa_Skidmarks")->AddComponent<Vexa_Skidmarks>();
}

int Vexa_Skidmarks::AddSkidMark(const engine::Vector3& position, const engine::Vector3& normal, float intensity,
                                int lastIndex) {
  if (intensity > 1) intensity = 1;
  // Written as a negation so that a NaN intensity is refused too.
  if (!(intensity >= 0)) return -1;
  // At least one slot, so the remainder below never divides by 0.
  const int ring = std::max(1, maxMarks);
  if (static_cast<int>(sections_.size()) != ring) sections_.resize(ring);
  // The count keeps growing past the ring: with 1024 slots, count 1024 lands in slot 0 again.
  const int index = numMarks_ % ring;
  MarkSection& s = sections_[index];
  s.position = position + normal * groundOffset;
  s.normal = normal;
  s.intensity = intensity;
  s.lastIndex = lastIndex;
  ++numMarks_;
  updated_ = true;
  return index;
}

void Vexa_Skidmarks::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("maxMarks", maxMarks);
  f("markWidth", markWidth);
  f("groundOffset", groundOffset);
}

// The strips are drawn from the sections; headless, rebuilding is only clearing the flag.
void Vexa_Skidmarks::LateUpdate() { updated_ = false; }
