/*
 * Shows how far the lever is pulled and announces gear shifts. Update reads the hand's Value and
 * eases the arrows, while the hand's release and the GearUp and GearDown handlers all end in
 * Switch. Switch raises the event, lets go of the hand and then plays a clip.
 */
#include "driving/gear_box_ui.h"

#include "core/coroutine_utility.h"
#include "core/global_audio_system.h"
#include "driving/vexa_settings.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

namespace {

// Covers the share t of the remaining distance, so repeated calls approach the target and t = 1
// reaches it.
void ScaleToward(engine::Image* image, float target, float t) {
  if (!image) return;
  engine::Transform& tr = image->transform();
  tr.SetLocalScale(engine::Vector3::Lerp(tr.LocalScale(), engine::Vector3::one * target, t));
}

}  // namespace

void GearBoxUI::Describe(engine::Fields& f) {
  f("up", up);
  f("down", down);
  f("maxScale", maxScale);
  f("volume", volume);
  f("unscaledTime", unscaledTime);
  f("hand", hand);
}

void GearBoxUI::Handlers(engine::HandlerTable& h) {
  h("GearUp", &GearBoxUI::GearUp);
  h("GearDown", &GearBoxUI::GearDown);
}

void GearBoxUI::Awake() {
  if (!hand) hand.Reset(GetComponentInChildren<GearBoxHand>());
}

void GearBoxUI::OnEnable() {
  if (!unscaledTime) return;
  unscaledUpdate_ = CoroutineUtility::StartUnscaledTimeUpdate(*this, gameObject(), 0.0333333f);
  if (up) up->transform().SetLocalScale(engine::Vector3::one);
  if (down) down->transform().SetLocalScale(engine::Vector3::one);
}

// Stops the routine begun in OnEnable, so unscaledTime must keep its value while the component is
// enabled.
void GearBoxUI::OnDisable() {
  if (unscaledTime) StopRoutine(unscaledUpdate_);
}

void GearBoxUI::Update() {
  const float value = hand ? hand->Value : 0;
  // Clamped so that a frame of 0.05 s or longer lands on the target instead of overshooting.
  const float t = engine::Mathf::Clamp01(engine::Time::unscaledDeltaTime() * SPEED);
  ScaleToward(up, value > OFFSET_TO_SWITCH ? maxScale : 1, t);
  ScaleToward(down, value < -OFFSET_TO_SWITCH ? maxScale : 1, t);
}

void GearBoxUI::GearUp() { Switch(1); }

void GearBoxUI::GearDown() { Switch(-1); }

void GearBoxUI::Switch(int direction) {
  onGearSwitched.Raise(direction);
  // Zeroes the lever, so a shift made while it is held is not followed by a second one when the
  // pointer lifts.
  if (hand) hand->Release();
  const auto& clips = Vexa_Settings::Instance().gearShiftingClips;
  if (clips.empty()) return;
  // Which clip plays is looks, not play: the cosmetic stream keeps the gameplay one unchanged.
  engine::AudioClip* clip = clips[engine::Random::Cosmetic().Range(0, static_cast<int>(clips.size()))];
  GlobalAudioSystem::PlayGuiSound(clip, volume);
}
