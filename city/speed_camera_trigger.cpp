/*
 * Judges each car that enters the zone by its speed, then pays it, updates the stored record and
 * reports the pass. The best speed lives in GameData under the camera's id, and RefreshUI derives
 * the whole sign from it. The sign is redrawn on start, on re-enabling, on a new record and on a
 * language change.
 */
#include "city/speed_camera_trigger.h"

#include <cmath>

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/global_audio_system.h"
#include "core/gui_group.h"
#include "core/player_coins.h"
#include "core/text_localization.h"
#include "core/text_localization_manager.h"
#include "core/utilities.h"
#include "driving/vexa_car_controller_v3.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflect/fields.h"
#include "engine/render/text_mesh.h"
#include "engine/widgets/toggle.h"

namespace {

// The car a collider belongs to, when it is on one of the mask's layers; else none.
Vexa_CarControllerV3* CarOf(engine::Collider& collider, engine::LayerMask mask) {
  if (!TZ::Global::Utilities::IsMaskContainsLayer(mask, collider.gameObject().Layer())) return nullptr;
  engine::Rigidbody* body = collider.attachedRigidbody();
  // A collider with no rigid body, or a body that is not a car, yields null and is ignored by both
  // entry and exit.
  return body ? body->GetComponent<Vexa_CarControllerV3>() : nullptr;
}

}  // namespace

void SpeedCameraTrigger::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("id", id);
  f("collisionMask", collisionMask);
  f("neededSpeed", neededSpeed);
  f("clip", clip);
  f("volume", volume);
  f("completedClip", completedClip);
  f("completedVolume", completedVolume);
  f("neededSpeedText", neededSpeedText);
  f("reachedSpeedText", reachedSpeedText);
  f("localizedSpeedFormat", localizedSpeedFormat);
  f("stars", stars);
  f("newRecordPopup", newRecordPopup);
}

float SpeedCameraTrigger::MaxReachedSpeed() const { return GameData::GetFloat(id, 0); }

void SpeedCameraTrigger::SetMaxReachedSpeed(float speed) { GameData::SetFloat(id, speed); }

float SpeedCameraTrigger::Ratio(float speed) const {
  return engine::Mathf::InverseLerp(neededSpeed, maxNeededSpeed(), speed);
}

// With a needed speed of 100 the base is 600: a pass at 150 has ratio 0.5 and pays 900, and from
// 200 on the ratio stays at 1 and pays 1200.
int SpeedCameraTrigger::RewardFor(float speed) const {
  if (!IsCompleted(speed)) return 0;
  const int base = reward();
  return base + static_cast<int>(Ratio(speed) * static_cast<float>(base));
}

float SpeedCameraTrigger::StarThreshold(std::size_t i, std::size_t n) {
  // Three stars get 0, 0.5 and 1. A single star gets 0, which also avoids dividing by zero.
  return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
}

std::string SpeedCameraTrigger::FormatSpeed(int speed) const {
  return TextLocalization::LocalizeFormat(localizedSpeedFormat, speed);
}

void SpeedCameraTrigger::RefreshUI() {
  // Zero stands for no record. The first star's threshold is 0, so without the best > 0 test below
  // it would light before any record.
  const float best = MaxReachedSpeed();
  if (reachedSpeedText) reachedSpeedText->text = best > 0 ? FormatSpeed(static_cast<int>(best)) : std::string();
  const float b = Ratio(best);
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetIsOn(best > 0 && b >= StarThreshold(i, stars.size()));
  // The goal moves with the record. For a needed speed of 100, a best of 120 asks for 150 and a
  // best of 160 for 200; at 200 or more it shows 100 again.
  int goal = static_cast<int>(neededSpeed);
  if (b > 0 && b <= 0.5f) {
    goal = static_cast<int>(3 * neededSpeed) / 2;
  } else if (b > 0.5f && b < 1) {
    goal = static_cast<int>(2 * neededSpeed);
  }
  if (neededSpeedText) neededSpeedText->text = FormatSpeed(goal);
}

void SpeedCameraTrigger::Start() {
  started_ = true;
  RefreshUI();
  Listen();
}

// The sign follows the language from its first frame on, and stops listening while disabled.
void SpeedCameraTrigger::OnEnable() {
  // Until Start has run, the first refresh and subscription are left to it.
  if (!started_) return;
  RefreshUI();
  Listen();
}

void SpeedCameraTrigger::OnDisable() {
  if (listening_) listening_->onLanguageUpdated.RemoveListener(this, &SpeedCameraTrigger::OnLanguageUpdated);
  listening_.Reset();
  // Forgets the cars counted inside, so that one of them can count as a new pass after
  // re-enabling.
  bodies_.Clear();
}

void SpeedCameraTrigger::Listen() {
  // Keeps the sign from subscribing twice; OnDisable resets the reference so that it can subscribe
  // again.
  if (listening_) return;
  auto* manager = LocalizationWizard::TextLocalizationManager::Instance();
  if (!manager) return;
  manager->onLanguageUpdated.AddListener(this, &SpeedCameraTrigger::OnLanguageUpdated);
  listening_.Reset(manager);
}

void SpeedCameraTrigger::OnLanguageUpdated(SystemLanguage) { RefreshUI(); }

void SpeedCameraTrigger::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  Vexa_CarControllerV3* car = CarOf(other, collisionMask);
  // A car is many colliders (body parts, wheels): it passes once until its last one leaves.
  if (!car || !bodies_.Enter(other)) return;
  const float s = car->speed;
  // Below half the needed speed nothing happens, but the car already counts as inside, so speeding
  // up within the zone earns no pass.
  if (s < neededSpeed * 0.5f) return;
  GlobalAudioSystem::PlayGuiSound(clip, volume);
  if (IsCompleted(s)) {
    PlayerCoins::AddCoins(RewardFor(s), true);
    GlobalAudioSystem::PlayGuiSound(completedClip, completedVolume);
  }
  if (s > MaxReachedSpeed() && s > neededSpeed) {
    SetMaxReachedSpeed(s);
    if (newRecordPopup) newRecordPopup->Show();
    RefreshUI();
  }
  onTriggered.Raise(this, car);
  // Saved last, after the coins, the record and the listeners' own changes.
  GameSaveManager::Save(false);
}

void SpeedCameraTrigger::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  if (CarOf(other, collisionMask)) bodies_.Exit(other);
}
