#pragma once
// The car's dents: each hard collision becomes a dent point with a push in the car's frame, up to
// twenty of them; the body meshes (this car's own copies) are deformed around them, the record is
// stored per car id and replayed, sent once to the other players of a room, and repaired at once
// or by letting the dents flow back. Damage as a whole follows a global switch.
#include <string>
#include <vector>

#include "car_model/damage_save.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/routine.h"

namespace engine {
class Collision;
class MeshFilter;
}  // namespace engine
namespace engine::net {
class NetworkView;
}  // namespace engine::net

class CarDamage final : public engine::Behaviour {
 public:
  /// Reads and assigns like a bool; the switch it stands for is the current world's.
  struct EnableSwitch {
    operator bool() const;
    EnableSwitch& operator=(bool on);
    EnableSwitch& operator=(const EnableSwitch&) = delete;
  };
  /// The global damage switch (off until the damage setting or the notice turns it on).
  static EnableSwitch DamageEnable;

  // Storage keys, formatted with the car id.
  static constexpr const char* POINTS_KEY = "save__collision_points_{0}";
  static constexpr const char* FORCES_KEY = "save__local_vector_cos_{0}";
  static constexpr const char* VALUE_KEY = "save__damage_value_{0}";
  /// The remote call that replays a copy's dents on the other players' screens; the owner's own
  /// copy ignores it.
  static constexpr const char* REMOTE_LOAD = "NexuDamageLoad";

  // Settings (authored on the car).
  bool useDamage = true;
  /// The body meshes to deform; the first one is the reference mesh.
  std::vector<engine::Ref<engine::MeshFilter>> deformableMeshFilters;
  float damageRadius = 0.3f;
  float maximumDamage = 0.3f;
  float damageMultiplier = 0.6f;
  float heightDamage = 0.4f;
  float randomHeight = 0.05f;
  float lengthsEllipse = 1.9f;
  float widthsEllipse = 0.9f;
  float centerOffset = 0;
  float minimumVertDistanceForDamagedMesh = 0.002f;
  float minimumCollisionForce = 2;
  bool drawGizmos = false;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// Accumulated collision strength.
  float DamageValue() const { return damageValue_; }
  void SetDamageValue(float value) { damageValue_ = value; }
  /// Whether there are body meshes to deform (prepared at creation).
  bool HasDeformableMeshes() const { return !originalMeshes_.empty(); }
  /// The dent record as it stands.
  const DamageSave& LocalSave() const { return localSave; }
  /// The last push vector a collision made.
  const engine::Vector3& LocalForce() const { return localForce; }
  /// A flowing repair is running.
  bool IsRepairing() const { return repairNow; }

  /// Starts the flowing repair (record cleared and stored at once, vertices flow back).
  void Repair();
  /// At once: record cleared (not stored), damage value 0, every vertex at rest.
  void FastRepair();
  /// Writes the record and the damage value under the car's id.
  void Save();
  /// Reads them back; a missing, empty or unreadable point list gives an empty record, and
  /// unusable pushes read as none.
  void Load();
  /// Replays every used slot of the record onto the meshes.
  void LoadDeform();
  /// A remote copy's replay: exactly FLOAT_COUNT finite floats, else one log line and nothing.
  void NexuDamageLoad(const std::vector<float>& floats);
  /// Whether a point (in the reference mesh's frame) is inside the protected ellipse, and its measure.
  std::pair<bool, float> PointInEllips(const engine::Vector3& point) const;
  /// Authoring: the deformable meshes become the combined body part first, then every other part.
  void FindMeshFilters();

 private:
  struct OriginalMeshVerts {
    engine::Ref<engine::MeshFilter> filter;
    std::vector<engine::Vector3> meshVerts;
    std::vector<int> usableVerts;
    std::vector<float> ellipseValue;
  };

  /// Once: rest positions and ellipse measures of every deformable mesh.
  void PrepareMeshes();
  /// This copy is the local player's (offline, or owned online).
  bool IsLocalCopy() const;
  /// Connected to the room service.
  bool IsOnline() const;
  /// Sends the record to the other players (kept for those who join later).
  void SendRecord();
  /// The car id of the car's tuning component; empty (logged once) without one.
  std::string CarId();
  /// A dent to apply: its point in world space and its push.
  struct Dent {
    engine::Vector3 worldPoint;
    engine::Vector3 push;
  };
  /// Moves the usable vertices around each dent in turn, then recomputes the normals once.
  void DeformMesh(OriginalMeshVerts& mesh, const std::vector<Dent>& dents);
  engine::Routine RepairRoutine();
  /// Every usable vertex of every mesh exactly at rest, normals recomputed.
  void PutAtRest();

  /// The car's network view, through which its record reaches the other players.
  engine::Ref<engine::net::NetworkView> view_;
  float damageValue_ = 0;
  engine::Vector3 localForce;
  std::vector<OriginalMeshVerts> originalMeshes_;
  DamageSave localSave = DamageSave::NewSave();
  bool repaired = true;
  bool repairNow = false;
  bool damageActive_ = false;
  bool meshesPrepared_ = false;
  bool warnedNoId_ = false;
};
