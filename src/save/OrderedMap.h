#pragma once
// A small dictionary that keeps its keys in insertion order, so that a record's maps are written in the
// order their entries were made, as they were read.
#include <algorithm>
#include <utility>
#include <vector>

namespace Quarnel::Pellion {

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  const V* Find(const K& key) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&key](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  // The entry, made with V's defaults when missing.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    return entries_.emplace_back(key, V{}).second;
  }
  void Set(const K& key, V value) { (*this)[key] = std::move(value); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Quarnel::Pellion
