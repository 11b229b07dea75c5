/*
 * Decides whether the news is due and shows its pages one at a time. Start runs the version check,
 * and a due window goes through Activate, which fills the first page before showing the content.
 * Paging only moves currentConfig; RefreshUI then brings it back into range and redraws the
 * counter, title, body and buttons from the page.
 */
#include "ui/patch_note_ui.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/game_state.h"
#include "core/gui_group.h"
#include "core/text_localization.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/patch_note_config.h"
#include "ui/patch_note_ui_element.h"
#include "ui/version_utility.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetActive(engine::Button* button, bool active) {
  if (button) button->gameObject().SetActive(active);
}
// Both parts are overwritten even when empty, so nothing of the previous page remains in a reused
// slot.
void Fill(PatchNoteUIElement* slot, const std::string& text, engine::Sprite* image) {
  if (!slot) return;
  if (slot->text) slot->text->text = text;
  if (slot->image) slot->image->sprite = image;
}
}  // namespace

void PatchNoteUI::Describe(engine::Fields& f) {
  f("content", content);
  f("versionText", versionText);
  f("headerText", headerText);
  f("nextButton", nextButton);
  f("previousButton", previousButton);
  f("imageElementsHolder", imageElementsHolder);
  f("UIElements", UIElements);
  f("textElementsHolder", textElementsHolder);
  f("textElement", textElement);
  f("bigImagesHolder", bigImagesHolder);
  f("bigImageUIElements", bigImageUIElements);
  f("patchNoteConfigs", patchNoteConfigs);
  f("pageText", pageText);
  f("currentConfig", currentConfig);
}

void PatchNoteUI::Handlers(engine::HandlerTable& h) {
  h("ChangePage", &PatchNoteUI::ChangePage);
  h("Activate", &PatchNoteUI::Activate);
}

void PatchNoteUI::Start() {
  if (versionText) versionText->text = engine::Application::version();
  if (CheckVersion()) Activate();
}

// The old version must be read before the installed one replaces it. Storing happens whatever the
// outcome, so a player without a car who starts 1.5.0 is not shown its news at a later start of
// 1.5.0 either.
bool PatchNoteUI::CheckVersion() {
  const std::string installedText = engine::Application::version();
  std::optional<VersionUtility::Version> stored, installed;
  // The first failure stops the parsing: one log line per check.
  try {
    // Throwing here sends a missing version down the same path as an unreadable one: stored stays
    // empty, which makes the window due.
    if (!GameData::HasKey(SAVE)) throw std::invalid_argument("No stored version");
    stored = VersionUtility::FromString(GameData::GetString(SAVE));
    installed = VersionUtility::FromString(installedText);
  } catch (const std::exception& e) {
    engine::Debug::LogError("Wrond version format. {0}", e.what());
  }
  GameData::SetString(SAVE, installedText);
  GameData::Save();
  // The empty checks come first, so the versions are compared only when both were parsed. From
  // 1.4.2 to 1.5.0 the minor number decides (5 > 4); from 2.0.0 to 1.9.9 neither part holds, as
  // the minor counts only for equal majors.
  const bool due = !stored || !installed || installed->major > stored->major ||
                   (installed->major == stored->major && installed->minor > stored->minor);
  return due && !GameState::CurrentCar().empty();
}

void PatchNoteUI::Activate() {
  if (patchNoteConfigs.empty()) {
    engine::Debug::LogError("PatchNoteUI {0}: no pages to show", Name());
    return;
  }
  currentConfig = 0;
  RefreshUI();
  if (content) content->Show();
}

void PatchNoteUI::ChangePage(bool forward) {
  // May step to -1 or to the page count; RefreshUI clamps it, so going forward from the last of
  // three pages gives 3 and then 2 again.
  currentConfig += forward ? 1 : -1;
  RefreshUI();
}

// Selects one of the three holders; big matters only for picture pages.
void PatchNoteUI::SetHolders(bool image, bool big) {
  SetActive(imageElementsHolder, image && !big);
  SetActive(bigImagesHolder, image && big);
  SetActive(textElementsHolder, !image);
}

void PatchNoteUI::RefreshUI() {
  const int count = static_cast<int>(patchNoteConfigs.size());
  // std::clamp needs a lower bound no greater than the upper one, which an empty list (0 and -1)
  // would break.
  if (count == 0) return;
  currentConfig = std::clamp(currentConfig, 0, count - 1);
  PatchNoteConfig* page = patchNoteConfigs[currentConfig];
  if (pageText) pageText->text = fmt::format("{0}/{1}", currentConfig + 1, count);
  if (headerText) headerText->text = page ? page->Header() : std::string();

  // Matches both picture and car pages, since Values is virtual. A null page fails both casts and
  // ends in the last branch.
  if (auto* images = dynamic_cast<ImagePatchNoteBaseConfig*>(page)) {
    SetHolders(true, images->useBigImage);
    const auto values = images->Values();
    if (images->useBigImage) {
      // A large-picture page without values shows an empty slot.
      if (values.empty())
        Fill(bigImageUIElements.Get(), {}, nullptr);
      else
        Fill(bigImageUIElements.Get(), values[0].text, values[0].image);
    } else {
      // Runs over the slots, not the values: two values in three slots hide the third, and values
      // beyond the last slot are not shown.
      for (std::size_t i = 0; i < UIElements.size(); ++i) {
        PatchNoteUIElement* slot = UIElements[i].Get();
        if (!slot) continue;
        const bool used = i < values.size();
        if (used) Fill(slot, values[i].text, values[i].image);
        slot->gameObject().SetActive(used);
      }
    }
  } else if (auto* text = dynamic_cast<TextPatchNoteConfig*>(page)) {
    SetHolders(false, false);
    if (textElement) textElement->text = text->Text();
  } else {
    SetActive(imageElementsHolder, false);
    SetActive(textElementsHolder, false);
  }
  // Of three pages, the first offers only next and the last only previous; a single page offers
  // neither.
  SetActive(previousButton.Get(), currentConfig > 0);
  SetActive(nextButton.Get(), currentConfig < count - 1);
}
