#pragma once
// Small collection helpers used across the game (random picks, wrap-around and guarded
// indexes, copying into part of an array) and placing a walking character on the ground.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "engine/object/transform.h"

class DrivoExtensions {
 public:
  /// Height of a walking character's origin above the ground point.
  static inline const engine::Vector3 CHARACTER_CONTROLLER_OFFET{0, 1.4f, 0};

  /// A uniformly chosen element; the type's default when the collection is empty.
  template <class T>
  static T GetRandom(std::span<const T> items) {
    if (items.empty()) return T{};
    return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
  }
  template <class T>
  static T GetRandom(const std::vector<T>& items) {
    return GetRandom(std::span<const T>(items));
  }

  /// count - 1 below 0, 0 at count or beyond, else index (previous and next buttons).
  template <class T>
  static int CyclicIndex(const std::vector<T>& items, int index) {
    int count = static_cast<int>(items.size());
    if (index < 0) return count - 1;
    if (index >= count) return 0;
    return index;
  }

  /// The element at index, clamped into range with the error "Value {0} is out of range" (the
  /// clamped index) when outside. An empty collection gives the type's default, with the error
  /// naming the index asked for.
  template <class T>
  static T GetClampedValue(std::span<const T> items, int index) {
    int count = static_cast<int>(items.size());
    if (count == 0) {
      engine::Debug::LogError("Value {0} is out of range", index);
      return T{};
    }
    if (index < 0 || index >= count) {
      index = index < 0 ? 0 : count - 1;
      engine::Debug::LogError("Value {0} is out of range", index);
    }
    return items[static_cast<std::size_t>(index)];
  }
  template <class T>
  static T GetClampedValue(const std::vector<T>& items, int index) {
    return GetClampedValue(std::span<const T>(items), index);
  }

  /// Copies the list into the array from startIndex on; when it does not fit, logs "To many
  /// elements added to array " once and copies what fits.
  template <class T>
  static void AddRange(std::span<T> array, const std::vector<T>& list, int startIndex) {
    std::size_t start = startIndex < 0 ? 0 : static_cast<std::size_t>(startIndex);
    if (start + list.size() > array.size()) engine::Debug::LogError("To many elements added to array ");
    for (std::size_t i = 0; i < list.size() && start + i < array.size(); ++i) array[start + i] = list[i];
  }

  /// Puts a character controller's object on a ground point: ground + the origin height + up
  /// times the controller's skin width.
  template <class Controller>
  static void SetPosition(Controller& controller, const engine::Vector3& groundPosition) {
    float skin;
    if constexpr (requires { controller.skinWidth(); })
      skin = controller.skinWidth();
    else
      skin = controller.skinWidth;
    controller.transform().SetPosition(groundPosition + CHARACTER_CONTROLLER_OFFET + engine::Vector3::up * skin);
  }
};
