/*
 * Runs a panel's transitions as a small state machine around one clock. Show and Hide choose the
 * stage and the clock's starting value; LateUpdate then moves the clock up or down by real time,
 * and Opacity turns it into a 0..1 share that sets alpha and either scale or travel. Travel blends
 * between a reference rectangle and the resting pose recorded in Awake. With fade off, the same
 * steps run at once, without waiting for LateUpdate.
 */
#include "core/gui_group.h"

#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// Built on first use, so installing a player does not depend on the order of static
// initialisation. All panels in the process share it.
GUIGroup::SoundPlayer& Player() {
  static GUIGroup::SoundPlayer player;
  return player;
}
}  // namespace

void GUIGroup::SetSoundPlayer(SoundPlayer player) { Player() = std::move(player); }

void GUIGroup::Describe(engine::Fields& f) {
  f("autoShow", autoShow);
  f("showClip", showClip);
  f("hideClip", hideClip);
  f("volume", volume);
  f("fade", fade);
  f("fadeDuration", fadeDuration);
  f("useScale", useScale);
  f("minScale", minScale);
  f("maxScale", maxScale);
  f("showFrom", showFrom);
  f("hideTo", hideTo);
}

void GUIGroup::Handlers(engine::HandlerTable& h) {
  h("Show", &GUIGroup::Show);
  // The cast picks the overload without a delay; the delayed Hide names this same operation in its
  // Invoke.
  h("Hide", static_cast<void (GUIGroup::*)()>(&GUIGroup::Hide));
  h("SetVisible", &GUIGroup::SetVisible);
  h("SetVisibleInsant", &GUIGroup::SetVisibleInsant);
}

bool GUIGroup::IsShown() const { return gameObject().ActiveSelf(); }

engine::CanvasGroup* GUIGroup::Group() {
  if (!group) {
    group = GetComponent<engine::CanvasGroup>();
    if (!group) {
      // A panel without an opacity group cannot fade; give it one rather than fail.
      engine::Debug::LogWarning("GUIGroup {0} has no CanvasGroup; adding one", Name());
      group = &gameObject().AddComponent<engine::CanvasGroup>();
    }
  }
  return group;
}

// Records the resting pose once. Moving the panel after this does not change where a travel starts
// or ends.
void GUIGroup::Awake() {
  self = GetComponent<engine::RectTransform>();
  auto& t = transform();
  Vector3 p = t.Position();
  originPos = {p.x, p.y};
  originScale = {t.LocalScale().x, t.LocalScale().y};
  originRot = t.EulerAngles();
  if (self) {
    originSize = {self->sizeDelta.x, self->sizeDelta.y, 0};
    originAnchorMax = self->anchorMax;
    originAnchorMin = self->anchorMin;
  }
}

void GUIGroup::Show() {
  CancelInvoke();
  // Activation runs OnEnable, which resets the stage to NONE, so the show step has to come after
  // it.
  gameObject().SetActive(true);
  OnShowInvoked();
}

void GUIGroup::Hide() {
  CancelInvoke();
  PlayClip(hideClip);
  if (fade) {
    timer = fadeDuration;
    stage = Stage::HIDING;
    OnHiding();
  } else {
    timer = 0;
    // Left before OnHidden, because deactivating the object runs OnDisable, which would call
    // OnHidden again if the stage were still HIDING.
    stage = Stage::NONE;
    OnHidden();
  }
}

void GUIGroup::Hide(float delay) { Invoke("Hide", delay); }

void GUIGroup::SetVisible(bool visible) {
  // A panel that is fading out is still active and counts as shown, so SetVisible(true) returns
  // here and the fade goes on.
  if (IsShown() == visible) return;
  if (visible)
    Show();
  else
    Hide();
}

void GUIGroup::SetVisibleInsant(bool visible) {
  if (IsShown() == visible) return;
  stage = Stage::NONE;
  Group()->alpha = visible ? 1.0f : 0.0f;
  gameObject().SetActive(visible);
}

void GUIGroup::OnShowInvoked() {
  CancelInvoke();
  PlayClip(showClip);
  if (fade) {
    timer = 0;
    stage = Stage::SHOWING;
    OnShowing();
  } else {
    timer = fadeDuration;
    stage = Stage::SHOWN;
    OnShown();
  }
}

void GUIGroup::OnEnable() {
  stage = Stage::NONE;
  if (autoShow) OnShowInvoked();
}

void GUIGroup::OnDisable() {
  // Reached with HIDING when the object or a parent is switched off in mid-fade. LateUpdate no
  // longer runs then, so the hide is completed here.
  if (stage == Stage::HIDING) OnHidden();
}

void GUIGroup::OnHidden() {
  Refresh();
  gameObject().SetActive(false);
}

void GUIGroup::OnShowing() {
  // An earlier hide may have left the panel at the hideTo pose, so it is put back before the new
  // show.
  if (showFrom || hideTo) PutOriginPose();
}

void GUIGroup::OnShown() { Refresh(); }

void GUIGroup::LateUpdate() {
  switch (stage) {
    case Stage::SHOWING:
      // Comes before the end check, so the last pass, with the clock at or past fadeDuration and
      // the share clamped to 1, lands exactly on the resting pose.
      if (showFrom && fade) Interpolate(*showFrom, Opacity());
      if (timer >= fadeDuration) {
        stage = Stage::SHOWN;
        OnShown();
      }
      timer += engine::Time::unscaledDeltaTime();
      Refresh();
      break;
    case Stage::HIDING:
      if (hideTo && fade) Interpolate(*hideTo, Opacity());
      if (timer < 0) {
        stage = Stage::NONE;
        OnHidden();
      }
      timer -= engine::Time::unscaledDeltaTime();
      Refresh();
      break;
    default:
      break;
  }
}

float GUIGroup::Opacity() const {
  // A zero fade duration would divide by zero: the clock then reads fully shown until it runs
  // below zero.
  if (fadeDuration <= 0) return timer >= 0 ? 1.0f : 0.0f;
  return engine::Mathf::Clamp01(timer / fadeDuration);
}

void GUIGroup::Refresh() {
  float t = Opacity();
  Group()->alpha = t;
  // Travel writes the local scale too, so the two effects exclude each other. With the default
  // limits 0.5 and 1, a share of 0.5 gives a scale of 0.75.
  if (useScale && !showFrom && !hideTo) {
    float s = engine::Mathf::Lerp(minScale, maxScale, t);
    transform().SetLocalScale(Vector3(s, s, s));
  }
}

void GUIGroup::PutOriginPose() {
  auto& t = transform();
  t.SetPosition(Vector3(originPos.x, originPos.y, 0));
  t.SetEulerAngles(originRot);
  t.SetLocalScale(Vector3(originScale.x, originScale.y, 0));
  if (self) {
    self->sizeDelta = {originSize.x, originSize.y};
    self->anchorMax = originAnchorMax;
    self->anchorMin = originAnchorMin;
  }
}

// At t = 0 the panel matches the reference rectangle, at t = 1 its resting pose. A hide runs t
// from 1 down to 0, so one blend serves both directions.
void GUIGroup::Interpolate(engine::RectTransform& from, float t) {
  auto& me = transform();
  auto& other = from.transform();
  me.SetPosition(Vector3::Lerp(other.Position(), Vector3(originPos.x, originPos.y, 0), t));
  Vector3 a = other.EulerAngles();
  me.SetEulerAngles(Vector3(engine::Mathf::Lerp(a.x, originRot.x, t), engine::Mathf::Lerp(a.y, originRot.y, t),
                            engine::Mathf::Lerp(a.z, originRot.z, t)));
  me.SetLocalScale(Vector3::Lerp(other.LocalScale(), Vector3(originScale.x, originScale.y, 0), t));
  if (self) {
    self->sizeDelta = Vector2::Lerp(from.sizeDelta, Vector2(originSize.x, originSize.y), t);
    self->anchorMax = Vector2::Lerp(from.anchorMax, originAnchorMax, t);
    self->anchorMin = Vector2::Lerp(from.anchorMin, originAnchorMin, t);
  }
}

void GUIGroup::PlayClip(engine::AudioClip* clip) const {
  if (clip && Player()) Player()(clip, volume);
}
