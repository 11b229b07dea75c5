#pragma once
// The screen layer that owns the thumbs' screen elements: it makes and removes them, keeps each
// over its thumb's world point late in every frame and fades all of them together.
#include <map>

#include "engine/assets/prefab.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/rect_transform.h"

class InteractiveThumb;

class InteractiveCanvas : public engine::Behaviour {
 public:
  static constexpr float MIN_ALPHA = 0.01f;
  static constexpr float MAX_ALPHA = 0.8f;
  static constexpr float FADE_TIME = 0.5f;
  static constexpr float HIGHLIGHT_TIME = 7;

  /// The element template of thumbs without one of their own.
  engine::Prefab* defaultTemplate = nullptr;
  /// The parent of every element.
  engine::Ref<engine::Transform> container;
  /// The thumbs' common alpha.
  float interactiveUIAlpha = MIN_ALPHA;
  /// A highlight is running.
  bool highlighted = false;
  /// The last screen position placed.
  engine::Vector3 position;

  /// The live canvas of the current world (set at creation), or none.
  static InteractiveCanvas* Instance();

  /// Whether the thumb has an element.
  bool IsThumbShown(const InteractiveThumb* thumb) const;
  /// The thumb's element: the existing one, or a new one from template (the default one when
  /// null) under container. None, with one warning, when there is no template at all.
  engine::RectTransform* ShowInteractive(InteractiveThumb* thumb, engine::Prefab* thumbTemplate);
  /// Destroys the thumb's element; whether it had one.
  bool DestroyInteractive(const InteractiveThumb* thumb);
  /// Stops any fade or highlight and fades the common alpha to MAX_ALPHA or MIN_ALPHA.
  void SetInteractiveUIVisible(bool visible);
  /// Fades the common alpha from `from` to `to` over fadeTime, frame by frame; a time of 0 or
  /// less jumps to `to`.
  engine::Routine SetInteractiveCanvasAlpha(float from, float to, float fadeTime);
  /// Fades the thumbs in, holds them HIGHLIGHT_TIME seconds and fades them out again; nothing
  /// while one runs.
  void HighlightInteractiveElements();

  /// Number of elements held.
  int ElementCount() const { return static_cast<int>(objects_.size()); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Places the elements, after the frame's updates moved thumbs and camera.
  void LateUpdate() override;
  void Describe(engine::Fields& f) override;
  /// The highlight and the visibility switch, for scene controls.
  static void Handlers(engine::HandlerTable& h);

 private:
  struct Entry {
    engine::Ref<InteractiveThumb> thumb;
    engine::Ref<engine::RectTransform> element;
  };
  using Objects = std::map<int, Entry>;

  engine::Routine Highlight();
  void ApplyAlpha(float alpha);
  static void DestroyElement(Entry& entry);

  /// Elements by their thumb's instance id.
  Objects objects_;
  bool warnedTemplate_ = false;
  bool warnedContainer_ = false;
};
