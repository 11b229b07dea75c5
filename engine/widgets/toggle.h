#pragma once
// An on/off control, optionally one of an exclusive group. Its value-changed event receives the
// new state.
#include "engine/widgets/scene_event.h"
#include "engine/widgets/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  /// The check mark, shown while on.
  Ref<Graphic> graphic;
  SceneEvent<bool> onValueChanged;

  void Describe(Fields& f) override;

  bool IsOn() const { return isOn_; }
  /// Changes the state (notifying listeners when it changes); inside a group that does not allow
  /// switching off, the last toggle on cannot be turned off.
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  static void Handlers(HandlerTable& h) {
    Selectable::Handlers(h);
    h("SetIsOn", &Toggle::SetIsOn);
  }

  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic(bool instant);

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
