#pragma once
// A map from text keys to values that enumerates its entries in slot order: new keys take the
// most recently freed slot, else go to the end (the enumeration order of the game's
// dictionaries, so a saved record lists its entries the same way on every run).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class V>
class ValueMap {
 public:
  std::size_t Count() const { return count_; }
  bool Contains(std::string_view key) const { return Locate(key, Hash(key)) != kNone; }

  const V* Find(std::string_view key) const {
    std::size_t at = Locate(key, Hash(key));
    return at == kNone ? nullptr : &slots_[index_[at].slot - 1].value;
  }

  /// Adds the key or overwrites its value; true when the key is new.
  bool Set(std::string_view key, V value) {
    std::uint32_t hash = Hash(key);
    if (std::size_t at = Locate(key, hash); at != kNone) {
      slots_[index_[at].slot - 1].value = std::move(value);
      return false;
    }
    std::size_t slot = slots_.size();
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      slots_[slot] = {std::string(key), std::move(value), true};
    } else {
      slots_.push_back({std::string(key), std::move(value), true});
    }
    if ((used_ + 1) * 2 > index_.size()) Grow();
    Insert(static_cast<std::uint32_t>(slot + 1), hash);
    ++count_;
    return true;
  }

  /// Removes the key; false when it was not there.
  bool Remove(std::string_view key) {
    std::size_t at = Locate(key, Hash(key));
    if (at == kNone) return false;
    std::size_t slot = index_[at].slot - 1;
    index_[at].slot = kGone;
    slots_[slot] = {};
    free_.push_back(slot);
    --count_;
    return true;
  }

  void Clear() { *this = ValueMap(); }

  void Reserve(std::size_t n) {
    slots_.reserve(n);
    if (n * 2 > index_.size()) Rebuild(Capacity(n * 2));
  }

  /// Calls fn(key, value) for every entry in enumeration order.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& s : slots_)
      if (s.used) fn(s.key, s.value);
  }

 private:
  struct Slot {
    std::string key;
    V value{};
    bool used = false;
  };
  // The index: open addressing over slot numbers (0 empty, kGone removed), with the key's hash.
  struct Cell {
    std::uint32_t slot = 0;
    std::uint32_t hash = 0;
  };
  static constexpr std::uint32_t kGone = 0xffffffffu;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  static std::uint32_t Hash(std::string_view key) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
  }
  static std::size_t Capacity(std::size_t atLeast) {
    std::size_t n = 16;
    while (n < atLeast) n *= 2;
    return n;
  }

  std::size_t Locate(std::string_view key, std::uint32_t hash) const {
    if (index_.empty()) return kNone;
    std::size_t mask = index_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Cell& c = index_[at];
      if (c.slot == 0) return kNone;
      if (c.slot != kGone && c.hash == hash && slots_[c.slot - 1].key == key) return at;
    }
  }

  void Insert(std::uint32_t slot, std::uint32_t hash) {
    std::size_t mask = index_.size() - 1;
    std::size_t at = hash & mask;
    while (index_[at].slot != 0) at = (at + 1) & mask;
    index_[at] = {slot, hash};
    ++used_;
  }

  void Grow() { Rebuild(Capacity(std::max<std::size_t>(16, (count_ + 1) * 4))); }

  void Rebuild(std::size_t size) {
    std::vector<Cell> old = std::move(index_);
    index_.assign(size, Cell{});
    used_ = 0;
    for (const Cell& c : old)
      if (c.slot != 0 && c.slot != kGone) Insert(c.slot, c.hash);
  }

  std::vector<Slot> slots_;
  std::vector<std::size_t> free_;
  std::vector<Cell> index_;
  std::size_t used_ = 0;  // cells taken, removed ones included
  std::size_t count_ = 0;
};
