#pragma once
// The paint editor's working list of decals: every committed touch of the car's decal brush
// becomes a record in the car's own coordinates (a new one, or the one it edits), numbered by
// priority (its index: 0 draws first) and counted by kind. The editor deletes, moves and selects
// through it; the car's tuning takes the list only when the editor applies it.
#include <memory>
#include <vector>

#include "car_model/decal_data.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/paint_hit_receiver.h"

namespace engine {
class Transform;
}

class IPaintEditor;
class PaintDecal;
class TuningController;

class HitPointSave final : public engine::Behaviour, public engine::PaintHitReceiver {
 public:
  /// Finds the editor on the same object.
  void Awake() override;

  /// Binds the car's texture space and tuning, takes the car's brush, then ResetDecals.
  void Init(engine::Transform* textureTransform, TuningController* tuning);
  /// The list becomes copies of the car's current picture decals, then text decals, sorted by
  /// priority, and counted.
  void ResetDecals();
  /// Records a committed touch (previews are ignored).
  void HandleHitPoint(bool preview, int priority, float pressure, int seed, const engine::Vector3& position,
                      const engine::Quaternion& rotation) override;
  /// The record at index (clamped, logged); null, logged, for an empty list.
  DecalData* GetDecal(int index);
  const std::vector<std::unique_ptr<DecalData>>& GetDecals() const { return decals; }
  /// The records in list order.
  std::vector<const DecalData*> GetDecalPointers() const;
  /// Sorted by priority and renumbered.
  std::vector<const DecalData*> GetDecalsSorted();
  /// Removes the record at a valid index (logged otherwise).
  void Remove(int index);
  /// Moves a record (both indexes clamped) and renumbers; the list view selects it.
  void ChangePriority(int from, int to);
  /// The largest priority, -1 for an empty list.
  int HighestPriority() const;

  int TextDecals() const { return textDecals_; }
  int ImageDecals() const { return imageDecals_; }
  void CountAll();
  void CountType(const DecalData& decal, int delta = 1);
  void NormalizePriority();

  IPaintEditor* Editor() const { return ui; }
  PaintDecal* Brush() const { return paintDecal; }

 private:
  void Rebuild();
  void Rebuild(int selected);

  PaintDecal* paintDecal = nullptr;
  IPaintEditor* ui = nullptr;
  engine::Ref<engine::Transform> textureTransform;
  std::vector<std::unique_ptr<DecalData>> decals;
  engine::Ref<TuningController> tuning;
  int textDecals_ = 0;
  int imageDecals_ = 0;
};
