#pragma once
// The touch surface over the paint station's car view, and the keeper of which gizmo drag is in
// progress: a drag that starts here orbits the camera (through dragAction), a tap goes to the
// editor (clickAction), and either only while no handle drag holds the state.
#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/event.h"
#include "engine/runtime/routine.h"
#include "engine/widgets/pointer_event_data.h"
#include "ownership/drags.h"

class PaintTouchScreen final : public engine::Behaviour,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IPointerClickHandler {
 public:
  Drags drags = Drags::Free;
  /// Each drag event of a touch-surface drag.
  engine::Event<engine::PointerEventData&> dragAction;
  /// The end of a touch-surface drag.
  engine::Event<> dragEndAction;
  /// A tap while nothing is dragged.
  engine::Event<> clickAction;

  /// Hidden mid-drag (the gizmo or the panel closed): the drag it held ends, so another can start.
  void OnDisable() override;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

 private:
  engine::Routine EndDrag();
};
