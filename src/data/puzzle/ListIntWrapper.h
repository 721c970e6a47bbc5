#pragma once
// A list of ints: one per-segment entry of a vertex's required lines.
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quarnel::Pellion {

class ListIntWrapper {
 public:
  ListIntWrapper() = default;
  ListIntWrapper(std::initializer_list<int> values) : list(values) {}
  explicit ListIntWrapper(std::vector<int> values) : list(std::move(values)) {}

  int Count() const { return static_cast<int>(list.size()); }
  // A position outside the list throws std::out_of_range.
  int operator[](int position) const { return list.at(static_cast<std::size_t>(position)); }
  int& operator[](int position) { return list.at(static_cast<std::size_t>(position)); }
  void Add(int value) { list.push_back(value); }
  bool Contains(int value) const { return std::ranges::find(list, value) != list.end(); }
  // Removes the first occurrence; returns whether there was one.
  bool Remove(int value) {
    auto it = std::ranges::find(list, value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }
  void RemoveAt(int position) {
    if (position < 0 || position >= Count()) throw std::out_of_range("ListIntWrapper::RemoveAt");
    list.erase(list.begin() + position);
  }
  bool Empty() const { return list.empty(); }
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

  std::vector<int> list;
};

}  // namespace Quarnel::Pellion
