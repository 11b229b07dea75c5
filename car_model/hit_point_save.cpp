/*
 * Keeps an ordered list of decal records for a paint editor and sends each edit to the editor's
 * list view. HandleHitPoint builds a record from a committed touch, the brush's colour, angle and
 * scale, and the editor's current mode; Remove and ChangePriority alter the list. Each of these
 * edits then renumbers the priorities to match the indexes and calls Rebuild. Awake must have
 * found the editor and Init the brush before a touch can be recorded.
 */
#include "car_model/hit_point_save.h"

#include <algorithm>

#include "car_model/i_decal_list.h"
#include "car_model/i_paint_editor.h"
#include "car_model/image_decal_data.h"
#include "car_model/paint_decal.h"
#include "car_model/paint_tuning.h"
#include "car_model/text_decal_data.h"
#include "car_model/tuning_controller.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

void HitPointSave::Awake() {
  ui = nullptr;
  // The editor is recognised by its interface, and the first component that has it wins; ui stays
  // null if there is none.
  for (const auto& component : gameObject().Components())
    if (auto* editor = dynamic_cast<IPaintEditor*>(component.get())) {
      ui = editor;
      break;
    }
}

void HitPointSave::Init(engine::Transform* texture, TuningController* car) {
  textureTransform = texture;
  tuning = car;
  PaintTuning* painter = car ? car->PaintTuning() : nullptr;
  paintDecal = painter ? &painter->Decal() : nullptr;
  ResetDecals();
}

void HitPointSave::ResetDecals() {
  decals.clear();
  if (TuningController* car = tuning.Get()) {
    for (const ImageDecalData& d : car->currentState.imageDecals.list) decals.push_back(std::make_unique<ImageDecalData>(d));
    for (const TextDecalData& d : car->currentState.textDecals.list) decals.push_back(std::make_unique<TextDecalData>(d));
  }
  DecalData::SortByPriority(decals);
  // The list view is not told of a reset; Rebuild is called only by the edits below.
  CountAll();
}

void HitPointSave::HandleHitPoint(bool preview, int priority, float, int, const engine::Vector3& position,
                                  const engine::Quaternion& rotation) {
  if (preview) return;
  if (!ui || !paintDecal) {
    engine::Debug::LogError("The decal list has no paint editor or brush; the touch is not recorded");
    return;
  }
  engine::Vector3 pos = position;
  engine::Quaternion rot = rotation;
  // Records are relative to the texture, so they stay in place on the car when it moves or turns.
  // World rotation is space * local, hence the inverse goes on the left. Without a texture
  // transform the world values are kept.
  if (engine::Transform* space = textureTransform.Get()) {
    pos = space->InverseTransformPoint(position);
    rot = engine::Quaternion::Inverse(space->Rotation()) * rotation;
  }
  const DecalData base(priority, pos, rot, paintDecal->Color, paintDecal->Angle, paintDecal->Scale, ui->Mirror(),
                       ui->CurrentCategory());
  std::unique_ptr<DecalData> record;
  if (ui->IsTextDecal())
    record = std::make_unique<TextDecalData>(base, ui->LabelText(), ui->FontStyle());
  else
    record = std::make_unique<ImageDecalData>(base, ui->CurrentBrush());
  // The priority doubles as the index of the record being edited: with three records, 0 to 2
  // replace, while -3 or 3 append. NormalizePriority then overwrites a number that was out of
  // range.
  if (priority >= 0 && priority < static_cast<int>(decals.size())) {
    // The edited decal may change kind: the counts are taken again.
    decals[static_cast<std::size_t>(priority)] = std::move(record);
    CountAll();
  } else {
    // Counted before the move, which leaves record null.
    CountType(*record);
    decals.push_back(std::move(record));
  }
  NormalizePriority();
  Rebuild();
}

DecalData* HitPointSave::GetDecal(int index) {
  if (decals.empty()) {
    engine::Debug::LogError("The decal list is empty; there is no decal {0}", index);
    return nullptr;
  }
  const int last = static_cast<int>(decals.size()) - 1;
  if (index < 0 || index > last) {
    engine::Debug::LogError("Decal index {0} is outside the list of {1}", index, decals.size());
    index = std::clamp(index, 0, last);
  }
  return decals[static_cast<std::size_t>(index)].get();
}

std::vector<const DecalData*> HitPointSave::GetDecalPointers() const {
  std::vector<const DecalData*> out;
  out.reserve(decals.size());
  for (const auto& d : decals) out.push_back(d.get());
  return out;
}

std::vector<const DecalData*> HitPointSave::GetDecalsSorted() {
  DecalData::SortByPriority(decals);
  NormalizePriority();
  return GetDecalPointers();
}

void HitPointSave::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(decals.size())) {
    engine::Debug::LogError("Decal index {0} is outside the list of {1}; nothing is removed", index, decals.size());
    return;
  }
  // The kind must be read while the record exists; erase destroys it.
  CountType(*decals[static_cast<std::size_t>(index)], -1);
  decals.erase(decals.begin() + index);
  NormalizePriority();
  Rebuild();
}

void HitPointSave::ChangePriority(int from, int to) {
  if (decals.empty()) return;
  const int last = static_cast<int>(decals.size()) - 1;
  from = std::clamp(from, 0, last);
  to = std::clamp(to, 0, last);
  if (from == to) return;
  std::unique_ptr<DecalData> moved = std::move(decals[static_cast<std::size_t>(from)]);
  // Only the records between the two places shift, by one, into the freed slot: moving 0 to 2 in A
  // B C D gives B C A D. The other direction needs move_backward, because a forward move would
  // overwrite records not yet moved.
  if (from < to)
    std::move(decals.begin() + from + 1, decals.begin() + to + 1, decals.begin() + from);
  else
    std::move_backward(decals.begin() + to, decals.begin() + from, decals.begin() + from + 1);
  decals[static_cast<std::size_t>(to)] = std::move(moved);
  NormalizePriority();
  Rebuild(to);
}

int HitPointSave::HighestPriority() const {
  int highest = -1;
  for (const auto& d : decals) highest = std::max(highest, d->priority);
  return highest;
}

void HitPointSave::CountAll() {
  textDecals_ = imageDecals_ = 0;
  for (const auto& d : decals) CountType(*d);
}

void HitPointSave::CountType(const DecalData& decal, int delta) {
  if (dynamic_cast<const TextDecalData*>(&decal))
    textDecals_ = std::max(0, textDecals_ + delta);
  else
    imageDecals_ = std::max(0, imageDecals_ + delta);
}

void HitPointSave::NormalizePriority() {
  for (std::size_t i = 0; i < decals.size(); ++i) decals[i]->priority = static_cast<std::int32_t>(i);
}

void HitPointSave::Rebuild() {
  // The view gets borrowed pointers. Removing or replacing a record, or a reset, destroys what
  // they point to, so the view must not use them after that.
  if (IDecalList* list = ui ? ui->DecalList() : nullptr) list->UpdateDecals(GetDecalPointers());
}

void HitPointSave::Rebuild(int selected) {
  if (IDecalList* list = ui ? ui->DecalList() : nullptr) list->UpdateDecalsWithSelect(GetDecalPointers(), selected);
}
