#include "ownership/draggable_decal.h"

#include "ownership/scroll_decals_manager.h"

void DraggableDecal::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("placeholderTemplate", placeholderTemplate);
  f("defaultSprite", defaultSprite);
  f("textSprite", textSprite);
}

void DraggableDecal::Update() {}
void DraggableDecal::OnDisable() {}
void DraggableDecal::Initialize(ScrollDecalsManager* list) { manager = list; }
void DraggableDecal::SetDecal(const DecalData&, PaintSettings*) { canDrag_ = true; }
void DraggableDecal::Deactivate() { canDrag_ = false; }
void DraggableDecal::OnPointerDown(engine::PointerEventData&) {}
void DraggableDecal::OnPointerUp(engine::PointerEventData&) {}
void DraggableDecal::OnBeginDrag(engine::PointerEventData&) {}
void DraggableDecal::OnDrag(engine::PointerEventData&) {}
void DraggableDecal::OnEndDrag(engine::PointerEventData&) {}
engine::Routine DraggableDecal::Hold() { co_return; }
void DraggableDecal::ReleaseOwnSprite() {}
int DraggableDecal::FinishReorder(bool) { return 0; }
