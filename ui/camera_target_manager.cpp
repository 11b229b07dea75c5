/*
 * Keeps one current manager per world and routes the static marker calls through it. Showing takes
 * a marker from Make, points it at its target and appends it to activeTargets_; finding scans that
 * list from the front; hiding erases the entry, switches the object off and hands it over for
 * delayed destruction. The statics look the manager up first, because the template, defaults, list
 * and canvas they use are its fields.
 */
#include "ui/camera_target_manager.h"

#include <algorithm>

#include "core/prefab_pool.h"
#include "core/text_localization.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "ui/camera_target_v2.h"

namespace {
struct CurrentManager {
  engine::Ref<CameraTargetManager> manager;
};
}  // namespace

CameraTargetManager* CameraTargetManager::Instance() { return engine::WorldLocal<CurrentManager>().manager.Get(); }

void CameraTargetManager::OnEnable() {
  // Keyed by the manager's own world, and a manager enabled later replaces an earlier one.
  engine::WorldLocal<CurrentManager>(gameObject().world()).manager.Reset(this);
  canvas_.Reset(GetComponentInParent<engine::Canvas>());
}

float CameraTargetManager::CanvasScaleFactor() {
  CameraTargetManager* manager = Instance();
  return manager && manager->canvas_ ? manager->canvas_->scaleFactor : 1;
}

void CameraTargetManager::OnDisable() {
  auto& current = engine::WorldLocal<CurrentManager>(gameObject().world()).manager;
  // Only the registered manager clears the slot: when A is enabled and then B, disabling A leaves
  // B current.
  if (current.Get() == this) current.Reset();
}

CameraTargetV2* CameraTargetManager::Make() {
  // Markers come from the pool: a hidden one is reused while it waits there.
  engine::GameObject* marker =
      targetTemplate ? PrefabPool::InstantiatePooledObj(targetTemplate, engine::Vector3::zero,
                                                        engine::Quaternion::identity, nullptr)
                     : nullptr;
  // Reached without a template and also when the pool returns null.
  if (!marker) marker = engine::GameObject::Create("Target");
  marker->transform().SetParent(&transform(), true);
  auto* target = marker->GetComponent<CameraTargetV2>();
  // A recycled marker already has the component; adding one unconditionally would stack another on
  // it at every showing.
  return target ? target : &marker->AddComponent<CameraTargetV2>();
}

CameraTargetV2* CameraTargetManager::ShowTarget(engine::Transform& target, const std::string& text,
                                                bool displayDistance, bool localized, bool showPreview,
                                                engine::Sprite* image, engine::Sprite* arrow, bool alwaysInScreen) {
  CameraTargetManager* manager = Instance();
  if (!manager) return nullptr;
  return ShowTarget(target, text, displayDistance, localized, manager->defaultColor, showPreview, image, arrow,
                    alwaysInScreen);
}

CameraTargetV2* CameraTargetManager::ShowTarget(engine::Transform& target, const std::string& text, bool,
                                                bool localized, const engine::Color& color, bool showPreview,
                                                engine::Sprite* image, engine::Sprite* arrow, bool alwaysInScreen) {
  CameraTargetManager* manager = Instance();
  if (!manager) return nullptr;
  CameraTargetV2* marker = manager->Make();
  marker->target.Reset(&target);
  // Appending keeps the order of showing, which is why FindTarget returns the oldest marker of a
  // target.
  manager->activeTargets_.emplace_back(marker);
  marker->SetText(localized ? TextLocalization::Localize(text) : text);
  // Looks are written on every showing, because a pooled marker may still carry those of its last
  // use.
  marker->SetImage(image ? image : manager->defaultTarget);
  marker->SetArrow(arrow ? arrow : manager->defaultArrow);
  marker->Color = color;
  marker->alwaysInScreen = alwaysInScreen;
  // The displayDistance argument reaches no field: the template's DisplayDistance decides.
  if (showPreview)
    marker->ShowPreview(true);
  else
    marker->DisplayPreview = false;
  return marker;
}

// Sets the target alone; caption, icons, colour and preview state stay as Make delivers them.
CameraTargetV2* CameraTargetManager::ShowTarget(engine::Transform& target) {
  CameraTargetManager* manager = Instance();
  if (!manager) return nullptr;
  CameraTargetV2* marker = manager->Make();
  marker->target.Reset(&target);
  manager->activeTargets_.emplace_back(marker);
  return marker;
}

CameraTargetV2* CameraTargetManager::FindTarget(const engine::Transform& target) {
  CameraTargetManager* manager = Instance();
  if (!manager) return nullptr;
  // The null test skips entries whose marker was destroyed by other means.
  for (const auto& marker : manager->activeTargets_)
    if (marker && marker->target.Get() == &target) return marker.Get();
  return nullptr;
}

bool CameraTargetManager::HideTarget(CameraTargetV2* marker) {
  CameraTargetManager* manager = Instance();
  if (!manager || !marker) return false;
  auto& list = manager->activeTargets_;
  const auto it = std::find_if(list.begin(), list.end(), [marker](const auto& m) { return m.Get() == marker; });
  if (it == list.end()) return false;
  // The erase comes before the switch-off, so code that runs during deactivation already finds the
  // marker unlisted, and a second hide of it returns false.
  list.erase(it);
  marker->gameObject().SetActive(false);
  // The template is also the pool's key here, so targetTemplate has to stay the same from Make
  // until the marker is hidden.
  if (manager->targetTemplate)
    PrefabPool::Destroy(manager->targetTemplate, &marker->gameObject(), HIDE_CACHE_TIME);
  else
    engine::Destroy(marker->gameObject(), HIDE_CACHE_TIME);
  return true;
}

bool CameraTargetManager::HideTarget(const engine::Transform& target) {
  // With two markers on one target, a call hides the older and leaves the other shown.
  CameraTargetV2* marker = FindTarget(target);
  return marker && HideTarget(marker);
}

void CameraTargetManager::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("targetTemplate", targetTemplate);
  f("defaultTarget", defaultTarget);
  f("defaultArrow", defaultArrow);
  f("defaultColor", defaultColor);
  f("targetRect", targetRect);
  f("previewPosition", previewPosition);
}
