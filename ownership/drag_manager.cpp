#include "ownership/drag_manager.h"

#include "ownership/i_decal_editor.h"

void DragManager::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("center", center);
  f("dragSize", dragSize);
  f("dragPos", dragPos);
  f("lineSize", lineSize);
  f("lineRot", lineRot);
  f("adapter", adapter);
  f("canvas", canvas);
  f("paintTouchScreen", paintTouchScreen);
  f("paintUI", paintUI);
  f("carLayer", carLayer);
}

void DragManager::Awake() {}
void DragManager::LateUpdate() {}
void DragManager::InitDragPos(const engine::Vector3& position) { worldPos = position; }
void DragManager::InitDragPos(const engine::Vector3& position, engine::Camera* cam, int) {
  camera = cam;
  InitDragPos(position);
}
void DragManager::ToPosition(const engine::Vector3& position, engine::Camera* cam) {
  camera = cam;
  InitDragPos(position);
}
void DragManager::Doing(engine::PointerEventData&) {}
void DragManager::EndDoing() {}
bool DragManager::Raycast(const engine::Ray&) { return false; }
IDecalEditor* DragManager::Editor() const { return dynamic_cast<IDecalEditor*>(paintUI.Get()); }
Drags DragManager::CurrentDrag() const { return paintTouchScreen ? paintTouchScreen->drags : Drags::Free; }
void DragManager::RedrawSizeLine() {}
engine::Vector2 DragManager::ToLocal(const engine::Vector2& screen) const { return screen; }
engine::Routine DragManager::PutFinger(int) { co_return; }
