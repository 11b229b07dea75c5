#pragma once
// A list with a maximum number of elements (the decal lists of a saved tuning). Only Add
// checks the maximum; Insert and the indexer act on the inner list directly.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"

template <class T>
class LimitedList {
 public:
  std::vector<T> list;
  int maxAmount = 0;

  LimitedList() = default;
  /// A copy of items with that maximum; more items than the maximum are cut to the first ones,
  /// with the error "The {0} count to match items: {1}. It will be reduced to {2}".
  LimitedList(std::vector<T> items, int max) : list(std::move(items)), maxAmount(max) {
    std::size_t limit = max < 0 ? 0 : static_cast<std::size_t>(max);
    if (list.size() > limit) {
      engine::Debug::LogError("The {0} count to match items: {1}. It will be reduced to {2}", "list", list.size(), max);
      list.resize(limit);
    }
  }

  int MaxAmount() const { return maxAmount; }
  int Count() const { return static_cast<int>(list.size()); }
  std::vector<T>& GetValues() { return list; }
  const std::vector<T>& GetValues() const { return list; }
  T& operator[](int index) { return list.at(static_cast<std::size_t>(index)); }
  const T& operator[](int index) const { return list.at(static_cast<std::size_t>(index)); }
  bool IsReadOnly() const { return false; }

  bool Contains(const T& item) const { return std::find(list.begin(), list.end(), item) != list.end(); }
  int IndexOf(const T& item) const {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
  }
  void CopyTo(T* array, int arrayIndex) const { std::copy(list.begin(), list.end(), array + arrayIndex); }
  void Insert(int index, T item) { list.insert(list.begin() + index, std::move(item)); }
  bool Remove(const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }
  void RemoveAt(int index) { list.erase(list.begin() + index); }
  void Clear() { list.clear(); }

  /// Appends when below the maximum; otherwise logs "Can't add item {0} max items {1}".
  template <class U = T>
  void Add(U&& item) {
    if (Count() < maxAmount) {
      list.push_back(std::forward<U>(item));
      return;
    }
    if constexpr (fmt::is_formattable<std::remove_cvref_t<U>>::value)
      engine::Debug::LogError("Can't add item {0} max items {1}", item, maxAmount);
    else
      engine::Debug::LogError("Can't add item {0} max items {1}", "item", maxAmount);
  }

  /// Replaces the list by one with the maximum max unless it already has it and fits.
  static void NormalizeList(LimitedList& target, int max) {
    if (target.maxAmount == max && target.Count() <= max) return;
    target = LimitedList(target.list, max);
  }

  auto begin() { return list.begin(); }
  auto end() { return list.end(); }
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

  void Describe(engine::Fields& f) {
    f("list", list);
    f("maxAmount", maxAmount);
  }
};
