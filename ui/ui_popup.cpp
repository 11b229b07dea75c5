/*
 * Sends notices to the one popup registered for the current world. Enabling registers the
 * component and hides its timed panel; disabling unregisters it. The preset overload turns each
 * matching entry into a call of the text overload, which finds the popup and ends in Show.
 */
#include "ui/ui_popup.h"

#include "core/text_localization.h"
#include "core/timed_popup.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"
#include "engine/widgets/text.h"

namespace {
struct CurrentPopup {
  engine::Ref<UIPopup> popup;
};
}  // namespace

UIPopup* UIPopup::Instance() { return engine::WorldLocal<CurrentPopup>().popup.Get(); }

void UIPopup::Describe(engine::Fields& f) {
  f("popupTransform", popupTransform);
  f("title", title);
  f("message", message);
  f("popups", popups);
}

void UIPopup::OnEnable() {
  // The popup enabled last takes the place of one enabled before it.
  engine::WorldLocal<CurrentPopup>(gameObject().world()).popup.Reset(this);
  timedPopup = GetComponentInChildren<TimedPopup>(true);
  if (timedPopup) timedPopup->gameObject().SetActive(false);
}

void UIPopup::OnDisable() {
  auto& current = engine::WorldLocal<CurrentPopup>(gameObject().world()).popup;
  // If A is enabled and then B, disabling A must leave B registered.
  if (current.Get() == this) current.Reset();
}

void UIPopup::ShowPopup(const std::string& titleText, const std::string& messageText, bool localized, float time,
                        float fadeTime) {
  if (UIPopup* popup = Instance()) popup->Show(titleText, messageText, localized, time, fadeTime);
}

void UIPopup::ShowPopup(PopupConfig::Type type, float time, float fadeTime) {
  UIPopup* popup = Instance();
  if (!popup) return;
  // Copies, so a listener that edits the list cannot pull an entry away mid-walk.
  const std::vector<PopupConfig> presets = popup->popups;
  // Each match looks the popup up again, so once it is disabled midway the remaining entries are
  // dropped.
  for (const PopupConfig& preset : presets)
    if (preset.type == type) ShowPopup(preset.title, preset.message, preset.localized, time, fadeTime);
}

void UIPopup::Show(const std::string& titleText, const std::string& messageText, bool localized, float time,
                   float fadeTime) {
  // With localized set the string is a lookup key; otherwise it is shown as given.
  if (title) title->text = localized ? TextLocalization::Localize(titleText) : titleText;
  if (message) message->text = localized ? TextLocalization::Localize(messageText) : messageText;
  if (!timedPopup) return;
  timedPopup->durationSeconds = time;
  timedPopup->fadeDuration = fadeTime;
  // A panel already up keeps its fade and clock: only the texts change.
  if (!timedPopup->IsShown()) timedPopup->Show();
}
