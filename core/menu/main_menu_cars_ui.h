#pragma once
// The owned-cars browser: left and right step through the available cars with wrap-around and
// hand each one on at once; a cover over the car view fades out when the browser opens.
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/event.h"
#include "engine/runtime/routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine
class CarState;
class GUIGroup;

class MainMenuCarsUI final : public engine::Behaviour {
 public:
  engine::Ref<GUIGroup> ui;
  /// The cover over the car view.
  engine::Ref<engine::CanvasGroup> fade;
  engine::Ref<engine::GameObject> leftButton;
  engine::Ref<engine::GameObject> rightButton;
  engine::Ref<engine::GameObject> selectButton;
  /// Seconds before the cover starts to fade, seconds between steps, alpha taken per step.
  float fadeOutWait = 0.5f;
  float fadeOutTimeStep = 0.05f;
  float fadeOutValueStep = 0.1f;
  /// Raised with each car browsed to.
  engine::Event<const CarState&> onCarSelected;

  void Show();
  void Hide();
  void OnLeftPressed();
  void OnRightPressed();
  /// The owned cars and the position shown.
  const std::vector<const CarState*>& Cars() const { return cars_; }
  int CurrentCarIndex() const { return currentCarIndex_; }
  const CarState* CurrentCar() const { return currentCar_; }

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void OnDisable() override;

 private:
  void Move(int step);
  void Refresh();
  engine::Routine FadeOut();

  std::vector<const CarState*> cars_;
  int currentCarIndex_ = 0;
  const CarState* currentCar_ = nullptr;
  engine::RoutineHandle fadeRoutine_;
};
