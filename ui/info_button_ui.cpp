/*
 * Ties two visibilities to two sources: the button follows the hook's list of cars, the badge
 * follows the saved flag. Start and every reported car change go through Refresh, which clears the
 * flag, while a click sets it. Awake hides the panel, and the subscription is held from OnEnable
 * to OnDisable.
 */
#include "ui/info_button_ui.h"

#include "core/game_data.h"
#include "core/gui_group.h"
#include "engine/reflect/fields.h"

InfoButtonUI::Hooks& InfoButtonUI::hooks() {
  static Hooks h;
  return h;
}

bool InfoButtonUI::IsViewed() { return GameData::GetInt(VIEWED_KEY, 0) == 1; }

void InfoButtonUI::SetViewed(bool viewed) { GameData::SetInt(VIEWED_KEY, viewed ? 1 : 0); }

void InfoButtonUI::Describe(engine::Fields& f) {
  f("button", button);
  f("newImage", newImage);
  f("ui", ui);
}

void InfoButtonUI::Handlers(engine::HandlerTable& h) { h("OnButtonClick", &InfoButtonUI::OnButtonClick); }

void InfoButtonUI::Awake() {
  if (ui) ui->gameObject().SetActive(false);
}

void InfoButtonUI::OnEnable() {
  if (hooks().subscribeCarChanges && !unbind_) unbind_ = hooks().subscribeCarChanges([this] { Refresh(); });
}

void InfoButtonUI::OnDisable() {
  if (unbind_) {
    // The member is emptied before the call, so OnEnable can subscribe again afterwards and the
    // unbinder runs once.
    auto unbind = std::move(unbind_);
    unbind_ = nullptr;
    unbind();
  }
}

void InfoButtonUI::Start() { Refresh(); }

void InfoButtonUI::Refresh() {
  carsOutsideGarage = hooks().carsOutsideGarage ? hooks().carsOutsideGarage() : std::vector<std::string>{};
  if (button) button->SetActive(!carsOutsideGarage.empty());
  // Has to precede RefreshBadge, which reads the flag to decide on the badge.
  if (IsViewed()) SetViewed(false);
  RefreshBadge();
}

void InfoButtonUI::OnButtonClick() {
  if (ui) ui->Show();
  SetViewed(true);
  RefreshBadge();
}

void InfoButtonUI::RefreshBadge() {
  if (newImage) newImage->SetActive(!IsViewed());
}
