#pragma once
// Finds the jewellery showcase a thumb belongs to. The showcase (`Jewelry`) lives in
// crime_missions/, above driving/, which installs the lookup at registration; with none installed
// no thumb has a showcase.
#include <functional>

namespace engine {
class Transform;
}

class JewelryLookup {
 public:
  /// The transform of the first `Jewelry` in the parents of `from` (itself included), or null.
  using Finder = std::function<engine::Transform*(engine::Transform& from, bool includeInactive)>;

  static void Install(Finder finder) { Slot() = std::move(finder); }
  static void Uninstall() { Slot() = {}; }
  static engine::Transform* FindInParents(engine::Transform& from, bool includeInactive) {
    return Slot() ? Slot()(from, includeInactive) : nullptr;
  }

 private:
  static Finder& Slot() {
    static Finder finder;
    return finder;
  }
};
