#pragma once
// The scene's manager of the thumbs outside the cars' cabins (layer 12): while the player walks,
// a thumb is shown when the player stands within 2 m of it with no wall between them, and hidden
// otherwise. Thumbs of a car or of a jewellery showcase are grouped under that owner, which is
// looked at only within 5 m and shares one wall check.
#include <map>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/layer_mask.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"

class ICarService;
class InteractiveThumb;
class Vexa_EnterExitCar;

class InteractiveThumbController : public engine::Behaviour {
 public:
  /// The layer of the thumbs this controller manages.
  static constexpr int THUMB_LAYER = 12;

  /// A cached wall result.
  struct WallCheck {
    /// The cached value must be recomputed.
    bool newCheck = true;
    /// A wall was found.
    bool posState = false;
  };
  /// An owner (car body or showcase) and its registered thumbs.
  struct Owner {
    engine::Ref<engine::Transform> owner;
    std::vector<engine::Ref<InteractiveThumb>> thumbs;
  };

  /// The layers that block a thumb.
  engine::LayerMask wallLayer;
  /// The player sits in a car.
  bool inCarState = false;
  /// The player's car is in a service station.
  bool inService = false;
  /// The player's position at the last wall recomputation.
  engine::Vector3 lastCheckPos;

  /// The stored instance, or the first one found in the scene (then stored); none without one.
  static InteractiveThumbController* Instance();

  /// Called by every thumb when it is enabled / disabled; thumbs not on layer 12 are ignored.
  void AddThumb(InteractiveThumb* thumb);
  void RemoveThumb(InteractiveThumb* thumb);
  /// The player got into (hides every managed thumb) or out of a car.
  void InsideThumbs(bool inCar, Vexa_EnterExitCar* car);
  /// The out-of-car half of InsideThumbs.
  void ShowInsideThumbs();
  /// The into-car half of InsideThumbs.
  void HideInsideThumb();
  void EnterService(ICarService* service);
  void ExitService(ICarService* service);
  /// The play-scene driver's on-foot player, or none.
  static engine::Transform* Player();

  /// Registered thumbs without owner, and the owners by their transform's instance id.
  const std::vector<engine::Ref<InteractiveThumb>>& ActiveThumbs() const { return activeThumbs_; }
  const std::map<int, Owner>& OutsideThumbs() const { return outsideThumbs_; }
  /// Line casts made by the wall checks so far (the cache's effect is readable).
  long WallCasts() const { return wallCasts_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void Describe(engine::Fields& f) override;

 private:
  /// The owner a thumb is grouped under: its car, else the showcase in its parents.
  static engine::Transform* OwnerOf(InteractiveThumb& thumb, bool includeInactive);
  void RemoveFromOwner(InteractiveThumb& thumb, engine::Transform& owner);
  /// Whether a wall stands between the player and target, cached under key.
  bool IsBlocked(int key, const engine::Vector3& player, const engine::Vector3& target);
  void HideAll();

  std::vector<engine::Ref<InteractiveThumb>> activeThumbs_;
  std::map<int, Owner> outsideThumbs_;
  std::map<int, WallCheck> lastCheck_;
  long wallCasts_ = 0;
};
