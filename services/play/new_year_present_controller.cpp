/*
 * Decides from the internet time what of the season shows, and saves the day a present was taken.
 * Enabling hides everything, subscribes to the present and asks for the time; the answer compares
 * the saved day with the current one. Taking the present stores the day and disables the
 * component.
 */
#include "services/play/new_year_present_controller.h"

#include "core/game_data.h"
#include "core/string_extensions.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "services/play/present.h"

namespace {
// The key is hashed on the first call and kept. A change to LastBonusDayID gives another key,
// under which days saved earlier are not found.
const std::string& DayKey() {
  static const std::string key = StringExtensions::GetStableHashString(NewYearPresentController::LastBonusDayID);
  return key;
}
}  // namespace

std::int32_t NewYearPresentController::LastBonusDay() { return GameData::GetInt(DayKey(), 0); }
void NewYearPresentController::SetLastBonusDay(std::int32_t day) { GameData::SetInt(DayKey(), day); }

void NewYearPresentController::Describe(engine::Fields& f) {
  f("presentObject", presentObject);
  f("triggerObject", triggerObject);
  f("newYearContent", newYearContent);
}

void NewYearPresentController::ShowSeason(bool present, bool content) {
  if (presentObject) presentObject->gameObject().SetActive(present);
  if (triggerObject) triggerObject->SetActive(present);
  for (auto& object : newYearContent)
    if (object) object->SetActive(content);
}

void NewYearPresentController::OnEnable() {
  ShowSeason(false, false);
  if (presentObject) {
    // Remembers which present was subscribed to, so that OnDisable unsubscribes from that one even
    // if presentObject has changed since.
    listened_ = presentObject;
    listener_ = presentObject->OnGetPresent.Subscribe([this] { OnPresentTaken(); });
  }
  internetTime.GetUtcTimeAsync([this] { OnTime(); }, nullptr);
}

void NewYearPresentController::OnDisable() {
  if (listened_ && listener_ >= 0) listened_->OnGetPresent.Unsubscribe(listener_);
  listener_ = -1;
  listened_.Reset();
}

void NewYearPresentController::OnTime() {
  // The answer can arrive after the component was disabled, and must not show the season then.
  if (!IsActiveAndEnabled()) return;
  const std::int64_t now = internetTime.TimeSpan();
  // The end itself is already outside the season. Within it, a present taken on day N stays hidden
  // while the day is N and returns on N + 1; the decorations show either way.
  if (now < HollidayEnd)
    ShowSeason(LastBonusDay() < InternetTime::DayNumber(now), true);
  else
    ShowSeason(false, false);
}

void NewYearPresentController::OnPresentTaken() {
  SetLastBonusDay(static_cast<std::int32_t>(InternetTime::DayNumber(internetTime.TimeSpan())));
  GameData::Save();
  // Disabling drops the subscription through OnDisable, which hides nothing, so the decorations
  // stay up after the present is gone.
  SetEnabled(false);
}
