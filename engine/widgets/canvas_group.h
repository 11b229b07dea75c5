#pragma once
// Opacity and interactivity of an element and everything below it.
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"

namespace engine {

class CanvasGroup final : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// Groups above this one are not consulted.
  bool ignoreParentGroups = false;

  void Describe(Fields& f) override {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
  }

  /// Whether every enabled group on the object and above it allows interaction.
  static bool GroupsAllowInteraction(const GameObject& go);
  /// Whether the pointer can reach the object: active, every group blocks raycasts, and its
  /// nearest canvas (with its raycaster, when it has one) is enabled.
  static bool PointerCanReach(const GameObject& go);
  /// The product of the enabled groups' alphas on the object and above it.
  static float EffectiveAlpha(const GameObject& go);
};

}  // namespace engine
