/*
 * Keeps an object's members in a vector of key and value pairs and finds them by a scan from the
 * front. The adding calls declared here look the key up first and append only a new one; reading,
 * counting and erasing by key go through the same find. Appending can reallocate the vector, so
 * references and iterators to members must not be kept across an insertion.
 */
#pragma once
// The member list of the engine's JSON objects: members in written order, like the library's
// ordered map, but with a movable key, so that a growing object moves its members instead of
// copying each one (and everything below it) again.
#include <nlohmann/json.hpp>

#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// The last two parameters only fill the places where the library passes a comparator and an
// allocator. The inherited push_back and emplace_back skip the key check.
template <class Key, class T, class IgnoredLess = std::less<Key>, class IgnoredAllocator = void>
struct JsonMembers : std::vector<std::pair<Key, T>> {
  using key_type = Key;
  using mapped_type = T;
  using Container = std::vector<std::pair<Key, T>>;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using size_type = typename Container::size_type;
  using value_type = typename Container::value_type;
  using key_compare = std::equal_to<>;

  JsonMembers() noexcept = default;
  template <class It>
  JsonMembers(It first, It last) : Container(first, last) {}
  JsonMembers(std::initializer_list<value_type> init) : Container(init) {}

  template <class K>
  iterator find(const K& key) {
    for (auto it = this->begin(); it != this->end(); ++it)
      if (it->first == key) return it;
    return this->end();
  }
  template <class K>
  const_iterator find(const K& key) const {
    for (auto it = this->begin(); it != this->end(); ++it)
      if (it->first == key) return it;
    return this->end();
  }
  template <class K>
  size_type count(const K& key) const {
    return find(key) == this->end() ? 0 : 1;
  }

  template <class K>
  std::pair<iterator, bool> emplace(K&& key, T&& value) {
    // A key already there keeps its value and the passed one stays unmoved: emplacing a=2 over a=1
    // returns the old member and false.
    if (auto it = find(key); it != this->end()) return {it, false};
    Container::emplace_back(std::forward<K>(key), std::move(value));
    return {std::prev(this->end()), true};
  }
  template <class K>
  T& operator[](K&& key) {
    return emplace(std::forward<K>(key), T{}).first->second;
  }
  template <class K>
  const T& operator[](const K& key) const {
    // A const object cannot grow, so an absent key throws here, where the other overload adds a
    // default value.
    return at(key);
  }
  template <class K>
  T& at(const K& key) {
    if (auto it = find(key); it != this->end()) return it->second;
    throw std::out_of_range("key not found");
  }
  template <class K>
  const T& at(const K& key) const {
    if (auto it = find(key); it != this->end()) return it->second;
    throw std::out_of_range("key not found");
  }

  iterator erase(iterator pos) { return Container::erase(pos); }
  iterator erase(iterator first, iterator last) { return Container::erase(first, last); }
  // Iterators are kept out of this overload, or a const_iterator would be taken for a key.
  template <class K, std::enable_if_t<!std::is_convertible_v<K, const_iterator>, int> = 0>
  size_type erase(const K& key) {
    auto it = find(key);
    if (it == this->end()) return 0;
    Container::erase(it);
    return 1;
  }

  template <class V>
  std::pair<iterator, bool> insert(V&& member) {
    if (auto it = find(member.first); it != this->end()) return {it, false};
    Container::emplace_back(std::forward<V>(member));
    return {std::prev(this->end()), true};
  }
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  void insert(It first, It last) {
    // Of equal keys in the range the first wins: a=1, a=2 leaves a=1.
    for (; first != last; ++first) insert(*first);
  }
};

}  // namespace engine
