#pragma once
// A map from text keys to values that enumerates its entries in slot order: new keys take the
// most recently freed slot, else go to the end (the enumeration order of the game's
// dictionaries, so a saved record lists its entries the same way on every run).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V>
class ValueMap {
 public:
  using Entry = std::pair<std::string, V>;

  std::size_t Count() const { return index_.size(); }
  bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }

  const V* Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }

  /// Adds the key or overwrites its value.
  void Set(std::string_view key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      slots_[it->second]->second = std::move(value);
      return;
    }
    std::size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      slots_[slot].emplace(std::string(key), std::move(value));
    } else {
      slot = slots_.size();
      slots_.emplace_back(std::in_place, std::string(key), std::move(value));
    }
    index_.emplace(std::string(key), slot);
  }

  /// Removes the key; false when it was not there.
  bool Remove(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t slot = it->second;
    index_.erase(it);
    slots_[slot].reset();
    free_.push_back(slot);
    return true;
  }

  void Clear() {
    index_.clear();
    slots_.clear();
    free_.clear();
  }

  void Reserve(std::size_t n) {
    slots_.reserve(n);
    index_.reserve(n);
  }

  /// Calls fn(key, value) for every entry in enumeration order.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& s : slots_)
      if (s) fn(s->first, s->second);
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<std::optional<Entry>> slots_;
  std::vector<std::size_t> free_;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};
