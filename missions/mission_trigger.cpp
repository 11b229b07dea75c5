/*
 * Turns collider contacts with a mission's zone into enter and leave calls on the mission, and
 * ends the mission from a finish zone. A contact passes the layer and tag filter, then the driver
 * check, and only then reaches the body counter, which decides whether it is news. Leaving asks
 * that counter first and the filter second. The marker's fade follows both directions. Apart from
 * this, a name label, if there is one, follows the language from Start until OnDestroy.
 */
#include "missions/mission_trigger.h"

#include "city/trigger_material_fader.h"
#include "core/text_localization.h"
#include "core/text_localization_manager.h"
#include "core/utilities.h"
#include "driving/car_behaviour.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/layer_mask.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/text.h"
#include "missions/mission.h"

using LocalizationWizard::TextLocalizationManager;

void MissionTrigger::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("mission", mission);
  f("doubleRewardUI", doubleRewardUI);
  f("missionNameText", missionNameText);
  f("fader", fader);
  f("type", type);
  f("mask", mask);
  f("stopCar", stopCar);
  f("result", result);
}

void MissionTrigger::Awake() {
  ColliderTrigger::Awake();
  if (!mission) mission.Reset(GetComponentInParent<Mission>());
  // Has to follow the parent lookup, because Refresh does nothing while the mission is unset.
  Refresh();
  playerLayer_ = engine::LayerMask::NameToLayer(PLAYER_LAYER);
}

void MissionTrigger::OnEnable() {
  if (fader) fader->Fade(false, FADE_IN_SPEED);
}

// Forgets the bodies still inside, so that a zone switched on again starts from an empty count.
void MissionTrigger::OnDisable() { bodies_.Clear(); }

void MissionTrigger::Start() {
  if (!missionNameText) return;
  RefreshMissionNameText();
  // The listener holds a Ref and tests it on each call instead of trusting a bare pointer. Without
  // a label or a manager the token stays -1, which tells OnDestroy that there is nothing to
  // remove.
  if (auto* manager = TextLocalizationManager::Instance())
    languageToken_ = manager->onLanguageUpdated.AddListener([self = engine::Ref<MissionTrigger>(this)](SystemLanguage) {
      if (self) self->RefreshMissionNameText();
    });
}

void MissionTrigger::OnDestroy() {
  if (languageToken_ < 0) return;
  if (auto* manager = TextLocalizationManager::Instance()) manager->onLanguageUpdated.RemoveListener(languageToken_);
}

void MissionTrigger::RefreshMissionNameText() {
  if (missionNameText && mission) missionNameText->text = TextLocalization::Localize(mission->uiConfig.name);
}

void MissionTrigger::Refresh() {
  if (!doubleRewardUI || !mission) return;
  doubleRewardUI->SetActive(mission->AvailableInHierarchy() && !mission->IsCompleted() &&
                            mission->doubleRewardAtFirstComplete);
}

bool MissionTrigger::IsCarsharing(const engine::Collider& other) {
  // A car's colliders can sit on child objects without the tag, so the tag is read from the body's
  // object; a collider without a body answers for itself.
  const engine::Rigidbody* body = other.attachedRigidbody();
  const engine::GameObject& owner = body ? body->gameObject() : other.gameObject();
  return owner.CompareTag(CARSHARING_TAG);
}

bool MissionTrigger::Counts(const engine::Collider& other) const {
  return TZ::Global::Utilities::IsMaskContainsValue(mask, other.gameObject().Layer()) && !IsCarsharing(other);
}

bool MissionTrigger::EnterCounted(engine::Collider& other) {
  if (!Counts(other)) return false;
  const Vexa_EnterExitCar* car = other.GetComponentInParent<Vexa_EnterExitCar>();
  if (car && !car->isPlayerIn) return false;
  // Stays last because Enter records the collider: one refused above must leave no trace in the
  // count.
  return bodies_.Enter(other);
}

// Exit comes first because && stops at the first false: with the filter in front, a collider whose
// layer changed inside the zone would stay counted.
bool MissionTrigger::ExitCounted(engine::Collider& other) { return bodies_.Exit(other) && Counts(other); }

void MissionTrigger::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  if (Counts(other)) {
    Vexa_EnterExitCar* car = other.GetComponentInParent<Vexa_EnterExitCar>();
    // A car nobody drives (traffic on the zone's layers) is no player; it is not counted, so
    // its leaving is not heard either.
    if (car && !car->isPlayerIn) return;
    if (!bodies_.Enter(other)) return;
    if (!mission) {
      engine::Debug::Log("Mission trigger {0} has no mission", Name());
      return;
    }
    mission->OnPlayerInMissionTrigger(*this, true);
    Vexa_CarControllerV3* controller = other.GetComponentInParent<Vexa_CarControllerV3>();
    // A car at speed 40 fades the marker with 40 * 0.25 = 10.
    if (fader) fader->Fade(true, controller ? controller->speed * CAR_FADE_SPEED_FACTOR : PLAYER_FADE_SPEED);
    if (type != Type::FINISH) return;
    if (stopCar && controller) {
      // The callback runs once the car has been braked, so it carries its own copies of the
      // mission and the result and does not touch this trigger.
      engine::Ref<Mission> finishing = mission;
      const MissionResult with = result;
      CarBehaviour::StopCar(*controller, CarBehaviour::FAST_CAR_STOP_TIME, [finishing, with](Vexa_CarControllerV3*) {
        if (!finishing) return;
        // The run may have ended another way while the car was braked (its timer, the exit
        // button); the mission is ready again by then and must not be finished for it.
        if (!finishing->Started() || finishing->Finished()) {
          finishing->Log("The finish zone's finish came after the run had ended: ignored");
          return;
        }
        finishing->FinishMission(with);
      });
    } else {
      mission->FinishMission(result);
    }
  } else if (fader && other.gameObject().Layer() == playerLayer_ && bodies_.Enter(other)) {
    fader->Fade(true, PLAYER_FADE_SPEED);
  }
}

void MissionTrigger::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  // Only a body counted on its way in is heard on its way out (its last collider).
  if (!bodies_.Exit(other)) return;
  // The driver is not asked for here: a car the player got out of inside the zone still reports
  // its leaving.
  if (Counts(other)) {
    if (mission) mission->OnPlayerInMissionTrigger(*this, false);
    if (fader) fader->Fade(false, FADE_IN_SPEED);
  } else if (fader && other.gameObject().Layer() == playerLayer_) {
    fader->Fade(false, PLAYER_FADE_SPEED);
  }
}
