/*
 * Shows or hides the parts of a name plate and colours its health bar, skipping any part that is
 * not set. The billboard's object follows the enabling of this component, apart from the two
 * setters.
 */
#include "online/profile_holder.h"

#include "core/billboard.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

void ProfileHolder::SetHealthEnabled(bool enabled) {
  if (healthBar) healthBar->SetActive(enabled);
}

void ProfileHolder::SetInfoEnabled(bool enabled) {
  if (nicknameText) nicknameText->gameObject().SetActive(enabled);
  if (avatarImage) avatarImage->gameObject().SetActive(enabled);
}

void ProfileHolder::OnEnable() {
  if (billboard) billboard->gameObject().SetActive(true);
}

void ProfileHolder::OnDisable() {
  if (billboard) billboard->gameObject().SetActive(false);
}

void ProfileHolder::Update() {
  // A new fill can wait up to ten frames for its colour: one set during frame 11 is tinted at
  // frame 20.
  if (engine::Time::frameCount() % 10 != 0 || !healthImage) return;
  // The whole colour is replaced, alpha included, so a tint set elsewhere on this image does not
  // last.
  healthImage->color = healthColor.Evaluate(healthImage->FillAmount());
}

void ProfileHolder::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("nicknameText", nicknameText);
  f("avatarImage", avatarImage);
  f("billboard", billboard);
  f("healthBar", healthBar);
  f("healthImage", healthImage);
  f("healthColor", healthColor);
}
