/*
 * Turns sign-in and cloud-state events into the visibility of the panels. OnEnable subscribes and
 * OnDisable undoes the same subscriptions. The connecting panel follows the sign-in events alone,
 * while the other six are worked out afresh from the state on each change, so no earlier state has
 * to be remembered.
 */
#include "core/scenes/game_saving_ui.h"

#include "services/social_cloud.h"
#include "services/social_instance.h"

namespace {
void Show(engine::Ref<GUIGroup>& panel, bool visible) {
  // A state change goes through six panels, so one already in the wanted state is left alone and
  // SetVisible is not called on it again.
  if (!panel || panel->IsShown() == visible) return;
  panel->SetVisible(visible);
}
}  // namespace

void GameSavingUI::Describe(engine::Fields& f) {
  f("connecting", connecting);
  f("loading", loading);
  f("loaded", loaded);
  f("loadingFail", loadingFail);
  f("saving", saving);
  f("saved", saved);
  f("savingError", savingError);
}

void GameSavingUI::Awake() {
  for (auto* panel : {&connecting, &loading, &loaded, &loadingFail, &saving, &saved, &savingError})
    if (*panel) (*panel)->gameObject().SetActive(false);
}

void GameSavingUI::OnEnable() {
  SocialInstance::onAuthentificationStart.Subscribe(this, &GameSavingUI::OnAuthentificationStart);
  SocialInstance::onAuthResult.Subscribe(this, &GameSavingUI::OnAuthResult);
  // A lambda cannot be named again when unsubscribing, so its token is kept for OnDisable.
  tokens.push_back(
      SocialCloud::onStateChanged.Subscribe([this](SocialCloud::State s) { OnStateChanged(static_cast<int>(s)); }));
}

void GameSavingUI::OnDisable() {
  SocialInstance::onAuthentificationStart.Unsubscribe(this, &GameSavingUI::OnAuthentificationStart);
  SocialInstance::onAuthResult.Unsubscribe(this, &GameSavingUI::OnAuthResult);
  for (int token : tokens) SocialCloud::onStateChanged.Unsubscribe(token);
  tokens.clear();
}

void GameSavingUI::OnAuthentificationStart() { Show(connecting, true); }

// The connecting panel closes on success and on failure alike.
void GameSavingUI::OnAuthResult(bool) { Show(connecting, false); }

void GameSavingUI::OnStateChanged(int state) {
  using S = SocialCloud::State;
  const auto is = [state](S s) { return state == static_cast<int>(s); };
  // A state without a line here, such as NONE, matches nothing and hides all six.
  Show(loading, is(S::LOADING));
  Show(loaded, is(S::LOADED));
  Show(loadingFail, is(S::LOADING_ERROR));
  Show(saving, is(S::SAVING));
  Show(saved, is(S::SAVED));
  Show(savingError, is(S::SAVING_ERROR));
}
