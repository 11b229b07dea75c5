/*
 * Tracks a world's renderers, cameras and labels, and decides after each frame what the cameras
 * see. Objects add and remove themselves; each renderer remembers its place in the list, so
 * removal needs no search. The visibility pass takes a view of each active camera, tests the
 * renderers against those views, and only then tells behaviours what changed. Quality settings are
 * loaded when first asked for.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/geometry_utility.h"
#include "engine/render/renderer.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {
// One camera's data for a single pass. layerDistances points into the camera itself, so a view
// must not be used once callbacks may have destroyed cameras.
struct CameraView {
  std::array<Plane, 6> planes;
  Vector3 position;
  Vector3 forward;
  int mask;
  float farClip;
  const std::array<float, 32>* layerDistances;
  // The far plane pulled in to each layer's cull distance (used where that is nearer).
  std::array<Plane, 32> cullPlanes;
};

bool Sees(const CameraView& view, int layer, const Bounds& bounds) {
  // The range check comes first because shifting by a negative count, or by 32 or more, is
  // undefined.
  if (layer < 0 || layer >= 32 || (view.mask & (1 << layer)) == 0) return false;
  float cull = (*view.layerDistances)[layer];
  // A distance of 0 means none is set. With a far clip of 100 and a layer distance of 30, the
  // first five frustum planes are tested and then the plane at 30.
  if (cull > 0.0f && cull < view.farClip) {
    // The layer's distance takes the place of the far plane (the last one).
    const std::array<Plane, 1> far{view.cullPlanes[layer]};
    return GeometryUtility::TestPlanesAABB(std::span<const Plane>(view.planes.data(), 5), bounds) &&
           GeometryUtility::TestPlanesAABB(far, bounds);
  }
  return GeometryUtility::TestPlanesAABB(view.planes, bounds);
}
}  // namespace

void RenderSystem::Add(Renderer& r) {
  r.listIndex_ = static_cast<int>(renderers_.size());
  renderers_.push_back(&r);
  // Starts in the pass; renderers_ and inPass_ must stay the same length and order.
  inPass_.push_back(1);
}

void RenderSystem::Remove(Renderer& r) {
  int i = r.listIndex_;
  // Ignores a renderer that is not listed, so a second removal does nothing.
  if (i < 0 || i >= static_cast<int>(renderers_.size()) || renderers_[i] != &r) return;
  // Fills the gap with the last entry, which avoids shifting the rest but changes the order. If r
  // is itself the last, the lines below first give it index i again, so the -1 has to be written
  // at the end.
  renderers_[i] = renderers_.back();
  inPass_[i] = inPass_.back();
  renderers_[i]->listIndex_ = i;
  renderers_.pop_back();
  inPass_.pop_back();
  r.listIndex_ = -1;
}

void RenderSystem::Wake(Renderer& r) {
  int i = r.listIndex_;
  if (i >= 0 && i < static_cast<int>(renderers_.size()) && renderers_[i] == &r) inPass_[i] = 1;
}

void RenderSystem::AddCamera(Camera& c) {
  if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}

void RenderSystem::RemoveCamera(Camera& c) { std::erase(cameras_, &c); }

void RenderSystem::AddLabel(TextLabel& label) {
  if (std::find(labels_.begin(), labels_.end(), &label) == labels_.end()) labels_.push_back(&label);
}

void RenderSystem::RemoveLabel(TextLabel& label) { std::erase(labels_, &label); }

QualitySettings& RenderSystem::qualitySettings() {
  if (!qualityLoaded_) {
    // Set before loading, so a call that comes back here during the load does not start another
    // one.
    qualityLoaded_ = true;
    if (auto* asset = Resources::Load<QualitySettings>("QualitySettings")) {
      // Copies only what the asset defines; later level switches then change quality_ and not the
      // asset. Without an asset the list stays empty and Start fills in the built-in levels.
      quality_.levels = asset->levels;
      quality_.defaultLevel = asset->defaultLevel;
    }
    quality_.Start();
  }
  return quality_;
}

void RenderSystem::LateFrame(float) { UpdateVisibility(); }

void RenderSystem::UpdateVisibility() {
  std::vector<CameraView> views;
  for (Camera* c : cameras_) {
    if (!c->IsActiveAndEnabled()) continue;
    CameraView& v = views.emplace_back(CameraView{GeometryUtility::CalculateFrustumPlanes(*c), c->transform().Position(),
                                                  c->transform().Forward(), c->cullingMask.value, c->farClipPlane,
                                                  &c->layerCullDistances, {}});
    // The plane's normal points back at the camera: at the origin looking along +z with a distance
    // of 30, it lies at z = 30 and faces -z.
    for (int layer = 0; layer < 32; ++layer)
      if (float cull = c->layerCullDistances[layer]; cull > 0.0f && cull < v.farClip)
        v.cullPlanes[layer] = Plane(-v.forward, v.position + v.forward * cull);
  }
  // Decide first, then call back: callbacks may move, enable or create renderers and cameras.
  struct Change {
    Renderer* renderer;
    std::shared_ptr<Lifeline> life;
    bool visible;
  };
  std::vector<Change> changes;
  for (size_t i = 0; i < renderers_.size(); ++i) {
    if (!inPass_[i]) continue;
    Renderer* r = renderers_[i];
    GameObject& go = r->gameObject();
    // Unseen on an inactive object: out of the pass until the object becomes active again.
    if (!go.ActiveInHierarchy() && !r->isVisible_) {
      // A renderer that was visible when its object went inactive gets past this once, is marked
      // unseen below, and leaves the pass the next time round.
      inPass_[i] = 0;
      continue;
    }
    bool visible = false;
    Bounds b;
    // Bounds are asked for last, so they are worked out only for a renderer that could be seen. If
    // any test fails, it counts as unseen.
    if (r->enabled_ && go.ActiveInHierarchy() && !r->IsDestroyRequested() && !views.empty() && r->GeometryBounds(b)) {
      for (auto& v : views)
        if (Sees(v, go.Layer(), b)) {
          visible = true;
          break;
        }
    }
    if (visible == r->isVisible_) continue;
    r->isVisible_ = visible;
    // An inactive object's behaviours hear nothing; its renderer is simply no longer seen.
    if (go.ActiveInHierarchy()) changes.push_back({r, r->Life(), visible});
  }
  for (auto& ch : changes) {
    // An earlier callback may have destroyed this renderer, so the lifeline is checked before the
    // raw pointer is used.
    if (!ch.life->object) continue;
    GameObject& go = ch.renderer->gameObject();
    // Gathered before any call, since a callback may add or remove components while the list is
    // being walked.
    std::vector<std::shared_ptr<Lifeline>> targets;
    for (auto& c : go.Components())
      if (dynamic_cast<Behaviour*>(c.get())) targets.push_back(c->Life());
    for (auto& t : targets) {
      // Looked up again for each target, because a behaviour called just before may have destroyed
      // this one.
      auto* b = t->object ? dynamic_cast<Behaviour*>(t->object) : nullptr;
      if (!b || b->IsDestroyRequested()) continue;
      if (ch.visible)
        b->OnBecameVisible();
      else
        b->OnBecameInvisible();
    }
  }
}

}  // namespace engine
