#pragma once
// The press-and-hold widget of a circle thumb's element: a radial fill grows while the finger is
// down, and once the hold time is reached the click fires on every frame until the finger lifts
// (and once more on the frame after). Colour and size ease toward their pressed or idle values.
#include <functional>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_event_data.h"

class InteractiveThumbCircleButton : public engine::Behaviour,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::Image> image;
  /// The radial fill that shows the hold's progress.
  engine::Ref<engine::Image> fillImage;
  /// Seconds of holding before the click; 0 or less clicks on every pressed frame.
  float timeToClick = 1;
  float fadeSpeed = 5;
  float idleScale = 1;
  float pressedScale = 1.2f;
  engine::Color idleColor = engine::Color::white;
  engine::Color pressedColor = engine::Color::green;
  /// The hold's click.
  std::function<void()> onClick;

  bool IsPressed() const { return isPressed_; }
  float Timer() const { return timer_; }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  bool isPressed_ = false;
  float timer_ = 0;
};
