#pragma once
// An on-screen button that belongs to a point in the world (a door handle, the enter point, the
// horn in the cabin). The thumb is a component at that point; while shown, the thumb canvas holds
// a screen element made from its template over the point, and the element's presses come back
// to the thumb, which interacts with its attached objects. Who shows and hides thumbs is the
// thumb controller's and the cabin manager's business.
#include <vector>

#include "driving/interactive_object.h"
#include "engine/assets/prefab.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/rect_transform.h"

class CarBehaviour;
class InteractiveCanvas;

class InteractiveThumb : public engine::Behaviour {
 public:
  /// The screen element's template; the canvas's default one when empty.
  engine::Prefab* thumbTemplate = nullptr;
  /// Canvas fades leave this thumb's alpha alone.
  bool ignoreCanvasAlpha = false;
  /// The objects a press interacts with.
  engine::Ref<InteractiveObject> attachedObject;
  std::vector<engine::Ref<InteractiveObject>> attachedObjects;
  /// Size factor of the screen element.
  float scale = 1;

  /// Whether the element, while it exists, is active.
  bool IsVisible() const { return isVisible_; }
  /// Switches the element on or off without removing it.
  void SetVisible(bool visible);
  /// Asks the canvas for an element (nothing when already shown or without a canvas).
  virtual void Show();
  /// Gives the element back to the canvas.
  void Hide();
  /// The press: interacts with the attached objects, in order.
  virtual void OnInteract();
  /// The canvas's fade: applies the common alpha to the element's graphics.
  virtual void SetAlpha(float /*alpha*/) {}

  /// The car in the thumb's parents, found at creation, or none.
  CarBehaviour* GetCar() const { return carBehaviour_.Get(); }
  /// The world point the element follows.
  engine::Transform* selfTransform() const { return selfTransform_.Get(); }
  /// The element while shown, else none.
  engine::RectTransform* ThumbObject() const { return thumbObject_.Get(); }
  /// Whether the canvas holds an element for this thumb.
  bool IsShown() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Describe(engine::Fields& f) override;

 protected:
  virtual void OnVisibleStateChanged(bool visible);
  /// The canvas made the element; derived thumbs find their widgets on it.
  virtual void OnThumbCreated(engine::RectTransform& element) = 0;
  /// The element is gone; derived thumbs forget their widgets.
  virtual void OnThumbDestroyed() = 0;
  /// Re-applies the thumb's looks to its element.
  virtual void RefreshThumb() {}
  /// Once per thumb: a reference it needs is missing (names the object and what is missing).
  void WarnMissingOnce(const char* what) const;

  engine::Ref<InteractiveCanvas> canvas_;
  engine::Ref<engine::RectTransform> thumbObject_;

 private:
  bool isVisible_ = true;
  mutable bool warnedMissing_ = false;
  engine::Ref<engine::Transform> selfTransform_;
  engine::Ref<CarBehaviour> carBehaviour_;
};
