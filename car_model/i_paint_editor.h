#pragma once
// What the decal working list reads of the paint editor beside it when it records a decal (the
// paint station's editor implements it), and the editor's list of applied decals.
#include <string>

class IDecalList;

class IPaintEditor {
 public:
  virtual ~IPaintEditor() = default;
  /// Index of the open decal category, -1 when none.
  virtual int CurrentCategory() const = 0;
  /// Index of the chosen picture.
  virtual int CurrentBrush() const = 0;
  /// 0 normal, 1 bold, 2 italic, 3 bold and italic.
  virtual int FontStyle() const = 0;
  /// The mirror switch.
  virtual bool Mirror() const = 0;
  /// The open category is a text category.
  virtual bool IsTextDecal() const = 0;
  /// The text of the editor's live text label.
  virtual std::string LabelText() const = 0;
  /// The list of applied decals, or null.
  virtual IDecalList* DecalList() = 0;
};
