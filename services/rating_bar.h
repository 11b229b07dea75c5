#pragma once
// A row of star toggles: pressing a star selects it and every star before it. The bar raises
// onRatingChanged with the chosen star's index + 1 (0 when cleared).
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/scene_event.h"

namespace engine {
class Toggle;
}

class RatingBar final : public engine::Behaviour {
 public:
  /// The rating set when the bar is enabled.
  int defaultRating = 5;
  /// Raised with Rating + 1 on every change.
  engine::SceneEvent<int> onRatingChanged;

  /// The index of the last chosen star (-1 after CleanRating).
  int Rating() const { return rating_; }
  /// Chooses star `rating`: toggles up to it on, the rest off.
  void ChangeRating(int rating);
  /// Every star off; the event is raised with 0.
  void CleanRating() { ChangeRating(-1); }

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h) {
    h("ChangeRating", &RatingBar::ChangeRating);
    h("CleanRating", &RatingBar::CleanRating);
  }
  void OnEnable() override;

 private:
  int rating_ = -1;
  std::vector<engine::Toggle*> toggles;
  // Set while the bar turns its own toggles, whose change events must not re-enter.
  bool changinRating = false;
};
