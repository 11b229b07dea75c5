/*
 * Keeps a toggle's state in the key-value store and replays it to the toggle's listeners. Awake
 * subscribes, enabling loads the state, and disabling writes it back.
 */
#include "ui/visible_toggle.h"

#include "engine/reflect/fields.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/toggle.h"

void VisibleToggle::Describe(engine::Fields& f) {
  f("prefsTag", prefsTag);
  f("toggle", toggle);
}

bool VisibleToggle::Enabled() const { return engine::KeyValueStore::Instance().GetInt(prefsTag, 1) == 1; }

void VisibleToggle::SetEnabled(bool enabled) { engine::KeyValueStore::Instance().SetInt(prefsTag, enabled ? 1 : 0); }

void VisibleToggle::OnValueChanged(bool enabled) { SetEnabled(enabled); }

void VisibleToggle::Awake() {
  // A toggle on the same object wins over the one wired in the scene.
  if (auto* own = GetComponent<engine::Toggle>()) toggle.Reset(own);
  if (toggle) toggle->onValueChanged.AddListener([this](bool on) { OnValueChanged(on); });
}

void VisibleToggle::OnEnable() {
  if (!toggle) return;
  // Set silently, so that listeners hear the state once, from the replay, even if it changed.
  toggle->SetIsOnWithoutNotify(Enabled());
  Replay();
}

void VisibleToggle::Start() { Replay(); }

void VisibleToggle::OnDisable() {
  if (toggle) SetEnabled(toggle->IsOn());
}

void VisibleToggle::Replay() {
  if (toggle) toggle->onValueChanged.Invoke(toggle->IsOn());
}
