#pragma once
// One item of the applied-decal list: a tap selects it, a press held 0.2 s lifts it to be dragged
// to another place, and a quick drag scrolls the list. Empty items only scroll.
#include <memory>
#include <vector>

#include "car_model/paint_settings.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_event_data.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/sprite.h"

class DecalData;
class ScrollDecalsManager;

class DraggableDecal final : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  /// How long a press is held before the item lifts (real time).
  static constexpr float HOLD_TIME = 0.2f;

  engine::Ref<engine::GameObject> placeholderTemplate;
  engine::Sprite* defaultSprite = nullptr;
  engine::Sprite* textSprite = nullptr;

  void Describe(engine::Fields& f) override;
  /// Scrolls the views while a lifted item is held near their edges.
  void Update() override;
  /// A reorder in progress ends unreordered.
  void OnDisable() override;

  /// Once: the list, the item's group and picture, the views, the canvas scale and its parent.
  void Initialize(ScrollDecalsManager* list);
  /// Shows the decal's picture in its colour.
  void SetDecal(const DecalData& decal, PaintSettings* paintSettings);
  /// Empty: the default picture, white.
  void Deactivate();
  bool CanDrag() const { return canDrag_; }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  bool IsLifted() const { return !scrolling; }
  bool IsReordering() const { return fix; }
  engine::GameObject* Placeholder() const { return placeholder.Get(); }
  engine::Image* Picture() const { return image.Get(); }
  ScrollDecalsManager* Manager() const { return manager.Get(); }

 private:
  engine::Routine Hold();
  void ReleaseOwnSprite();
  /// Ends a reorder: back into the list at the gap's place (or its old place when cancelled).
  int FinishReorder(bool cancelled);

  engine::Ref<engine::Transform> parentToReturnTo;
  engine::Ref<engine::GameObject> placeholder;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::vector<engine::Ref<engine::ScrollRect>> scrolls;
  engine::Ref<engine::Image> image;
  int pastSiblingIndex = 0;
  float scaleFactor = 1;
  bool scrolling = false;
  bool fix = false;
  bool pointer = false;
  engine::RoutineHandle colorChange;
  bool init = false;
  bool canDrag_ = false;
  engine::Ref<ScrollDecalsManager> manager;
  /// The picture made for the decal shown (released with it).
  std::unique_ptr<engine::Sprite> ownSprite_;
  float lastY_ = 0;
};
