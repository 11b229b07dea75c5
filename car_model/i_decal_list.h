#pragma once
// The paint editor's list of applied decals, as the decal working list rebuilds it (the paint
// station's scroll list implements it).
#include <vector>

class DecalData;

class IDecalList {
 public:
  virtual ~IDecalList() = default;
  /// Rebuilds the list from the records, in their order.
  virtual void UpdateDecals(const std::vector<const DecalData*>& decals) = 0;
  /// The same, with the entry at index selected.
  virtual void UpdateDecalsWithSelect(const std::vector<const DecalData*>& decals, int index) = 0;
};
