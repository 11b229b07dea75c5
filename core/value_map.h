#pragma once
// A map from text keys to values that enumerates its entries in slot order: new keys take the
// most recently freed slot, else go to the end (the enumeration order of the game's
// dictionaries, so a saved record lists its entries the same way on every run).
//
// The keys' bytes live one after another in one buffer of the map, so that filling it with
// thousands of keys (a loaded record) costs no allocation per key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    Slot added{static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(key.size()), std::move(value), true};
    keys_.append(key);
    std::size_t slot = slots_.size();
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      slots_[slot] = std::move(added);
    } else {
      slots_.push_back(std::move(added));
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
    deadKeyBytes_ += slots_[slot].keySize;
    slots_[slot] = {};
    free_.push_back(slot);
    --count_;
    // Removed keys' bytes stay in the buffer until they outweigh the live ones.
    if (deadKeyBytes_ > 4096 && deadKeyBytes_ * 2 > keys_.size()) CompactKeys();
    return true;
  }

  void Clear() { *this = ValueMap(); }

  /// Room for n entries whose keys take keyBytes bytes in all.
  void Reserve(std::size_t n, std::size_t keyBytes = 0) {
    slots_.reserve(n);
    keys_.reserve(keyBytes);
    if (n * 2 > index_.size()) Rebuild(Capacity(n * 2));
  }

  /// Calls fn(key, value) for every entry in enumeration order; key is a std::string_view.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& s : slots_)
      if (s.used) fn(KeyOf(s), s.value);
  }

 private:
  struct Slot {
    std::uint32_t keyAt = 0;  // where the key's bytes start in keys_
    std::uint32_t keySize = 0;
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

  // Keys are short names and decimal hashes: eight bytes at a time, multiplied and folded, so
  // that the low bits the index uses depend on every byte.
  static std::uint32_t Hash(std::string_view key) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = key.size() * kMul;
    const char* p = key.data();
    std::size_t n = key.size();
    for (; n >= 8; p += 8, n -= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      h = (h ^ w) * kMul;
      h ^= h >> 29;
    }
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < n; ++i) w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    h = (h ^ w) * kMul;
    h ^= h >> 32;
    h *= kMul;
    return static_cast<std::uint32_t>(h >> 32);
  }
  static std::size_t Capacity(std::size_t atLeast) {
    std::size_t n = 16;
    while (n < atLeast) n *= 2;
    return n;
  }
  std::string_view KeyOf(const Slot& s) const { return std::string_view(keys_).substr(s.keyAt, s.keySize); }

  std::size_t Locate(std::string_view key, std::uint32_t hash) const {
    if (index_.empty()) return kNone;
    std::size_t mask = index_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Cell& c = index_[at];
      if (c.slot == 0) return kNone;
      if (c.slot != kGone && c.hash == hash && KeyOf(slots_[c.slot - 1]) == key) return at;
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

  void CompactKeys() {
    std::string live;
    live.reserve(keys_.size() - deadKeyBytes_);
    for (Slot& s : slots_) {
      if (!s.used) continue;
      std::uint32_t at = static_cast<std::uint32_t>(live.size());
      live.append(KeyOf(s));
      s.keyAt = at;
    }
    keys_ = std::move(live);
    deadKeyBytes_ = 0;
  }

  std::vector<Slot> slots_;
  std::string keys_;  // every slot's key, one after another (removed ones until compacted)
  std::size_t deadKeyBytes_ = 0;
  std::vector<std::size_t> free_;
  std::vector<Cell> index_;
  std::size_t used_ = 0;  // cells taken, removed ones included
  std::size_t count_ = 0;
};
