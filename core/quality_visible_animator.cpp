/*
 * Combines two inputs, the renderer's visibility and the quality level, into the animator's
 * enabled flag. Either event leads to Apply, which takes one value from the event and the other by
 * asking for its current state.
 */
#include "core/quality_visible_animator.h"

#include "core/global_events.h"
#include "core/render_visibility.h"
#include "engine/animation/animator.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/render/quality_settings.h"

void QualityVisibleAnimator::Describe(engine::Fields& f) {
  f("renderVisibility", renderVisibility);
  f("minimalQuality", minimalQuality);
}

void QualityVisibleAnimator::Awake() { animator_.Reset(GetComponent<engine::Animator>()); }

void QualityVisibleAnimator::OnEnable() {
  GlobalEvents::onQualityLevelChanged.Subscribe(this, &QualityVisibleAnimator::OnQualityLevelChanged);
  if (!renderVisibility) {
    engine::Debug::LogWarning("{0} {1}: no render visibility", "QualityVisibleAnimator", gameObject().Name());
    return;
  }
  // Remembers the watcher subscribed to, so OnDisable unsubscribes from that one even if
  // renderVisibility has been changed since.
  followed_ = renderVisibility;
  followed_->onVisibilityChanged.Subscribe(this, &QualityVisibleAnimator::OnVisibilityChanged);
  // The events tell only of later changes, so the state at enabling is applied by hand.
  Apply(followed_->IsVisible(), engine::QualitySettings::GetQualityLevel());
}

void QualityVisibleAnimator::OnDisable() {
  GlobalEvents::onQualityLevelChanged.Unsubscribe(this, &QualityVisibleAnimator::OnQualityLevelChanged);
  if (followed_) followed_->onVisibilityChanged.Unsubscribe(this, &QualityVisibleAnimator::OnVisibilityChanged);
  followed_ = nullptr;
}

void QualityVisibleAnimator::OnVisibilityChanged(bool visible) {
  Apply(visible, engine::QualitySettings::GetQualityLevel());
}

void QualityVisibleAnimator::OnQualityLevelChanged(int level) {
  if (renderVisibility) Apply(renderVisibility->IsVisible(), level);
}

void QualityVisibleAnimator::Apply(bool visible, int level) {
  // With minimalQuality Middle (1), a seen renderer gives false at level 0 and true at level 1.
  if (animator_) animator_->SetEnabled(visible && level >= static_cast<int>(minimalQuality));
}
