/*
 * Connects an online race's start zone to the race and keeps its sign current. Colliders on a
 * layer of the mask are reported to the race as they enter or leave, and the additional trigger's
 * object is switched off or on with them. In the other direction, OnRaceStateUpdated reads the
 * race's record to decide whether zone and sign are visible and what occupancy to write.
 */
#include "online/play/online_free_ride_race_trigger.h"

#include "city/trigger_material_animation.h"
#include "core/text_localization.h"
#include "core/text_localization_manager.h"
#include "core/utilities.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/reflect/fields.h"
#include "engine/log/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/play/online_free_ride_race.h"

using LocalizationWizard::TextLocalizationManager;
using TZ::Global::Utilities;

void OnlineFreeRideRaceTrigger::Describe(engine::Fields& f) {
  ColliderTrigger::Describe(f);
  f("race", race);
  f("mask", mask);
  f("trigger", trigger);
  f("additionalTrigger", additionalTrigger);
  f("uiRoot", uiRoot);
  f("iconImage", iconImage);
  f("nameText", nameText);
  f("text", text);
}

void OnlineFreeRideRaceTrigger::Start() {
  if (race && iconImage) {
    iconImage->sprite = race->uiConfig.icon;
    iconImage->color = race->uiConfig.iconColor;
  }
  RefreshName();
  // The listener holds a Ref and tests it, so a language change after this object is gone does
  // nothing. The token is kept so OnDestroy can unsubscribe.
  if (auto* manager = TextLocalizationManager::Instance())
    languageToken_ = manager->onLanguageUpdated.AddListener([self = engine::Ref<OnlineFreeRideRaceTrigger>(this)](SystemLanguage) {
      if (self) self->RefreshName();
    });
}

void OnlineFreeRideRaceTrigger::OnDestroy() {
  // A negative token means Start never subscribed, so there is nothing to remove.
  if (languageToken_ < 0) return;
  if (auto* manager = TextLocalizationManager::Instance()) manager->onLanguageUpdated.RemoveListener(languageToken_);
}

void OnlineFreeRideRaceTrigger::RefreshName() {
  if (race && nameText) nameText->text = TextLocalization::Localize(race->uiConfig.name);
}

void OnlineFreeRideRaceTrigger::OnTriggerEnter(engine::Collider& other) {
  ColliderTrigger::OnTriggerEnter(other);
  // The base handler has already run for every collider; the mask limits only what follows.
  if (!Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  if (race) race->OnRaceTriggerStateChanged(true);
  if (additionalTrigger) additionalTrigger->gameObject().SetActive(false);
}

void OnlineFreeRideRaceTrigger::OnTriggerExit(engine::Collider& other) {
  ColliderTrigger::OnTriggerExit(other);
  if (!Utilities::IsMaskContainsLayer(mask, other.gameObject().Layer())) return;
  if (race) race->OnRaceTriggerStateChanged(false);
  if (additionalTrigger) additionalTrigger->gameObject().SetActive(true);
}

void OnlineFreeRideRaceTrigger::OnRaceStateUpdated() {
  if (!race) return;
  const bool visible = !race->Started() && !race->IsRegistered && race->IsShow;
  if (uiRoot) uiRoot->SetActive(visible);
  if (trigger) trigger->SetActive(visible);
  if (additionalTrigger) additionalTrigger->SetVisible(visible);
  // Written even while the sign is hidden, so the count is right when it reappears: 2 registered
  // players and 4 places give "2 / 4".
  if (text) text->text = engine::Format("{0} / {1}", race->state.RegisteredCount(), race->SpawnCount());
}
