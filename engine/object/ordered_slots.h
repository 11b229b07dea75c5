#pragma once
// Pointers kept in the order they were added, with O(1) removal: a removal leaves a hole, and the
// next read by position closes every hole in one pass. Each item keeps its own position, through
// Slot::Of(item), so that removal needs no search. Used for the children of a transform and the
// roots of a scene, whose order is the hierarchy order.
#include <cstddef>
#include <vector>

namespace engine {

template <class T, class Slot>
class OrderedSlots {
 public:
  using const_iterator = typename std::vector<T*>::const_iterator;

  OrderedSlots() = default;
  // A copy would renumber the items' slots behind the original's back; copy Items() instead.
  OrderedSlots(const OrderedSlots&) = delete;
  OrderedSlots& operator=(const OrderedSlots&) = delete;

  void Add(T* item) {
    Slot::Of(*item) = items_.size();
    items_.push_back(item);
  }
  /// Leaves a hole where the item was; nothing when it is not here.
  void Remove(T* item) {
    std::size_t i = Slot::Of(*item);
    if (i < items_.size() && items_[i] == item) {
      items_[i] = nullptr;
      ++holes_;
    }
  }
  /// Puts an item (not in the list) at a position, clamped to the ends.
  void Insert(std::size_t index, T* item) {
    Compact();
    if (index > items_.size()) index = items_.size();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    for (std::size_t i = index; i < items_.size(); ++i) Slot::Of(*items_[i]) = i;
  }
  /// The item's position among the others, or size() when it is not here.
  std::size_t PositionOf(T* item) const {
    Compact();
    std::size_t i = Slot::Of(*item);
    return i < items_.size() && items_[i] == item ? i : items_.size();
  }
  bool Contains(const T* item) const {
    std::size_t i = Slot::Of(const_cast<T&>(*item));
    return i < items_.size() && items_[i] == item;
  }

  std::size_t size() const { return items_.size() - holes_; }
  bool empty() const { return size() == 0; }
  T* operator[](std::size_t i) const {
    Compact();
    return items_[i];
  }
  const_iterator begin() const {
    Compact();
    return items_.begin();
  }
  const_iterator end() const { return items_.end(); }
  /// The items in order, without holes.
  const std::vector<T*>& Items() const {
    Compact();
    return items_;
  }
  void clear() {
    items_.clear();
    holes_ = 0;
  }

 private:
  void Compact() const {
    if (holes_ == 0) return;
    std::size_t out = 0;
    for (T* item : items_)
      if (item) {
        Slot::Of(*item) = out;
        items_[out++] = item;
      }
    items_.resize(out);
    holes_ = 0;
  }

  mutable std::vector<T*> items_;
  mutable std::size_t holes_ = 0;
};

}  // namespace engine
