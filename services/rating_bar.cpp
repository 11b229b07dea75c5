/*
 * Collects the child toggles at each enabling, gives each a listener that knows its index, and
 * repaints the row through ChangeRating. The old listeners go first, so enabling again does not
 * double them.
 */
#include "services/rating_bar.h"

#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/toggle.h"

void RatingBar::Describe(engine::Fields& f) {
  f("defaultRating", defaultRating);
  f("onRatingChanged", onRatingChanged);
}

void RatingBar::OnEnable() {
  toggles = gameObject().GetComponentsInChildren<engine::Toggle>();
  rating_ = defaultRating;
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    toggles[i]->onValueChanged.RemoveAllListeners();
    toggles[i]->onValueChanged.AddListener([this, i](bool) {
      if (changinRating) return;
      changinRating = true;
      ChangeRating(static_cast<int>(i));
    });
  }
  ChangeRating(rating_);
}

void RatingBar::ChangeRating(int rating) {
  rating_ = rating;
  onRatingChanged.Invoke(rating + 1);
  changinRating = true;
  // With rating 2, toggles 0 to 2 turn on and the rest off; -1 is below index 0, so the whole row
  // goes dark.
  for (std::size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetIsOn(rating >= static_cast<int>(i));
  changinRating = false;
}
