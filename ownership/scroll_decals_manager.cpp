#include "ownership/scroll_decals_manager.h"

#include "ownership/draggable_decal.h"
#include "ownership/i_decal_editor.h"

void ScrollDecalsManager::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("scrollDelete", scrollDelete);
  f("scrollRects", scrollRects);
  f("frame", frame);
  f("paintUI", paintUI);
  f("decals", decals);
}

void ScrollDecalsManager::InitializeManager(HitPointSave&, PaintSettings* paintSettings) { settings = paintSettings; }
void ScrollDecalsManager::DeactivateScrollManager() { settings = nullptr; }
void ScrollDecalsManager::UpdateDecals(const std::vector<const DecalData*>&) {}
void ScrollDecalsManager::UpdateDecalsWithSelect(const std::vector<const DecalData*>&, int newIndex) {
  currentDecal = newIndex;
}
void ScrollDecalsManager::ResetDecalsPositions() {}
void ScrollDecalsManager::TakeScrollDecal(DraggableDecal*) {}
void ScrollDecalsManager::ResetUI(DraggableDecal*) {}
void ScrollDecalsManager::DeleteDecal() { currentDecal = -1; }
void ScrollDecalsManager::ChangePriority(int, int) {}
void ScrollDecalsManager::ActivateFrame(int) {}
void ScrollDecalsManager::BackFrame() {}
void ScrollDecalsManager::ScrollToPosition(int) {}
void ScrollDecalsManager::OnBack() { currentDecal = -1; }
void ScrollDecalsManager::StartAddNew(int) {}
void ScrollDecalsManager::EnableScrollBtns(bool) {}
int ScrollDecalsManager::IndexOf(const DraggableDecal*) const { return -1; }
DraggableDecal* ScrollDecalsManager::Item(int) const { return nullptr; }
IDecalEditor* ScrollDecalsManager::Editor() const { return dynamic_cast<IDecalEditor*>(paintUI.Get()); }
void ScrollDecalsManager::FillFromChildren() {}
void ScrollDecalsManager::AddAllDecals(const std::vector<const DecalData*>&) {}
