/*
 * Answers interaction, pointer and opacity questions by walking from an object up through its
 * ancestors and visiting the enabled groups. The queries share one walk and differ in their
 * callback: the yes/no checks end it at the first refusal, while the alpha product goes on.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/object/transform.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {
template <class Fn>
void ForEachGroup(const GameObject& go, Fn&& fn) {
  for (const Transform* t = &go.transform(); t; t = t->Parent()) {
    bool stop = false;
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (!fn(*g)) return;
      // Acted on after the inner loop, so the other groups on this same object still count.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool CanvasGroup::PointerCanReach(const GameObject& go) {
  if (!go.ActiveInHierarchy()) return false;
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
  if (!ok) return false;
  Canvas* canvas = go.GetComponentInParent<Canvas>();
  if (!canvas) return true;
  if (!canvas->Enabled()) return false;
  auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
  return !raycaster || raycaster->Enabled();
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
  float a = 1;
  // Groups of 0.5 and 0.4 give 0.2.
  ForEachGroup(go, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

}  // namespace engine
