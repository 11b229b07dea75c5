/*
 * Supplies the bit operators a scoped enum lacks, so one value can hold several contacts; each
 * named contact is its own bit.
 */
#pragma once
// Which parts of a CharacterController's capsule touched something during a move.
namespace engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
// True when at least one bit is shared, so testing for None gives false.
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace engine
