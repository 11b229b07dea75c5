#pragma once
// A pedestrian crossing: a navigation link between two kerbs that pedestrians may use only
// while it is open. Its open state, set by its crosswalk phase, is all they consult.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/event.h"

namespace engine {
class OffMeshLink;
class Transform;
}

class CrosswalkLine final : public engine::Behaviour {
 public:
  /// Pedestrians may cross now.
  bool AvailableToCross = false;
  /// The two ends, on opposite kerbs.
  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  /// Raised on every SetAvailableToCross, changed or not.
  engine::Event<CrosswalkLine*, bool> onStateChanged;

  /// Opens or closes the crossing and tells the listeners.
  void SetAvailableToCross(bool available);
  /// Sets up the navigation link between the two ends in the settings' crossing area.
  void Initialize();
  /// Editor tool: a crossing on from's object between the two transforms, set up at once.
  static CrosswalkLine& Create(engine::Transform& fromEnd, engine::Transform& toEnd);
  /// The link as set up (on this object); none before Initialize or without ends.
  engine::OffMeshLink* NavLink() const { return navLink_.Get(); }

  void Describe(engine::Fields& f) override;
  void Awake() override;

 private:
  engine::Ref<engine::OffMeshLink> navLink_;
};
