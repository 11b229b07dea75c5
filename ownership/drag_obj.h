#pragma once
// One handle of the decal gizmo (position, size or rotation): claims the touch surface's drag
// state when it is free and feeds its drag to the gizmo. The first drag to claim the state owns
// it until it is released.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/pointer_event_data.h"
#include "ownership/drags.h"
#include "ownership/paint_touch_screen.h"

class DragManager;

class DragObj final : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  engine::Ref<PaintTouchScreen> paintTouchScreen;
  /// The kind of this handle.
  Drags drags = Drags::DragPosition;

  void Describe(engine::Fields& f) override;
  /// Finds the gizmo among the parents.
  void Awake() override;

  /// Hidden mid-drag (the gizmo or the panel closed): the drag it held ends, so another can start.
  void OnDisable() override;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  DragManager* Manager() const;

 private:
  engine::Routine EndDrag();

  engine::Ref<DragManager> manager;
};
