/*
 * Projects world positions onto a map picture and keeps the picture, the player's marker and the
 * other markers in place. Two reference points, each known in the world and on the picture, give
 * the scale in BuildCorners; CalculateScreenPosition applies it. Zoom and drag only change stored
 * values, which Refresh applies once per update: first the zoom, then the picture, then the
 * markers, each step using the one before. Enabling the map resets the view, and disabling it
 * undoes a pause that ShowPaused made.
 */
#include "city/interactive_map.h"

#include <algorithm>
#include <cmath>

#include "city/city_plan.h"
#include "city/map_projectable.h"
#include "core/coroutine_utility.h"
#include "core/game_pause.h"
#include "core/gui_group.h"
#include "engine/assets/prefab.h"
#include "engine/audio/audio_listener.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/rect_transform.h"

namespace {

// A static inside the function is created on first use, so the slot exists however early a
// function is installed.
InteractiveMap::DriverMapsFn& DriverMapsSlot() {
  static InteractiveMap::DriverMapsFn fn;
  return fn;
}

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

}  // namespace

// ---- reference points ----

engine::Vector3 InteractiveMap::GPSPoint::pos3d() const {
  return pos3dTransform ? pos3dTransform->Position() : engine::Vector3();
}

// Given the picture, the result is in the picture's own space, so it does not change when the
// picture is zoomed or dragged. Without it, the result is relative to the point's parent.
engine::Vector3 InteractiveMap::GPSPoint::pos2d(const engine::RectTransform* picture) const {
  if (!pos2dTransform) return {};
  const engine::Transform& t = *pos2dTransform;
  if (picture) {
    const auto* rt = t.gameObject().GetComponent<engine::RectTransform>();
    return picture->InverseTransformPoint(rt ? rt->position() : t.Position());
  }
  return t.LocalPosition();
}

void InteractiveMap::GPSPoint::Describe(engine::Fields& f) {
  f("pos3dTransform", pos3dTransform);
  f("pos2dTransform", pos2dTransform);
}

// ---- the driver's list ----

void InteractiveMap::InstallDriverMaps(DriverMapsFn fn) { DriverMapsSlot() = std::move(fn); }

// Null when no function is installed, so callers must check before reading the list.
const std::vector<engine::Ref<InteractiveMap>>* InteractiveMap::DriverMaps() {
  return DriverMapsSlot() ? DriverMapsSlot()() : nullptr;
}

// ---- life ----

InteractiveMap::InteractiveMap() = default;

// Fills the zoom steps with powers of two: a maxZoomFactor of 3 gives 1, 2, 4, 8. A negative
// factor still leaves the single step 1.
void InteractiveMap::Awake() {
  cachedZoomValues_.clear();
  for (int i = 0; i <= std::max(0, maxZoomFactor); ++i) cachedZoomValues_.push_back(std::pow(2.0f, static_cast<float>(i)));
}

void InteractiveMap::OnEnable() {
  BuildCorners();
  zoomPow_ = defaultZoomFactor;
  defaultZoom_ = std::pow(2.0f, static_cast<float>(defaultZoomFactor));
  targetZoom_ = defaultZoom_;
  SetZoomFactor(defaultZoom_);
  offset = engine::Vector2::zero;
  maxZoom_ = std::pow(2.0f, static_cast<float>(maxZoomFactor));
  // Only a request: the first Refresh that has both a picture and a target centres the view and
  // clears it.
  moveToPlayerPosition_ = true;
}

void InteractiveMap::OnDisable() {
  StopAllRoutines();
  // A stopped routine never reaches the line that clears its own handle, so it is cleared here.
  zoomRoutine_ = {};
  // Only a pause this map made is undone, and only once.
  if (shownPaused_ && pausedTime_ && engine::Time::timeScale() < 0.1f) {
    // Time is still stopped at this point. Had something else set it running again, its time scale
    // and volume would be left alone.
    engine::Time::SetTimeScale(1);
    engine::AudioListener::SetVolume(1);
  }
  shownPaused_ = false;
  pausedTime_ = false;
}

// Runs after OnEnable, whose BuildCorners decides whether the references can be used.
void InteractiveMap::Start() { DrawPlan(); }

// Derives the bottom right corner and the side lengths from the two given corners. World z maps to
// picture y: corners at x -100, z -50 and x 100, z 50 put the bottom right at x 100, z -50, with
// sides of 200 and 100.
void InteractiveMap::BuildCorners() {
  const engine::RectTransform* picture = minimapRect.Get();
  const engine::Vector3 bl3 = bottomLeft.pos3d(), tr3 = topRight.pos3d();
  const engine::Vector3 bl2 = bottomLeft.pos2d(picture), tr2 = topRight.pos2d(picture);
  bottomRight3d_ = engine::Vector3(tr3.x, tr3.y, bl3.z);
  bottomRight2d_ = engine::Vector3(tr2.x, bl2.y, bl2.z);
  xDistance3d_ = std::abs(bottomRight3d_.x - bl3.x);
  yDistance3d_ = std::abs(tr3.z - bottomRight3d_.z);
  xDistance2d_ = std::abs(bottomRight2d_.x - bl2.x);
  yDistance2d_ = std::abs(tr2.y - bottomRight2d_.y);
  const bool set = bottomLeft.pos3dTransform && bottomLeft.pos2dTransform && topRight.pos3dTransform &&
                   topRight.pos2dTransform;
  // The world sides are divisors in CalculateScreenPosition, and a picture side of zero would
  // flatten the map to a line.
  referencesValid_ = set && xDistance3d_ > 0 && yDistance3d_ > 0 && xDistance2d_ > 0 && yDistance2d_ > 0;
  if (!referencesValid_)
    engine::Debug::LogError("Interactive map {0}: its reference points must differ in x and z; nothing is projected",
                            gameObject().Name());
  // Nothing projected means nothing shown: the markers (and the player's) would pile up in the
  // picture's centre.
  for (engine::RectTransform* shown : {container.Get(), positionRect.Get()})
    if (shown && &shown->gameObject() != &gameObject()) shown->gameObject().SetActive(referencesValid_);
}

void InteractiveMap::DrawPlan() {
  // An existing plan_ is kept, so the plan is drawn at most once for each map object.
  if (plan_ || !referencesValid_ || !minimapRect) return;
  auto* image = minimapRect->GetComponent<engine::Image>();
  if (!image) return;
  const engine::Vector3 bl2 = bottomLeft.pos2d(minimapRect.Get()), tr2 = topRight.pos2d(minimapRect.Get());
  const engine::Vector3 bl3 = bottomLeft.pos3d(), tr3 = topRight.pos3d();
  // Hands over both corners as pairs of world x, z and picture x, y, so the drawn plan lines up
  // with the markers.
  CityPlan::Drawn drawn = CityPlan::For(gameObject().world(), minimapRect->rect(), {{bl3.x, bl3.z}, {bl2.x, bl2.y}},
                                        {{tr3.x, tr3.z}, {tr2.x, tr2.y}});
  if (!drawn.texture) return;
  plan_ = drawn.texture;
  image->sprite = drawn.sprite;
  image->SetVerticesDirty();
}

// ---- pause ----

void InteractiveMap::ShowPaused() {
  shownPaused_ = true;
  if (auto* panel = GetComponent<GUIGroup>()) panel->Show();
  const bool online = GamePause::isMultiplayerConnected && GamePause::isMultiplayerConnected();
  if (online) {
    // In a connected multiplayer game time must go on for everyone. Clearing pausedTime_ then
    // keeps OnDisable from touching time or volume.
    engine::Time::SetTimeScale(1);
    engine::AudioListener::SetVolume(1);
    pausedTime_ = false;
    return;
  }
  // A pause that was already there when the map opened (a tutorial's, say) is not the map's to
  // undo when it closes.
  if (engine::Time::timeScale() >= 0.1f) pausedTime_ = true;
  engine::Time::SetTimeScale(0);
  engine::AudioListener::SetVolume(0);
  if (gameObject().ActiveInHierarchy()) CoroutineUtility::StartUnscaledTimeUpdate(*this, gameObject(), 0.0333333f);
}

// ---- markers ----

engine::GameObject* InteractiveMap::ProjectTransform(MapProjectable& marker) {
  return ProjectTransform(marker, objectTemplate.Get());
}

// Each projectable has at most one marker. A second call returns the existing object, even if
// another template is passed.
engine::GameObject* InteractiveMap::ProjectTransform(MapProjectable& marker, engine::GameObject* templ) {
  if (auto it = markerIndex_.find(&marker); it != markerIndex_.end()) {
    if (mapProjectables_[it->second].object) return mapProjectables_[it->second].object.Get();
    // The marker's object was destroyed elsewhere; the stale entry goes first, so a new one can
    // take its place.
    StopTransformProjection(marker);
  }
  engine::Transform* parent = container ? &container->transform() : &transform();
  engine::GameObject* object = nullptr;
  if (templ) {
    object = engine::Instantiate(*templ, parent);
  } else {
    object = engine::GameObject::Create(marker.gameObject().Name() + " marker");
    object->AddComponent<engine::RectTransform>();
    object->transform().SetParent(parent, false);
  }
  // A template kept inactive in the scene gives inactive copies, which would never show.
  if (!object->ActiveSelf()) object->SetActive(true);
  if (marker.designation != MapDesignation::None) mapObjects_[marker.designation].emplace_back(object);
  Marker m;
  m.object = object;
  m.rect = object->GetComponent<engine::RectTransform>();
  m.projectable = &marker;
  m.alive = &marker;
  // Taken before the push, so the size is the index of the new entry.
  markerIndex_[&marker] = mapProjectables_.size();
  mapProjectables_.push_back(std::move(m));
  if (marker.staticMarker) staticMarkers_.insert(&marker);
  return object;
}

bool InteractiveMap::StopTransformProjection(MapProjectable& marker) {
  auto it = markerIndex_.find(&marker);
  if (it == markerIndex_.end()) return false;
  const std::size_t index = it->second;
  markerIndex_.erase(it);
  if (mapProjectables_[index].object) engine::Destroy(mapProjectables_[index].object.Get());
  // The last entry fills the gap and its index is corrected: removing entry 0 of three moves entry
  // 2 to slot 0. When the removed entry is the last, nothing moves, and skipping this keeps its
  // erased key from being added again. The order of the list is not kept.
  if (index + 1 != mapProjectables_.size()) {
    mapProjectables_[index] = std::move(mapProjectables_.back());
    markerIndex_[mapProjectables_[index].projectable] = index;
  }
  mapProjectables_.pop_back();
  return true;
}

engine::GameObject* InteractiveMap::MarkerObject(const MapProjectable& marker) const {
  auto it = markerIndex_.find(&marker);
  return it == markerIndex_.end() ? nullptr : mapProjectables_[it->second].object.Get();
}

// Works on the markers that exist at the time of the call. StopTransformProjection leaves its
// entries in mapObjects_, so references to destroyed objects are dropped here.
void InteractiveMap::SetCategoryActive(MapDesignation designation, bool active) {
  auto it = mapObjects_.find(designation);
  if (it == mapObjects_.end()) return;
  for (auto& object : it->second)
    if (object) object->SetActive(active);
  std::erase_if(it->second, [](const engine::Ref<engine::GameObject>& o) { return !o; });
}

void InteractiveMap::HideMapObjects(MapDesignation designation) { SetCategoryActive(designation, false); }
void InteractiveMap::ShowMapObjects(MapDesignation designation) { SetCategoryActive(designation, true); }

// ---- zoom and drag ----

void InteractiveMap::SetZoomFactor(float value) {
  zoom_ = value;
  mapScale_ = engine::Vector3(value, value, value);
  // The inverse of the zoom, which lets icons keep their size while the picture grows: zoom 4
  // gives 0.25. Zero is kept from the division.
  legendZoom_ = value != 0 ? 1 / value : 1;
  legendScale_ = engine::Vector3(legendZoom_, legendZoom_, legendZoom_);
}

void InteractiveMap::ZoomIn() {
  const bool onStep = std::any_of(cachedZoomValues_.begin(), cachedZoomValues_.end(),
                                  [this](float z) { return engine::Mathf::Approximately(z, zoom_); });
  // On a step it moves one up. Between steps, after the wheel or during an animation, it takes the
  // next step above: zoom 3 has a log2 of about 1.58, which rounds up to 2, so the target is 4.
  const int step = onStep ? zoomPow_ + 1 : static_cast<int>(std::ceil(std::log2(zoom_)));
  zoomPow_ = std::clamp(step, 0, std::max(0, static_cast<int>(cachedZoomValues_.size()) - 1));
  targetZoom_ = cachedZoomValues_.empty() ? 1 : cachedZoomValues_[zoomPow_];
  StartZoom();
}

void InteractiveMap::ZoomOut() {
  const bool onStep = std::any_of(cachedZoomValues_.begin(), cachedZoomValues_.end(),
                                  [this](float z) { return engine::Mathf::Approximately(z, zoom_); });
  // The mirror of ZoomIn: between steps it rounds down, so zoom 3 goes to step 1, a zoom of 2.
  const int step = onStep ? zoomPow_ - 1 : static_cast<int>(std::floor(std::log2(zoom_)));
  zoomPow_ = std::clamp(step, 0, std::max(0, static_cast<int>(cachedZoomValues_.size()) - 1));
  targetZoom_ = cachedZoomValues_.empty() ? 1 : cachedZoomValues_[zoomPow_];
  StartZoom();
}

void InteractiveMap::StartZoom() {
  // Two routines would write the zoom in turn, so the old one is stopped. The new one starts from
  // the zoom reached so far, without a jump.
  if (zoomRoutine_) StopRoutine(zoomRoutine_);
  zoomRoutine_ = {};
  if (!gameObject().ActiveInHierarchy()) {
    // A routine needs an active object, so a hidden map takes the target zoom at once.
    SetZoomFactor(targetZoom_);
    return;
  }
  zoomRoutine_ = StartRoutine(ZoomRoutine(zoom_));
}

engine::Routine InteractiveMap::ZoomRoutine(float startZoom) {
  co_await engine::Wait::NextFrame();
  float t = zoomTime;
  for (;;) {
    // Unscaled time, because ShowPaused sets the time scale to 0 and the zoom must still move.
    t -= engine::Time::unscaledDeltaTime();
    if (t < 0) break;
    // The weight falls from 1 to 0, from the start zoom to the target: from 1 to 2 with half the
    // time left gives 1.5.
    SetZoomFactor(engine::Mathf::Lerp(targetZoom_, startZoom, zoomTime > 0 ? t / zoomTime : 0));
    co_await engine::Wait::NextFrame();
  }
  // Lands on the exact step, so the next ZoomIn or ZoomOut recognises it as one.
  SetZoomFactor(targetZoom_);
  zoomRoutine_ = {};
}

// The inner max keeps the upper limit from falling below the lower one, for which std::clamp is
// undefined; a maxZoomFactor of -1 would give 0.5.
void InteractiveMap::OnZoom(float delta) { SetZoomFactor(std::clamp(zoom_ + zoomSpeed * delta, 1.0f, std::max(1.0f, maxZoom_))); }

void InteractiveMap::OnDrag(engine::PointerEventData& data) { OnMove(data.delta); }

void InteractiveMap::OnDragMovement(engine::Vector3 movement) { OnMove({movement.x, movement.y}); }

void InteractiveMap::OnMove(engine::Vector2 movement) {
  // The offset is kept in unzoomed picture units and Refresh multiplies it by the zoom again. At
  // zoom 2 and moveSpeed 1, a drag of 10 adds 5, so the picture follows the pointer.
  offset = offset + movement * moveSpeed / zoom_;
  // Limits the offset to a circle of radius maxOffset and keeps its direction.
  if (offset.magnitude() > maxOffset) offset = offset.normalized() * maxOffset;
}

// ---- projection ----

engine::Vector3 InteractiveMap::CalculateScreenPosition(const engine::Vector3& p) const {
  if (!referencesValid_) return {};
  // The corner's own angle form reduces to this: the x distance without its sign (with the
  // corner's height), the z distance with it.
  const float dx = bottomRight3d_.x - p.x, h = bottomRight3d_.y;
  const float across = std::sqrt(dx * dx + h * h);
  // Measures leftwards from the bottom right corner. With world sides 200 by 100, picture sides
  // 100 by 50 and both centred on the origin at height 0, the world origin gives 50 - 100 / 200 *
  // 100 = 0, and y likewise gives 0.
  const float x = bottomRight2d_.x - across / xDistance3d_ * xDistance2d_;
  const float y = bottomRight2d_.y + (p.z - bottomRight3d_.z) / yDistance3d_ * yDistance2d_;
  return {x, y, 0};
}

// ---- refresh ----

void InteractiveMap::LateUpdate() {
  // Of LateUpdate and FixedUpdate, exactly one refreshes, as the flag chooses, so the work is not
  // done twice.
  if (!calculateOnFixedUpdate) Refresh();
}

void InteractiveMap::FixedUpdate() {
  if (calculateOnFixedUpdate) Refresh();
}

void InteractiveMap::Refresh() {
  // The rigidbody is looked up again when the target moves to another object, or while none has
  // been found.
  if (target && (!targetRig_ || &targetRig_->gameObject() != &target->gameObject()))
    targetRig_ = target->gameObject().GetComponent<engine::Rigidbody>();
  if (dynamicZoomFactor && targetRig_ && type == MapType::DYNAMIC) {
    // Converts metres per second to kilometres per hour: 10 becomes 36.
    const float speed = targetRig_->Velocity().magnitude() * 3.6f;
    targetZoom_ = engine::Mathf::Lerp(defaultZoom_, maxZoom_, speed / MAX_ZOOM_SPEED);
    // Eases a share of the way each refresh, twice as fast out as in: at 60 frames a second about
    // 8 percent towards a closer zoom and 17 percent towards a wider one.
    const float rate = engine::Time::unscaledDeltaTime() * (targetZoom_ > zoom_ ? 5.0f : 10.0f);
    SetZoomFactor(engine::Mathf::Lerp(zoom_, targetZoom_, rate));
  }
  if (maskRect) {
    const engine::Rect r = maskRect->rect();
    // Half the shorter side is the radius of the circle that holds markers inside: a mask of 200
    // by 120 gives 60.
    mapSize_ = std::min(r.width, r.height) / 2;
  }
  if (!minimapRect) return;
  const engine::Vector3 pos = target ? CalculateScreenPosition(target->Position()) : engine::Vector3();
  if (moveToPlayerPosition_ && target) {
    // The negated position makes position plus offset zero, which puts the player in the middle of
    // a static map.
    offset = -Flat(pos);
    moveToPlayerPosition_ = false;
  }
  minimapRect->transform().SetLocalScale(mapScale_);
  bool placed = false;
  if (type == MapType::STATIC) {
    // A static map moves only by dragging, and the player's marker moves over it: position 30,
    // offset -10 and zoom 2 put it at 40.
    minimapRect->anchoredPosition = offset * zoom_;
    if (target && positionRect) positionRect->anchoredPosition = (Flat(pos) + offset) * zoom_;
    placed = true;
  } else if (type == MapType::DYNAMIC) {
    // A dynamic map shifts the picture the opposite way, so the player's place on it stays in the
    // middle.
    minimapRect->anchoredPosition = Flat(pos) * -zoom_;
    if (target && positionRect) positionRect->anchoredPosition = engine::Vector2::zero;
    placed = true;
  }
  if (placed && target && positionRect)
    positionRect->transform().SetLocalRotation(
        engine::Quaternion::Euler(0, 0, -(target->EulerAngles().y + rotationOffset.y)));
  // Must follow the scaling and placing above, because the conversion goes through the picture's
  // current transform. RefreshMarker measures its holding circle from this point.
  mapLocalCenter_ = positionRect ? minimapRect->InverseTransformPoint(positionRect->position()) : engine::Vector3();
  for (auto& icon : legendIcons)
    if (icon) icon->transform().SetLocalScale(legendScale_);
  if (!referencesValid_) return;
  for (std::size_t i = 0; i < mapProjectables_.size(); ++i) RefreshMarker(mapProjectables_[i]);
}

void InteractiveMap::RefreshMarker(Marker& m) {
  // The raw projectable pointer may be used only while the alive reference still holds, so this
  // test comes first.
  if (!m.alive || !m.object) return;
  MapProjectable& p = *m.projectable;
  if (p.staticMarker && !staticMarkers_.contains(&p) && !(p.holdInMap && type == MapType::DYNAMIC)) return;
  engine::Transform* self = p.SelfTransform();
  if (!self) return;
  engine::Vector3 q = CalculateScreenPosition(self->Position());
  const float scale = markerScaleFactor * p.markerScale;
  if (p.holdInMap && type == MapType::DYNAMIC) {
    const float diagonal = m.rect ? m.rect->sizeDelta.magnitude() : 0;
    // The mask is measured unzoomed while marker positions are in picture units, hence the
    // division by the zoom.
    const float r = (mapSize_ - (scale != 0 ? diagonal / scale : 0)) / zoom_;
    const engine::Vector2 d = Flat(q) - Flat(mapLocalCenter_);
    if (d.magnitude() > r) {
      // A marker beyond the circle is pulled back along its own direction: at distance 50 with a
      // radius of 30 it sits at 30, still showing which way to go.
      const engine::Vector2 held = Flat(mapLocalCenter_) + d.normalized() * r;
      q = engine::Vector3(held.x, held.y, q.z);
    }
  }
  engine::Transform& t = m.object->transform();
  if (m.rect)
    m.rect->anchoredPosition = Flat(q);
  else
    t.SetLocalPosition(q);
  // Under a zoomed parent the inverse scale cancels out: zoom 4 times 0.25 leaves the marker at
  // its own size.
  t.SetLocalScale(legendScale_ * scale);
  if (p.calculateRotation) t.SetLocalRotation(engine::Quaternion::Euler(0, 0, -(self->EulerAngles().y + p.rotationOffset)));
  // Siblings later in the order are drawn on top, so held markers are not covered by others at the
  // edge.
  if (p.holdInMap) t.SetAsLastSibling();
}

// ---- reflection ----

void InteractiveMap::Describe(engine::Fields& f) {
  f("target", target);
  f("type", type);
  f("bottomLeft", bottomLeft);
  f("topRight", topRight);
  f("rotationOffset", rotationOffset);
  f("maskRect", maskRect);
  f("minimapRect", minimapRect);
  f("positionRect", positionRect);
  f("legendIcons", legendIcons);
  f("markerScaleFactor", markerScaleFactor);
  f("container", container);
  f("objectTemplate", objectTemplate);
  f("dynamicZoomFactor", dynamicZoomFactor);
  f("maxZoomFactor", maxZoomFactor);
  f("defaultZoomFactor", defaultZoomFactor);
  f("zoomSpeed", zoomSpeed);
  f("moveSpeed", moveSpeed);
  f("maxOffset", maxOffset);
  f("zoomTime", zoomTime);
  f("offset", offset);
  f("calculateOnFixedUpdate", calculateOnFixedUpdate);
}

void InteractiveMap::Handlers(engine::HandlerTable& h) {
  h("ShowPaused", &InteractiveMap::ShowPaused);
  h("ZoomIn", &InteractiveMap::ZoomIn);
  h("ZoomOut", &InteractiveMap::ZoomOut);
  // The name OnDrag is bound to the overload that takes a plain movement vector, since the method
  // called OnDrag needs pointer event data.
  h("OnDrag", &InteractiveMap::OnDragMovement);
}
