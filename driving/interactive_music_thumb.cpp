/*
 * Shows the player's state on the toggle and turns the widget's two button clicks into track
 * changes. Creating the element subscribes the listeners and destroying it removes them, with
 * wired_ remembering which widget holds them. A press is dropped when toggle and player already
 * agree.
 */
#include "driving/interactive_music_thumb.h"

ICarMusicPlayer* InteractiveMusicThumb::Player() const { return dynamic_cast<ICarMusicPlayer*>(attachedObject.Get()); }

InteractiveThumbMusicToggle* InteractiveMusicThumb::MusicToggle() const {
  return dynamic_cast<InteractiveThumbMusicToggle*>(toggle.Get());
}

void InteractiveMusicThumb::OnThumbCreated(engine::RectTransform& element) {
  InteractiveToggleThumb::OnThumbCreated(element);
  ICarMusicPlayer* player = Player();
  if (!player) {
    WarnMissingOnce("music player as its attached object");
    return;
  }
  ShowValue(player->IsPlaying());
  InteractiveThumbMusicToggle* widget = MusicToggle();
  if (!widget) return;
  widget->ApplyState();
  // The player is reached through the thumb, so a gone player is never called.
  engine::Ref<InteractiveMusicThumb> self(this);
  nextListener_ = widget->onNextButtonClick.Subscribe([self] {
    if (self && self->Player()) self->Player()->PlayNext();
  });
  previousListener_ = widget->onPreviousButtonClick.Subscribe([self] {
    if (self && self->Player()) self->Player()->PlayPrevious();
  });
  // Set last: both early returns leave it empty, so teardown has nothing to unsubscribe.
  wired_ = widget;
}

void InteractiveMusicThumb::OnThumbDestroyed() {
  if (wired_) {
    wired_->onNextButtonClick.Unsubscribe(nextListener_);
    wired_->onPreviousButtonClick.Unsubscribe(previousListener_);
  }
  wired_.Reset();
  nextListener_ = previousListener_ = 0;
  InteractiveToggleThumb::OnThumbDestroyed();
}

void InteractiveMusicThumb::OnInteract() {
  ICarMusicPlayer* player = Player();
  // Only follow the toggle: a player already in the toggle's state is left alone.
  if (player && toggle && toggle->toggle && toggle->toggle->IsOn() == player->IsPlaying()) return;
  // Also reached when the player or the toggle is missing. With both present, a toggle that is on
  // over a silent player gets here.
  InteractiveToggleThumb::OnInteract();
}
