/*
 * Keeps one selected flag that pointer enter and exit flip, and eases scale and colour towards the
 * matching pair every frame. Enter and exit also raise the static event, so one subscription hears
 * all the buttons.
 */
#include "city/weapon_button.h"

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/time.h"
#include "engine/widgets/image.h"

void WeaponButton::Describe(engine::Fields& f) {
  f("id", id);
  f("idleColor", idleColor);
  f("selectedColor", selectedColor);
  f("disabledColor", disabledColor);
  f("idleScale", idleScale);
  f("selectedScale", selectedScale);
  f("disabledScale", disabledScale);
}

void WeaponButton::Awake() { image_ = GetComponent<engine::Image>(); }

void WeaponButton::OnEnable() {
  selected_ = false;
  if (image_) image_->color = idleColor;
}

void WeaponButton::OnDisable() {
  // The disabled look is set at once, because Update does not run on a disabled button to ease it
  // in.
  if (image_) image_->color = disabledColor;
  transform().SetLocalScale(engine::Vector3::one * disabledScale);
}

void WeaponButton::Update() {
  // A 0.02 s frame covers 8 × 0.02 = 0.16 of the remaining gap; the clamp keeps frames longer than
  // 0.125 s from overshooting.
  float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * FADE_SPEED);
  float target = selected_ ? selectedScale : idleScale;
  transform().SetLocalScale(engine::Vector3::Lerp(transform().LocalScale(), engine::Vector3::one * target, t));
  if (image_) image_->color = engine::Color::Lerp(image_->color, selected_ ? selectedColor : idleColor, t);
}

void WeaponButton::OnPointerEnter(engine::PointerEventData&) {
  selected_ = true;
  onWeaponSelected.Raise(id);
}

void WeaponButton::OnPointerExit(engine::PointerEventData&) {
  selected_ = false;
  onWeaponSelected.Raise(std::string());
}
