/*
 * Fills and shows the panel that offers a mission in a start zone. Both Set overloads reduce their
 * settings to one Fill call, after which SetVisible shows the panel unless an entry dialog is
 * open. While enabled it also listens for the player leaving the car, which hides it.
 */
#include "missions/on_mission_trigger_ui.h"

#include "core/global_events.h"
#include "core/text_localization.h"
#include "missions/enter_mission_ui.h"
#include "missions/enter_mission_ui_config.h"
#include "ui/text_blinker.h"

void OnMissionTriggerUI::Describe(engine::Fields& f) {
  f("root", root);
  f("icon", icon);
  f("missionName", missionName);
  f("detailsButton", detailsButton);
  f("blinker", blinker);
  f("outlines", outlines);
  f("allEnterMissionUI", allEnterMissionUI);
}

void OnMissionTriggerUI::Fill(const std::string& nameID, engine::Sprite* sprite, const engine::Color& color,
                              std::function<void()> onClickDetails) {
  if (missionName) missionName->text = TextLocalization::Localize(nameID);
  if (icon) {
    icon->sprite = sprite;
    icon->color = color;
  }
  if (blinker) blinker->SetColor(color);
  if (!detailsButton) return;
  // The panel is reused from mission to mission; without this, a click would also run the
  // callbacks of earlier ones. An empty callback leaves the button without a listener.
  detailsButton->onClick.RemoveAllListeners();
  if (onClickDetails) detailsButton->onClick.AddListener(std::move(onClickDetails));
}

void OnMissionTriggerUI::Set(const EnterMissionUIConfig& config, std::function<void()> onClickDetails) {
  Fill(config.nameID, config.missionImage.icon, config.missionImage.color, std::move(onClickDetails));
}

void OnMissionTriggerUI::Set(const BaseMission::UIConfig& config, std::function<void()> onClickDetails) {
  Fill(config.name, config.icon, config.iconColor, std::move(onClickDetails));
}

void OnMissionTriggerUI::SetVisible(bool isVisible) {
  if (isVisible) {
    // A refused show returns before anything is changed. Dialogs that are inactive in the
    // hierarchy do not count as open.
    for (const auto& dialog : allEnterMissionUI)
      if (dialog && dialog->gameObject().ActiveInHierarchy() && dialog->IsShown()) return;
  } else {
    SetOutline(false);
  }
  if (detailsButton) detailsButton->SetInteractable(isVisible);
  if (root) root->SetVisible(isVisible);
  if (isVisible) SetOutline(true);
}

void OnMissionTriggerUI::SetOutline(bool enabled) {
  for (const auto& outline : outlines)
    if (outline) outline->SetEnabled(enabled);
}

// Hides the root alone; the outlines and the button's interactable state stay as they are.
void OnMissionTriggerUI::Hide() {
  if (root) root->Hide();
}

void OnMissionTriggerUI::OnEnable() {
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &OnMissionTriggerUI::OnPlayerInCarStateChanged);
}

void OnMissionTriggerUI::OnDisable() {
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &OnMissionTriggerUI::OnPlayerInCarStateChanged);
}

void OnMissionTriggerUI::OnPlayerInCarStateChanged(bool inCar, Vexa_EnterExitCar* /*car*/) {
  // Getting into a car does not bring the panel back.
  if (!inCar) SetVisible(false);
}
