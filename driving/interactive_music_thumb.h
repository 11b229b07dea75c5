#pragma once
// The radio's cabin toggle, with next and previous buttons: the toggle follows the car's player
// and switches it only when the two differ.
#include "driving/car_accessories.h"
#include "driving/interactive_thumb_music_toggle.h"
#include "driving/interactive_toggle_thumb.h"

class InteractiveMusicThumb : public InteractiveToggleThumb {
 public:
  /// The attached object as the car's player, or none.
  ICarMusicPlayer* Player() const;
  /// The element's widget as the radio's widget, or none.
  InteractiveThumbMusicToggle* MusicToggle() const;

  void OnInteract() override;

 protected:
  void OnThumbCreated(engine::RectTransform& element) override;
  void OnThumbDestroyed() override;

 private:
  int nextListener_ = 0;
  int previousListener_ = 0;
  engine::Ref<InteractiveThumbMusicToggle> wired_;
};
