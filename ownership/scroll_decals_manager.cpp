/*
 * Keeps a fixed set of list items in step with the decals and turns selecting, deleting and
 * reordering into calls on the paint editor. The manager never changes the decal data itself: it
 * passes indices to the editor, and new contents come in through UpdateDecals or
 * UpdateDecalsWithSelect. InitializeManager has to run first, since it supplies the settings that
 * every SetDecal call receives. The selection lives in currentDecal, with -1 for none, and the
 * frame and delete button are its visible side.
 */
#include "ownership/scroll_decals_manager.h"

#include <algorithm>

#include "car_model/decal_data.h"
#include "engine/object/transform.h"
#include "engine/widgets/canvas.h"
#include "ownership/draggable_decal.h"
#include "ownership/i_decal_editor.h"

// Only the wired references are described; the selection, the settings and the listener token are
// set while running.
void ScrollDecalsManager::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("scrollDelete", scrollDelete);
  f("scrollRects", scrollRects);
  f("frame", frame);
  f("paintUI", paintUI);
  f("decals", decals);
}

namespace {
// An element's place in its parent's space: what its layout (anchored position) or its
// transform makes of it.
engine::Vector3 LocalPoint(engine::Transform& t) {
  auto* rect = t.gameObject().GetComponent<engine::RectTransform>();
  engine::Transform* parent = t.Parent();
  auto* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  // Going through the world position gives a point that doesn't depend on the element's anchors.
  if (rect && parentRect) return parentRect->InverseTransformPoint(rect->position());
  return t.LocalPosition();
}
void SetLocalPoint(engine::Transform& t, const engine::Vector3& p) {
  auto* rect = t.gameObject().GetComponent<engine::RectTransform>();
  engine::Transform* parent = t.Parent();
  auto* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (rect && parentRect) {
    const engine::Vector3 now = LocalPoint(t);
    // Shifts by the difference, so the anchors needn't be known: from y -30 to y 0 adds 30. The z
    // of the target is not used on this path.
    rect->anchoredPosition += engine::Vector2(p.x - now.x, p.y - now.y);
    return;
  }
  t.SetLocalPosition(p);
}
}  // namespace

// Null when paintUI is empty or is not an editor, so callers test the result.
IDecalEditor* ScrollDecalsManager::Editor() const { return dynamic_cast<IDecalEditor*>(paintUI.Get()); }

int ScrollDecalsManager::IndexOf(const DraggableDecal* item) const {
  for (std::size_t i = 0; i < decals.size(); ++i)
    if (decals[i].Get() == item) return static_cast<int>(i);
  return -1;
}

// Clamps instead of failing: with six items, -1 gives item 0 and 9 gives item 5. A caller that
// must ignore a bad index has to check the range itself.
DraggableDecal* ScrollDecalsManager::Item(int index) const {
  if (decals.empty()) return nullptr;
  return decals[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(decals.size()) - 1))].Get();
}

void ScrollDecalsManager::FillFromChildren() {
  decals.clear();
  for (DraggableDecal* item : GetComponentsInChildren<DraggableDecal>(true)) decals.emplace_back(item);
}

void ScrollDecalsManager::InitializeManager(HitPointSave& list, PaintSettings* paintSettings) {
  settings = paintSettings;
  if (scrollDelete) {
    // Dropping the previous listener first keeps a repeated initialization from deleting twice on
    // one click.
    if (deleteToken_) scrollDelete->onClick.RemoveListener(deleteToken_);
    deleteToken_ = scrollDelete->onClick.AddListener([this] { DeleteDecal(); });
  }
  EnableScrollBtns(false);
  if (frame) frame->SetActive(false);
  if (decals.empty()) FillFromChildren();
  for (auto& item : decals)
    if (item) item->Initialize(this);
  for (auto& item : decals)
    if (item) item->Deactivate();
  AddAllDecals(list.GetDecalsSorted());
}

void ScrollDecalsManager::AddAllDecals(const std::vector<const DecalData*>& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (DraggableDecal* item = Item(static_cast<int>(i)); item && list[i]) item->SetDecal(*list[i], settings);
}

void ScrollDecalsManager::DeactivateScrollManager() {
  settings = nullptr;
  if (scrollDelete) scrollDelete->onClick.RemoveAllListeners();
  deleteToken_ = 0;
  EnableScrollBtns(false);
  BackFrame();
  for (auto& item : decals)
    if (item) item->Deactivate();
}

void ScrollDecalsManager::UpdateDecals(const std::vector<const DecalData*>& list) {
  // Runs over the items, not the decals, so decals beyond the last item are left out.
  for (std::size_t i = 0; i < decals.size(); ++i) {
    DraggableDecal* item = decals[i].Get();
    if (!item) continue;
    if (i < list.size() && list[i])
      item->SetDecal(*list[i], settings);
    else
      item->Deactivate();
  }
  ResetDecalsPositions();
}

void ScrollDecalsManager::UpdateDecalsWithSelect(const std::vector<const DecalData*>& list, int newIndex) {
  // The frame may be a child of an item, so it is taken out before the items are refilled.
  BackFrame();
  UpdateDecals(list);
  TakeScrollDecal(Item(newIndex));
  currentDecal = newIndex;
}

void ScrollDecalsManager::ResetDecalsPositions() {
  // Going upwards matters: items 0 to i-1 are already settled, so placing item i doesn't disturb
  // them.
  for (std::size_t i = 0; i < decals.size(); ++i)
    if (decals[i]) decals[i]->transform().SetSiblingIndex(static_cast<int>(i));
}

void ScrollDecalsManager::TakeScrollDecal(DraggableDecal* item) {
  if (!item) return;
  currentDecal = IndexOf(item);
  ActivateFrame(currentDecal);
  EnableScrollBtns(true);
  if (IDecalEditor* editor = Editor()) editor->SetCurrentDecal(currentDecal);
  ScrollToPosition(currentDecal);
}

void ScrollDecalsManager::ResetUI(DraggableDecal* item) {
  const int index = IndexOf(item);
  // A stranger to the list or the item already selected is ignored, so a second tap doesn't reopen
  // the decal.
  if (index < 0 || index == currentDecal) return;
  IDecalEditor* editor = Editor();
  // The editor's reset can move the decal, so its returned index is selected, not the tapped one.
  const int applied = editor ? editor->ResetData(index) : index;
  TakeScrollDecal(Item(applied));
}

void ScrollDecalsManager::DeleteDecal() {
  BackFrame();
  const int index = currentDecal;
  // Cleared before the editor is called, because the editor may rebuild the list and select anew;
  // clearing afterwards would wipe that selection.
  currentDecal = -1;
  EnableScrollBtns(false);
  if (index < 0) return;
  if (IDecalEditor* editor = Editor()) editor->DeleteDecal(index);
}

void ScrollDecalsManager::ChangePriority(int before, int after) {
  // Checked here because Item would clamp a bad index to a real item.
  const bool valid = before >= 0 && after >= 0 && before < static_cast<int>(decals.size()) &&
                     after < static_cast<int>(decals.size());
  DraggableDecal* from = valid ? Item(before) : nullptr;
  DraggableDecal* to = valid ? Item(after) : nullptr;
  if (from && to && from->CanDrag() && to->CanDrag() && before != after) {
    if (IDecalEditor* editor = Editor()) {
      editor->ChangePriority(before, after);
      return;
    }
  }
  ResetDecalsPositions();
}

void ScrollDecalsManager::ActivateFrame(int index) {
  DraggableDecal* item = Item(index);
  if (!frame || !item) return;
  engine::Transform& t = frame->transform();
  t.SetParent(&item->transform(), false);
  const engine::Vector3 p = LocalPoint(t);
  // Zeroes only y, which lines the frame up with its new parent item vertically.
  SetLocalPoint(t, {p.x, 0, p.z});
  frame->SetActive(true);
}

void ScrollDecalsManager::BackFrame() {
  if (!frame) return;
  if (!scrollRects.empty() && scrollRects[0]) frame->transform().SetParent(scrollRects[0]->transform().Parent(), false);
  frame->SetActive(false);
}

void ScrollDecalsManager::ScrollToPosition(int index) {
  // Layout has to be up to date before positions are read below.
  engine::Canvas::ForceUpdateCanvases();
  DraggableDecal* item = Item(index);
  if (scrollRects.empty() || !scrollRects[0] || !item) return;
  const engine::RectTransform* viewport = scrollRects[0]->viewport.Get();
  const float a = viewport ? LocalPoint(viewport->transform()).y : 0;
  const float b = LocalPoint(item->transform()).y;
  for (auto& view : scrollRects) {
    if (!view || !view->content) continue;
    engine::Transform& content = view->content->transform();
    // Moves the content opposite to the item's offset: with the viewport at 0 and the item at
    // -150, content y becomes 150. The content's own x is kept.
    SetLocalPoint(content, {LocalPoint(content).x, -(a + b), 0});
  }
}

void ScrollDecalsManager::OnBack() {
  BackFrame();
  currentDecal = -1;
  EnableScrollBtns(false);
}

void ScrollDecalsManager::StartAddNew(int index) {
  // Only scrolls and frames; currentDecal and the delete button stay as they are.
  ScrollToPosition(index);
  ActivateFrame(index);
}

void ScrollDecalsManager::EnableScrollBtns(bool enable) {
  if (scrollDelete) scrollDelete->gameObject().SetActive(enable);
}
