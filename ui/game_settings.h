#pragma once
// The settings window: one settings block per setting, grouped on tabs. The stored settings are
// applied at a scene's start (Apply) whether or not the window opens; opening refreshes every
// block and reopens the tab chosen last; closing tells onClose and onSettingsClosed (the car
// camera re-reads its drag sensitivity, the in-car display lays its widgets out again, terrains
// take their detail) and saves the game. The erase button wipes all progress and starts over.
#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/world_event.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine
class ButtonTab;
class GUIGroup;
class SettingsBehaviour;

class GameSettings final : public engine::Behaviour {
 public:
  /// One tab: its button and the canvas of its page (enabled while the tab is selected).
  struct TabObject {
    engine::Ref<ButtonTab> button;
    engine::Ref<engine::Canvas> tab;
    void Describe(engine::Fields& f);
  };

  /// The reload after an erase waits at most this long (real time) for the cloud's answer.
  static constexpr float CLEAR_WAIT_SECONDS = 10;

  engine::Ref<GUIGroup> ui;
  /// In tab order; a window has at least one.
  std::vector<TabObject> tabs;
  engine::Color selectTabColor = engine::Color::white;
  engine::Color unselectTabColor = engine::Color::gray;
  /// Invoked when the window closes.
  engine::SceneEvent<> onClose;

  /// Raised when the settings screen closes.
  static inline engine::WorldEvent<> onSettingsClosed;
  /// Whether the player is signed in to the game services; the services install it (unset:
  /// signed out).
  static inline std::function<bool()> isSignedIn;

  /// Lets every settings block apply its stored value (setting the screen up first if needed).
  void Apply();
  /// Shows the window's panel.
  void Show();
  /// Selects the tab of that button: only its page is enabled, its button tinted as selected.
  void OpenTab(ButtonTab* button);
  /// Erases all progress, saves, and reloads the first scene once the cloud has answered (at
  /// once when signed out; after a success, a failure, CLEAR_WAIT_SECONDS or closing the window).
  void ClearCloudSave();

  /// The selected tab (index into tabs).
  int CurrentTab() const { return currentTab; }
  const std::vector<engine::Ref<SettingsBehaviour>>& Settings() const { return settings; }

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  /// The screen opens: every settings block shows its stored value again.
  void OnEnable() override;
  /// The screen closes.
  void OnDisable() override;

 private:
  /// Once: collects the setting components under the screen (inactive ones too, in hierarchy
  /// order), sets each up and selects the first tab.
  void Init();
  void StopWaiting();
  /// Ends an erase: stops waiting and loads the first scene.
  void ReloadFirstScene();
  engine::Routine WaitForCloud();

  std::vector<engine::Ref<SettingsBehaviour>> settings;
  int currentTab = 0;
  bool init = false;
  bool waitingForCloud_ = false;
  std::function<void()> unbindSaveEnded_;
  engine::RoutineHandle waitRoutine_{};
};

/// The button of one tab: a click opens its tab.
class ButtonTab final : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::Ref<GameSettings> settings;
  engine::Ref<engine::Image> image;

  /// Keeps the window it belongs to.
  void Init(GameSettings* window);
  /// Tints its image.
  void ColorButton(const engine::Color& color);
  void OnPointerClick(engine::PointerEventData& data) override;

  void Describe(engine::Fields& f) override;
  void Awake() override;
};
