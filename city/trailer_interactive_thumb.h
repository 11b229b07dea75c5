#pragma once
// The on-screen button over a trailer: hitches it to the nearest car hitch found within
// `distance` (looked for every 0.33 s while the button shows), unhitches a hitched one, and
// says so in a popup when no hitch is near.
#include <string>

#include "driving/button_thumb.h"
#include "engine/object/layer_mask.h"

class Trailer;
class TrailerConnection;

class TrailerInteractiveThumb final : public ButtonThumb {
 public:
  /// Seconds between two searches.
  static constexpr float SEARCH_PERIOD = 0.33f;
  /// Seconds the popup shows, and its fade.
  static constexpr float POPUP_TIME = 8;
  static constexpr float POPUP_FADE = 0.2f;

  /// Layers of the car colliders to look at.
  engine::LayerMask carLayer = engine::LayerMask::Nothing;
  /// Search radius, metres.
  float distance = 10;
  std::string popupTitleTextId;
  std::string noCarsNearMessageTextId;
  engine::Ref<Trailer> trailer;
  /// The hitch the last search found, or none.
  engine::Ref<TrailerConnection> connectionNear;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnInteract() override;

 protected:
  void OnThumbCreated(engine::RectTransform& element) override;
  void OnThumbDestroyed() override;

 private:
  engine::Routine Search();
};
