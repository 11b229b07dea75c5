/*
 * Fills, shows and hides the entry dialog. SetUI writes a config into whichever widgets are
 * assigned and rebinds the two buttons, while Show and Hide drive the panel and its canvas
 * separately. The first SetUI also records part of the dialog's initial look, and OnDisable feeds
 * that record back through SetUI, so closing the object clears the last offer. A click on either
 * button locks both, and only another SetUI or EnableButtons(true) unlocks them. The canvas
 * outlives a hide by CANVAS_OFF_DELAY, counted by a routine that a later Show or Hide stops.
 */
#include "missions/enter_mission_ui.h"

#include <cmath>
#include <limits>

#include "core/player_money.h"
#include "core/text_localization.h"
#include "engine/log/format.h"
#include "engine/object/transform.h"
#include "engine/widgets/rect_transform.h"
#include "missions/girl_image_data.h"

namespace {

// An empty ID skips the lookup and gives an empty text, so a field that the config leaves unset
// blanks its widget.
std::string LocalizedOrEmpty(const std::string& id) { return id.empty() ? std::string() : TextLocalization::Localize(id); }

// Whole units of a time; a non-finite time counts as 0 and a huge one saturates.
long long Whole(double value) {
  // NaN fails every comparison, so it needs the explicit finite test; infinity also lands here and
  // reads as 0 rather than saturating.
  if (!std::isfinite(value) || value <= 0) return 0;
  // The cap comes before the cast, because converting a double that does not fit the integer type
  // is undefined.
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<long long>(value);
}

void SetActive(GUIGroup* panel, bool active) {
  if (panel) panel->gameObject().SetActive(active);
}

}  // namespace

void EnterMissionUI::Describe(engine::Fields& f) {
  f("root", root);
  f("rootGroup", rootGroup);
  f("missionNameText", missionNameText);
  f("girlImage", girlImage);
  f("missionIconImage", missionIconImage);
  f("missionDescriptionText", missionDescriptionText);
  f("backgroundUp", backgroundUp);
  f("backgroundLow", backgroundLow);
  f("doubleReward", doubleReward);
  f("money", money);
  f("reward", reward);
  f("additionalText", additionalText);
  f("additionalTextGroup", additionalTextGroup);
  f("lockTimerUI", lockTimerUI);
  f("enterUI", enterUI);
  f("lockTimerText", lockTimerText);
  f("acceptButton", acceptButton);
  f("cancelButton", cancelButton);
}

void EnterMissionUI::SetUI(const EnterMissionUIConfig& config, bool isDoubleReward, bool isLocked,
                           std::function<void()> onEnter, std::function<void()> onClose) {
  // Must run before any widget is written, or the first offer would be recorded as the dialog's
  // own look. Only the icon and the lower background are read; the other fields keep the config's
  // defaults, such as empty texts and reward 0.
  if (!defaultConfig) {
    EnterMissionUIConfig look;
    if (missionIconImage) look.missionImage = ImageData(missionIconImage->sprite, missionIconImage->color);
    if (backgroundLow) look.backgroundColor = backgroundLow->color;
    defaultConfig = look;
  }
  if (missionNameText) missionNameText->text = LocalizedOrEmpty(config.nameID);
  if (missionDescriptionText) missionDescriptionText->text = LocalizedOrEmpty(config.descriptionID);
  if (additionalText) additionalText->text = LocalizedOrEmpty(config.additionalTextID);
  if (missionIconImage) {
    missionIconImage->sprite = config.missionImage.icon;
    missionIconImage->color = config.missionImage.color;
  }
  if (girlImage) {
    const GirlImageData* girl = config.girlImageData;
    girlImage->sprite = girl ? girl->image : nullptr;
    // The scale is written in both cases, so a character without flip undoes the mirroring left by
    // the one before it.
    girlImage->transform().SetLocalScale(girl && girl->flip ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1));
    if (auto* rect = girlImage->GetComponent<engine::RectTransform>())
      rect->anchoredPosition.x = girl ? girl->xPosition : 0;
  }
  if (backgroundUp) backgroundUp->color = config.backgroundColor;
  if (backgroundLow) backgroundLow->color = config.backgroundColor;
  SetActive(doubleReward.Get(), isDoubleReward);
  SetActive(additionalTextGroup.Get(), config.hasAdditionalText);
  if (lockTimerUI) lockTimerUI->SetVisibleInsant(isLocked);
  if (enterUI) enterUI->SetVisibleInsant(!isLocked);
  if (reward) reward->text = PlayerMoney::Format(config.reward);
  if (money) money->SetActive(!config.isHideMoney);
  if (acceptButton) {
    // The dialog is refilled for each offer. Without this, a click would also run the actions of
    // earlier offers.
    acceptButton->onClick.RemoveAllListeners();
    acceptButton->onClick.AddListener([self = engine::Ref<EnterMissionUI>(this), onEnter = std::move(onEnter)] {
      // Both buttons are locked before the action runs, so a second click cannot enter twice. The
      // action stands outside the self test and runs even when the dialog is gone.
      if (self) self->EnableButtons(false);
      if (onEnter) onEnter();
    });
  }
  if (cancelButton) {
    cancelButton->onClick.RemoveAllListeners();
    cancelButton->onClick.AddListener([self = engine::Ref<EnterMissionUI>(this), onClose = std::move(onClose)] {
      if (self) {
        self->Hide();
        self->EnableButtons(false);
      }
      if (onClose) onClose();
    });
  }
  // Comes last so that every filling gives usable buttons again after a click has locked them.
  EnableButtons(true);
}

void EnterMissionUI::EnableButtons(bool enable) {
  if (acceptButton) acceptButton->SetInteractable(enable);
  if (cancelButton) cancelButton->SetInteractable(enable);
}

std::string EnterMissionUI::LockText(float timer) {
  const long long total = Whole(timer);
  // The test uses the raw timer, not the whole seconds: 3600 gives "60:00", while 3600.5 passes
  // and its whole 3600 seconds give "1:00:00".
  if (std::isfinite(timer) && timer > 3600) return engine::Format("{0}:{1:00}:{2:00}", total / 3600, total % 3600 / 60, total % 60);
  return engine::Format("{0}:{1:00}", total / 60, total % 60);
}

void EnterMissionUI::UpdateLockText(float timer) {
  if (lockTimerText) lockTimerText->text = LockText(timer);
}

void EnterMissionUI::ResetEnterDialog() {
  // Does nothing for a closed dialog. The canvas alone would not tell, since it stays enabled for
  // a while after a hide.
  if (!root || !root->Enabled() || !IsShown()) return;
  if (lockTimerUI) lockTimerUI->SetVisibleInsant(false);
  if (enterUI) enterUI->SetVisibleInsant(true);
}

void EnterMissionUI::Show() {
  // Drops a canvas-off still waiting from an earlier Hide, which would otherwise blank the dialog
  // just opened.
  StopAllRoutines();
  if (root) root->SetEnabled(true);
  if (rootGroup) rootGroup->Show();
}

void EnterMissionUI::Hide() {
  if (rootGroup) rootGroup->Hide();
  // A repeated hide restarts the delay instead of leaving two routines waiting.
  StopAllRoutines();
  if (gameObject().ActiveInHierarchy() && Enabled()) StartRoutine(DisableCanvasLater());
}

void EnterMissionUI::DisableCanvas() {
  if (root) root->SetEnabled(false);
}

bool EnterMissionUI::IsShown() const { return rootGroup && rootGroup->IsShown(); }

void EnterMissionUI::OnDisable() {
  // Before the first filling there is no look to restore.
  if (!defaultConfig) return;
  // Works on a copy, so SetUI does not read from the member it also manages.
  const EnterMissionUIConfig look = *defaultConfig;
  SetUI(look, false, false, nullptr, nullptr);
}

engine::Routine EnterMissionUI::DisableCanvasLater() {
  co_await engine::Wait::Seconds(CANVAS_OFF_DELAY);
  DisableCanvas();
}
