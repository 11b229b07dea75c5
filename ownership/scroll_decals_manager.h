#pragma once
// The list of the decals on the car beside the paint editor: one item per decal in priority
// order. A tap opens a decal, a held press lifts an item to reorder, a quick drag scrolls, and
// the delete button removes the selected decal. The decal working list rebuilds it through
// IDecalList.
#include <vector>

#include "car_model/hit_point_save.h"
#include "car_model/i_decal_list.h"
#include "car_model/paint_settings.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_rect.h"

class DecalData;
class DraggableDecal;
class IDecalEditor;

class ScrollDecalsManager final : public engine::Behaviour, public IDecalList {
 public:
  engine::Ref<engine::Button> scrollDelete;
  /// The views that show the list; the first one's viewport and parent are the reference.
  std::vector<engine::Ref<engine::ScrollRect>> scrollRects;
  engine::Ref<engine::GameObject> frame;
  /// The paint editor.
  engine::Ref<engine::Behaviour> paintUI;
  int currentDecal = -1;
  /// The items in list order; filled from the children (inactive ones too) when empty.
  std::vector<engine::Ref<DraggableDecal>> decals;
  PaintSettings* settings = nullptr;

  void Describe(engine::Fields& f) override;

  /// Binds the catalogue and the delete button, empties every item, then shows the list's
  /// decals by priority.
  void InitializeManager(HitPointSave& list, PaintSettings* paintSettings);
  void DeactivateScrollManager();
  /// Item i shows decal i; the rest are emptied; the items go back to their places.
  void UpdateDecals(const std::vector<const DecalData*>& list) override;
  void UpdateDecalsWithSelect(const std::vector<const DecalData*>& list, int newIndex) override;
  void ResetDecalsPositions();
  /// Selects the item and opens its decal.
  void TakeScrollDecal(DraggableDecal* item);
  /// A tap on an item: the applied order back, then that decal selected at its applied place.
  void ResetUI(DraggableDecal* item);
  void DeleteDecal();
  /// The end of a reorder drag: reorders when both places show different decals, else the list
  /// snaps back.
  void ChangePriority(int before, int after);
  void ActivateFrame(int index);
  void BackFrame();
  void ScrollToPosition(int index);
  void OnBack();
  /// Marks the empty item where a new decal will appear.
  void StartAddNew(int index);
  void EnableScrollBtns(bool enable);

  /// The item's place among the items, -1 when it is none of them.
  int IndexOf(const DraggableDecal* item) const;
  DraggableDecal* Item(int index) const;
  IDecalEditor* Editor() const;

 private:
  void FillFromChildren();
  void AddAllDecals(const std::vector<const DecalData*>& list);

  int deleteToken_ = 0;
};
